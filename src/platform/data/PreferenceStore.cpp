/*
 * Keeps typed values in memory and turns the keys touched since the last successful write into one
 * batch for the derived class's write(). Setters and deletes change values_ at once but record
 * just the key in dirty_, or clearAll_ for a wipe; flush() then looks the keys up to build the
 * batch. While a transaction is open, commitDue_ remembers that a flush is owed.
 */
#include "platform/data/PreferenceStore.h"

#include <utility>

namespace engine {

PreferenceStore::PreferenceStore() {
    static uint64_t made = 0;
    // Serials start at 1, which leaves 0 free for PrefsTransaction to mean ended.
    serial_ = ++made;
}

const PrefValue* PreferenceStore::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PreferenceStore::getInt(const std::string& key, int def) const {
    const PrefValue* value = find(key);
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : def;
}

float PreferenceStore::getFloat(const std::string& key, float def) const {
    const PrefValue* value = find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : def;
}

std::string PreferenceStore::getString(const std::string& key, std::string def) const {
    const PrefValue* value = find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : def;
}

void PreferenceStore::set(const std::string& key, PrefValue value) {
    values_.insert_or_assign(key, std::move(value));
    dirty_.insert(key);
    if (inTransaction()) commitDue_ = true;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    set(key, value);
}
void PreferenceStore::setFloat(const std::string& key, float value) {
    set(key, value);
}
void PreferenceStore::setString(const std::string& key, std::string value) {
    set(key, std::move(value));
}

bool PreferenceStore::hasKey(const std::string& key) const {
    return find(key) != nullptr;
}

void PreferenceStore::deleteKey(const std::string& key) {
    // With an unread backing, an absent key is still recorded, so a later loadValue() cannot bring
    // it back.
    if (values_.erase(key) == 0 && !backingUnread_) return;
    if (inTransaction()) commitDue_ = true;
    // After a pending clear the backing loses the key anyway.
    if (clearAll_)
        dirty_.erase(key);
    else
        dirty_.insert(key);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    // The wipe covers earlier changes: set a, deleteAll(), set b leaves clearAll_ with b alone in
    // dirty_.
    dirty_.clear();
    clearAll_ = true;
    if (inTransaction()) commitDue_ = true;
}

bool PreferenceStore::flush() {
    if (inTransaction()) {
        commitDue_ = true;
        return true;
    }
    Changes changes;
    changes.clearAll = clearAll_;
    changes.keys.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        const PrefValue* value = find(key);
        // A dirty key missing from values_ was deleted, hence nullopt.
        changes.keys.push_back({key, value ? std::optional<PrefValue>(*value) : std::nullopt});
    }
    // Stamped before write(), so after a failure tick() waits a full interval instead of retrying
    // every frame.
    if (clock_) lastFlushAt_ = *clock_;
    if (std::optional<std::string> error = write(changes)) {
        ++failedFlushes_;
        lastFlushError_ = std::move(*error);
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

void PreferenceStore::beginTransaction() {
    ++openTransactions_;
}

bool PreferenceStore::endTransaction() {
    if (openTransactions_ == 0) return true;
    // The short circuit leaves commitDue_ set when an inner transaction ends, so the outermost one
    // still sees it.
    if (--openTransactions_ > 0 || !std::exchange(commitDue_, false)) return true;
    return flush();
}

std::vector<PrefEntry> PreferenceStore::entries(std::string_view prefix) const {
    std::vector<PrefEntry> result;
    // Keys are sorted, so matches are adjacent and the first mismatch ends the scan.
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        result.push_back({it->first, prefTypeOf(it->second), it->second});
    return result;
}

void PreferenceStore::tick(double realSeconds) {
    // A clock that went back (a restarted timer) counts from its new reading.
    if (!clock_ || realSeconds < lastFlushAt_) lastFlushAt_ = realSeconds;
    clock_ = realSeconds;
    // With the interval at 3, a first tick at 10 allows a flush from 13 on.
    if (hasPendingChanges() && !inTransaction() && realSeconds - lastFlushAt_ >= autoFlushInterval) flush();
}

void PreferenceStore::loadValue(std::string key, PrefValue value) {
    // Pending changes win over the backing's value, and emplace keeps a value already present.
    if (clearAll_ || dirty_.contains(key)) return;
    values_.emplace(std::move(key), std::move(value));
}

}  // namespace engine
