#pragma once
#include <filesystem>
#include <memory>

#include "platform/data/DataFolder.h"
#include "platform/data/PreferenceStore.h"

namespace engine {

// The game's preference store: the SQLite file prefs.db in a folder. Every row is loaded into the
// working copy when the store opens; flush() commits the changed and deleted keys in one
// transaction that is on disk when flush() returns. A file that cannot be used (not a database,
// failing its check, another schema, unreadable) is moved aside as prefs.db.damaged-DATE-TIME,
// never deleted, and the store starts empty with a fresh file.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // Opens, or creates, `folder`/prefs.db and loads its keys. When no file can be opened at all
    // (logged) the store keeps its keys in memory and tries again at each flush.
    explicit SqlitePreferenceStore(std::filesystem::path folder = DataFolder::path());
    // Flushes, then closes the file.
    ~SqlitePreferenceStore() override;

    // Returns the path of prefs.db.
    const std::filesystem::path& file() const;

protected:
    bool write(const Changes& changes) override;

private:
    struct Database;
    // Opens file_ and loads its keys; `quiet` leaves out the log lines of a file that cannot be opened
    // or moved aside (a retry after a logged failure).
    bool attach(bool quiet);

    std::unique_ptr<Database> db_;
    std::filesystem::path file_;
    bool failing_ = false;
};

}  // namespace engine
