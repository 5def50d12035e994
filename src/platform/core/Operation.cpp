/*
 * Reads an operation's loosely typed argument as text or as an int, and looks operations up by
 * name. A per-object table is searched as a map, while a class-wide set is a vector sorted once in
 * its constructor, which is what lets its lookup use binary search. Failures are logged from
 * inside the caller's catch block.
 */
#include "platform/core/Operation.h"

#include <algorithm>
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
        // The whole text must be a number that fits an int: "12" gives 12, while "12a", "" and
        // "99999999999" fall through to 0.
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        if (ec == std::errc() && p == s->data() + s->size()) return v;
    }
    return 0;
}

void logOperationFailure(const std::string& name) noexcept {
    try {
        // Rethrowing recovers the type of the exception in flight; with none in flight this would
        // terminate the program.
        throw;
    } catch (const std::exception& e) {
        Log::error("operation '" + name + "' failed: " + e.what());
    } catch (...) {
        Log::error("operation '" + name + "' failed: unknown error");
    }
}

const OperationTable::Fn* OperationTable::find(std::string_view name) const {
    auto it = ops_.find(name);
    return it == ops_.end() ? nullptr : &it->second;
}

OperationSet::OperationSet(std::vector<Entry> entries) {
    // Stability keeps entries of equal name in declaration order, so the later one arrives second
    // and replaces the first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.name < b.name; });
    for (Entry& entry : entries) {
        if (!entries_.empty() && entries_.back().name == entry.name) {
            Log::error("operation '" + entry.name +
                       "' is declared twice for one class; the later one is kept");
            entries_.back() = std::move(entry);
        } else {
            entries_.push_back(std::move(entry));
        }
    }
}

const OperationSet::Entry* OperationSet::find(std::string_view name) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    return it != entries_.end() && it->name == name ? &*it : nullptr;
}

}  // namespace engine
