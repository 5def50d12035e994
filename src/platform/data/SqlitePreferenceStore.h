#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DataFolder.h"
#include "platform/data/PreferenceStore.h"

namespace engine {

// The game's preference store: the SQLite file prefs.db in a folder. Every row is loaded into the
// working copy when the store opens; flush() commits the changed and deleted keys in one
// transaction that is on disk when flush() returns. A damaged file (not a database, failing its
// check, another schema) is moved aside as prefs.db.damaged-DATE-TIME, never deleted, and the store
// starts empty with a fresh file. A file that cannot be read or written now (a full disk, a
// read-only folder, an I/O error) is left as it is: the store keeps what it could read, works in
// memory and tries again at each flush. A file that reads but must not be written as it is (texts
// in UTF-16, made by a newer SQLite) is rebuilt with its keys and kept, with its log, as
// prefs.db.replaced-DATE-TIME; a rebuild stopped by a kill is finished at the next start. A damaged
// prefs.db-wal is kept as prefs.db-wal.damaged-DATE-TIME, and one left without its prefs.db joins
// the damaged file it belongs to; a log of another database (told by the identity each file carries)
// is moved aside under that name, and the file read without it. Anything but a plain file in the
// place of the file or of a companion is moved aside, never opened. Every file operation outside
// SQLite goes through FileCalls.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // Opens, or creates, `folder`/prefs.db and loads its keys. When the file cannot be written
    // (logged once) the store keeps its keys in memory and tries again at each flush.
    explicit SqlitePreferenceStore(std::filesystem::path folder = DataFolder::path());
    // Flushes, then closes the file.
    ~SqlitePreferenceStore() override;

    // Returns the path of prefs.db.
    const std::filesystem::path& file() const;

protected:
    std::optional<std::string> write(const Changes& changes) override;

private:
    struct Database;
    // Opens file_ and loads its keys; `quiet` leaves out the log lines of a file that cannot be opened
    // or moved aside (a retry after a logged failure).
    bool attach(bool quiet);
    // Moves the damaged file_ aside and opens a fresh one.
    bool startAfresh(const std::string& reason, bool quiet);
    // Keeps a copy of a damaged prefs.db-wal, once, before SQLite opens the file and drops it, and
    // moves a log of another database (told by the file's `header`) aside; returns why the log
    // could not be read or kept, which leaves the file unwritten for now.
    std::optional<std::string> keepDamagedLog(const std::string& header);
    // Logs, unless `quiet`, that file_ `problem` ("cannot be read", "cannot be written") for
    // `reason`, and that its keys stay in memory until then; returns false.
    bool unusable(const char* problem, const std::string& reason, bool quiet, bool keysRead);
    // Moves aside, saying so, anything but a plain file in the place of a companion of file_ (its log,
    // journal or log index); false when one cannot be moved.
    bool setAsideCompanionsThatAreNoFiles(bool quiet);
    // Opens db_ on file_ (with the schema when `empty`); on a failure sets `reason` and returns
    // whether it found the file damaged.
    bool openWriter(bool empty, std::string& reason);

    std::unique_ptr<Database> db_;
    std::filesystem::path file_;
    bool failing_ = false;
    bool logChecked_ = false;
    std::string unavailable_;  // why file_ cannot be read or written, while db_ is null
};

}  // namespace engine
