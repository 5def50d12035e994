/*
 * Keeps one locked, process-wide list of reset functions, filled as class-shared values are
 * constructed, and runs them in that order on request.
 */
#include "platform/core/ClassWide.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Resets {
    std::mutex lock;
    std::vector<std::function<void()>> all;  // in the order the values were made
};

Resets& resets() {
    static Resets r;
    return r;
}

}  // namespace

void detail::registerClassWideReset(std::function<void()> reset) {
    Resets& r = resets();
    std::lock_guard guard(r.lock);
    r.all.push_back(std::move(reset));
}

void resetClassWideState() {
    std::vector<std::function<void()>> all;
    {
        Resets& r = resets();
        std::lock_guard guard(r.lock);
        // Copied so that the resets run without the lock; one that registers another reset would
        // otherwise deadlock.
        all = r.all;
    }
    for (const std::function<void()>& reset : all) reset();
}

}  // namespace engine
