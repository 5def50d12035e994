#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

// The one ordered list of callbacks: package hooks (death, kills, hits, switches), class-wide game
// events and the code listeners of widget events. `name` labels its log lines.
template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    CallbackList() = default;
    explicit CallbackList(std::string name) : name_(std::move(name)) {}

    // Adds `fn` at the end and returns its id for remove(); an empty fn is not added (id 0).
    int add(Fn fn) {
        if (!fn) return 0;
        entries_.push_back({nextId_, std::make_shared<const Fn>(std::move(fn))});
        return nextId_++;
    }
    // Removes the callback with that id; an unknown id is ignored.
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Calls every callback in the order added; callbacks added or removed meanwhile count from the
    // next call. An exception thrown by a callback is logged and the others still run.
    void invoke(Args... args) const {
        // The callbacks due are held here, on the stack for the usual short lists, so that the
        // list may change, or go, while they run.
        constexpr size_t kOnStack = 8;
        std::shared_ptr<const Fn> onStack[kOnStack];
        std::vector<std::shared_ptr<const Fn>> longList;
        const size_t n = entries_.size();
        std::shared_ptr<const Fn>* due = onStack;
        if (n > kOnStack) {
            longList.resize(n);
            due = longList.data();
        }
        for (size_t i = 0; i < n; ++i) due[i] = entries_[i].fn;
        for (size_t i = 0; i < n; ++i) {
            try {
                (*due[i])(args...);
            } catch (const std::exception& ex) {
                Log::error(name_ + ": a listener failed: " + ex.what());
            } catch (...) {
                Log::error(name_ + ": a listener failed: unknown error");
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<const Fn> fn;
    };
    std::string name_ = "callback";
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
