#pragma once
#include "platform/data/PreferenceStore.h"

namespace engine {

// A preference store with no backing, for tests and for a game without a data folder: flush()
// writes nothing and only counts.
class MemoryPreferenceStore : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;

    // Returns how many times flush() has run, with or without pending changes.
    int flushCount() const { return flushCount_; }

protected:
    std::optional<std::string> write(const Changes& changes) override;

private:
    int flushCount_ = 0;
};

}  // namespace engine
