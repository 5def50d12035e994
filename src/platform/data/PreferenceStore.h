#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/PrefEntry.h"

namespace engine {

// A key for a flush to write to a store's backing: its new value, or nullopt when it was deleted.
struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;
};
// Everything a flush writes: first the backing is emptied when clearAll is set, then each change.
struct PrefChanges {
    bool clearAll = false;
    std::vector<PrefChange> keys;
};

// Int, float and string values by key. Reads and writes go to a working copy in memory; flush()
// writes the changes since the last flush to the store's backing as one unit. A key reads back with
// the type it was last set with; a read with another type gets the default.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Returns the int under `key`, or `def` when the key is absent or holds another type.
    int getInt(const std::string& key, int def = 0) const;
    // Returns the float under `key`, or `def` when the key is absent or holds another type.
    float getFloat(const std::string& key, float def = 0) const;
    // Returns the string under `key`, or `def` when the key is absent or holds another type.
    std::string getString(const std::string& key, std::string def = "") const;

    // Stores `value` under `key`, replacing a value of any type; the backing gets it at the next flush.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);

    // True when `key` holds a value of any type.
    bool hasKey(const std::string& key) const;
    // Removes `key` (nothing happens when it is absent); the backing loses it at the next flush.
    void deleteKey(const std::string& key);
    // Removes every key; the backing is emptied at the next flush.
    void deleteAll();

    // Writes every pending change to the backing, all or nothing; returns false when the backing
    // failed (logged), and the changes then stay pending for the next flush. Inside a transaction it
    // only asks for the commit at the transaction's end, and returns true.
    bool flush();

    // Opens a transaction (they nest): until the outermost one ends, flush() and tick() write
    // nothing, so that the keys of one action reach the backing in one commit or not at all.
    void beginTransaction();
    // Closes the innermost transaction. The outermost one flushes when a key was changed or a flush
    // asked for inside it, and returns that flush's result; true otherwise.
    bool endTransaction();
    // Ends every open transaction without a flush, for a store about to be closed or handed over:
    // its next flush (a destructor's too) writes again.
    void dropTransactions() { openTransactions_ = 0; }
    // True while a transaction is open.
    bool inTransaction() const { return openTransactions_ > 0; }
    // A number no other store made in this process has.
    uint64_t serial() const { return serial_; }
    // How many flushes have failed since the store was made (callers compare it around an action).
    int failedFlushes() const { return failedFlushes_; }
    // Why the last failed flush failed; empty before the first failure.
    const std::string& lastFlushError() const { return lastFlushError_; }
    // True while some change has not been written by a flush.
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

    // Returns the keys that start with `prefix`, sorted by key, with their types and values.
    std::vector<PrefEntry> entries(std::string_view prefix = "") const;

    // Called every frame with the real-time clock in seconds: flushes when changes are pending and
    // at least autoFlushInterval seconds have passed since the last flush (or the first tick).
    void tick(double realSeconds);

    // Seconds between the automatic flushes of tick().
    double autoFlushInterval = 3.0;

protected:
    PreferenceStore();

    using Change = PrefChange;
    using Changes = PrefChanges;

    // Writes `changes` to the backing as one unit (also called with no changes); returns nullopt when
    // written, else why nothing was written (the backing logs it as it sees fit).
    virtual std::optional<std::string> write(const Changes& changes) = 0;

    // Adds a value read from the backing to the working copy, unless the key has been set, deleted
    // or cleared since the store was created.
    void loadValue(std::string key, PrefValue value);
    // Tells whether the backing's keys could not be read yet: a delete must then reach the backing
    // even for a key the working copy lacks.
    void setBackingUnread(bool unread) { backingUnread_ = unread; }

private:
    const PrefValue* find(const std::string& key) const;
    void set(const std::string& key, PrefValue value);

    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    std::optional<double> clock_;
    double lastFlushAt_ = 0;
    bool backingUnread_ = false;
    int failedFlushes_ = 0;
    std::string lastFlushError_;
    uint64_t serial_;
    int openTransactions_ = 0;
    bool commitDue_ = false;  // the open transaction changed a key or asked for a flush
};

// The process-wide preference store that game code uses. The app owns its lifetime: it installs
// the store at start-up and calls shutdown() (or destroys what uninstall() returns) before it
// exits; a store's destructor flushes it.
class Prefs {
public:
    // Returns the installed store; installs an empty MemoryPreferenceStore first when there is none.
    static PreferenceStore& store();
    // Makes `store` the process-wide store; the previous one is destroyed (and so flushed).
    static void install(std::unique_ptr<PreferenceStore> store);
    // Removes the installed store and hands it over; nullptr when none is installed.
    static std::unique_ptr<PreferenceStore> uninstall();
    // Flushes and destroys the installed store; the next store() starts an empty memory store.
    // Returns why the last changes could not be saved, nullopt when every change was.
    static std::optional<std::string> shutdown();

    static int getInt(const std::string& key, int def = 0) { return store().getInt(key, def); }
    static float getFloat(const std::string& key, float def = 0) { return store().getFloat(key, def); }
    static std::string getString(const std::string& key, std::string def = "") {
        return store().getString(key, std::move(def));
    }
    static void setInt(const std::string& key, int value) { store().setInt(key, value); }
    static void setFloat(const std::string& key, float value) { store().setFloat(key, value); }
    static void setString(const std::string& key, std::string value) {
        store().setString(key, std::move(value));
    }
    static bool hasKey(const std::string& key) { return store().hasKey(key); }
    static void deleteKey(const std::string& key) { store().deleteKey(key); }
    static void deleteAll() { store().deleteAll(); }
    static bool flush() { return store().flush(); }
};

// One action's writes to the process-wide store: a transaction on Prefs::store() for the scope's
// life, committed when the outermost scope ends (see PreferenceStore::beginTransaction).
class PrefsTransaction {
public:
    PrefsTransaction();
    // Ends the transaction unless commit() did.
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    // Ends the transaction now; returns endTransaction()'s result (true for a nested scope, and when
    // the store it began on is no longer installed, having been flushed as it went).
    bool commit();

private:
    uint64_t store_ = 0;  // the serial of the store the transaction is open on; 0 once ended
};

}  // namespace engine
