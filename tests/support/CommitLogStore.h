#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/data/PreferenceStore.h"

namespace support {

// The keys a backing holds: what a restart after a kill finds.
using Committed = std::map<std::string, engine::PrefValue>;

// A preference store whose backing is a map that keeps a copy of itself after every commit: the
// states a kill can leave, since a kill inside a commit leaves the one before it.
class CommitLogStore : public engine::PreferenceStore {
public:
    // Starts with `committed` in the backing (and so in the working copy).
    explicit CommitLogStore(Committed committed = {}) : committed_(std::move(committed)) {
        for (const auto& [key, value] : committed_) loadValue(key, value);
    }

    // What the backing holds now.
    const Committed& committed() const { return committed_; }
    // The backing after each commit, oldest first.
    const std::vector<Committed>& commits() const { return commits_; }

protected:
    std::optional<std::string> write(const Changes& changes) override {
        if (!changes.clearAll && changes.keys.empty()) return std::nullopt;
        if (changes.clearAll) committed_.clear();
        for (const auto& change : changes.keys) {
            if (change.value)
                committed_.insert_or_assign(change.key, *change.value);
            else
                committed_.erase(change.key);
        }
        commits_.push_back(committed_);
        return std::nullopt;
    }

private:
    Committed committed_;
    std::vector<Committed> commits_;
};

}  // namespace support
