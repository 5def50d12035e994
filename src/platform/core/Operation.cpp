#include "platform/core/Operation.h"

#include <charconv>
#include <exception>

#include "platform/core/Log.h"

namespace engine {

std::string opArgText(const OpArg& arg) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    return {};
}

int opArgInt(const OpArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return *i;
    if (auto* s = std::get_if<std::string>(&arg)) {
        int v = 0;
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        if (ec == std::errc() && p == s->data() + s->size()) return v;
    }
    return 0;
}

bool OperationTable::call(const std::string& name, const OpArg& arg) const {
    auto it = ops_.find(name);
    if (it == ops_.end()) return false;
    try {
        it->second(arg);
    } catch (const std::exception& e) {
        Log::error("operation '" + name + "' failed: " + e.what());
    } catch (...) {
        Log::error("operation '" + name + "' failed: unknown error");
    }
    return true;
}

}  // namespace engine
