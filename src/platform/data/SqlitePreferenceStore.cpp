#include "platform/data/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/DamagedFile.h"
#include "platform/data/FileOps.h"
#include "platform/data/WalCheck.h"

// prefs.db holds one table; PRAGMA user_version is 1 for this layout, and PRAGMA application_id is
// the file's identity, drawn when the store first writes it and stamped into every commit, so that
// a log of another file is told from the file's own (0 in files written before):
//   prefs(key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID
// type is 0 for int (value INTEGER), 1 for float (value REAL; NULL stands for NaN, which SQLite
// cannot store) and 2 for string (value TEXT, bytes as given).

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr const char* kCannotRead = "cannot be read";
constexpr const char* kCannotWrite = "cannot be written";
constexpr int kBusyTimeoutMs = 250;
constexpr size_t kHeaderSize = 100;  // of a database file
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

struct Failure {
    int rc = SQLITE_OK;
    std::string reason;
    bool failed() const { return rc != SQLITE_OK; }
};

std::string describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

// A new file's identity: a random positive 31-bit number.
std::string newIdentity() {
    std::random_device random;
    return std::to_string(std::uniform_int_distribution<int32_t>(1, INT32_MAX)(random));
}

// The companions SQLite keeps beside a database file.
const std::vector<std::string> kCompanions{"-wal", "-shm", "-journal"};

Failure systemFailure(int rc, const std::string& what) {
    return {rc, what + ": " + std::strerror(errno)};
}

// Syncs the folder of `file`; a folder that cannot be synced at all (a file system without the
// call, a read-only one) has nothing to lose.
Failure syncFolderOf(const fs::path& file) {
    if (fileops::syncFolder(fileops::folderOf(file)) || errno == EINVAL || errno == EROFS) return {};
    return systemFailure(SQLITE_IOERR_DIR_FSYNC, "cannot sync its folder");
}

// The bytes of a column: a text converted to UTF-8 whatever the file's own text encoding, a blob
// as it is.
std::string columnBytes(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                    : std::string();
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                 : std::string();
}

// Returns the value of a loaded row, or nullopt when its type and value do not go together.
std::optional<PrefValue> rowValue(sqlite3_stmt* stmt) {
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 type = sqlite3_column_int64(stmt, 1);
    const int storage = sqlite3_column_type(stmt, 2);
    switch (type) {
        case static_cast<int>(PrefType::Int): {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            if (storage != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) return std::nullopt;
            return PrefValue(static_cast<int>(v));
        }
        case static_cast<int>(PrefType::Float):
            if (storage == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
            return PrefValue(static_cast<float>(sqlite3_column_double(stmt, 2)));
        case static_cast<int>(PrefType::String):
            if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return std::nullopt;
            return PrefValue(columnBytes(stmt, 2));
        default:
            return std::nullopt;
    }
}

using Rows = std::vector<std::pair<std::string, PrefValue>>;

// One SQLite connection; closed when destroyed, so statements of it must be finalized first.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close(db_); }

    sqlite3* get() const { return db_; }

    Failure open(const fs::path& file, int flags) {
        const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot open it");
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        return {};
    }

    // Leaves the log as it is when the connection closes: a connection opened for writing only to
    // read must not fold the log into a file that may yet be moved aside as damaged.
    void keepLogOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

    Failure fail(int rc, const std::string& what) const { return {rc, what + ": " + describe(db_, rc)}; }

    Failure prepare(Statement& statement, const char* sql) {
        const int rc = sqlite3_prepare_v2(db_, sql, -1, &statement.stmt, nullptr);
        return rc == SQLITE_OK ? Failure{} : fail(rc, sql);
    }

    // Runs `sql` and returns its single-column rows as text.
    Failure query(const char* sql, std::vector<std::string>& out) {
        Statement statement;
        if (Failure f = prepare(statement, sql); f.failed()) return f;
        int rc;
        while ((rc = sqlite3_step(statement.stmt)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.stmt, 0));
            out.emplace_back(text ? text : "");
        }
        return rc == SQLITE_DONE ? Failure{} : fail(rc, sql);
    }

    Failure exec(const char* sql) {
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? Failure{} : fail(rc, sql);
    }

private:
    sqlite3* db_ = nullptr;
};

std::string firstOr(const std::vector<std::string>& rows, const char* none) {
    return rows.empty() ? std::string(none) : rows.front();
}

// What the start-up check learnt of an existing file.
struct FileState {
    bool empty = true;          // no schema yet
    std::string rebuildReason;  // set when the file reads but this game must not write it as it is
    Rows rows;
};

// The first error code that the check's answer gives for a page it could not get, when that is no
// sign of damage (an I/O error, no memory); SQLITE_OK otherwise.
int unreadPageError(const std::vector<std::string>& check) {
    static constexpr std::string_view kMarker = "error code=";
    for (const std::string& row : check) {
        for (size_t at = row.find(kMarker); at != std::string::npos; at = row.find(kMarker, at + 1)) {
            const int rc = std::atoi(row.c_str() + at + kMarker.size());
            const int primary = rc & 0xff;
            if (primary != SQLITE_OK && primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) return rc;
        }
    }
    return SQLITE_OK;
}

// Sets `version` to the write version in a database file's header (byte 18), or 0 when the file has
// no such header.
Failure headerWriteVersion(const fs::path& file, int& version) {
    std::string header;
    if (!fileops::readStart(file, 20, header))
        return systemFailure(SQLITE_IOERR_READ, "cannot read its header");
    version = header.size() == 20 && header.starts_with(std::string_view("SQLite format 3\0", 16))
                  ? static_cast<unsigned char>(header[18])
                  : 0;
    return {};
}

// Checks `file` and reads its keys through a read-only connection, which leaves every file as it
// found it (a writing connection deletes a write-ahead log it cannot use when it closes). Rows that
// make no sense are logged and skipped.
// The errno of the last failed call on the connection's file or on its log, 0 when none failed: a
// check that could not read a page of the log reports a page it failed to get, with no code.
int lastReadError(sqlite3* db) {
    int lastErrno = 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &lastErrno);
    sqlite3_file* log = nullptr;
    if (lastErrno == 0 && sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK &&
        log && log->pMethods)
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &lastErrno);
    return lastErrno;
}

// How inspect() reaches a file whose log index (-shm) cannot be made by a reader.
enum class Access {
    Shared,     // the usual read-only connection, sharing the -shm index
    OwnIndex,   // the index in the connection's own memory, which SQLite allows only to a
                // connection that may write (a full disk refuses to make the -shm); it only reads
    Immutable,  // the file as it is, for a read-only folder when no log is left to replay
};

// A "file:" URI for `file` that tells SQLite the file cannot change.
std::string immutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

Failure inspect(const fs::path& file, FileState& state, Access access = Access::Shared) {
    Connection connection;
    Failure opened = access == Access::Immutable
                         ? connection.open(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                     : access == Access::OwnIndex ? connection.open(file, SQLITE_OPEN_READWRITE)
                                                  : connection.open(file, SQLITE_OPEN_READONLY);
    if (opened.failed()) return opened;
    if (access == Access::OwnIndex) {
        connection.keepLogOnClose();
        if (Failure f = connection.exec("PRAGMA locking_mode = EXCLUSIVE"); f.failed()) return f;
    }

    std::vector<std::string> check;
    if (Failure f = connection.query("PRAGMA quick_check", check); f.failed()) return f;
    if (check != std::vector<std::string>{"ok"}) {
        // The check lists pages it could not read with the reason; a read that failed says nothing
        // about the file.
        if (const int rc = unreadPageError(check); rc != SQLITE_OK)
            return {rc, "cannot read it: " + firstOr(check, "")};
        if (const int lastErrno = lastReadError(connection.get()); lastErrno != 0)
            return {SQLITE_IOERR, std::string("cannot read it: ") + std::strerror(lastErrno)};
        return {SQLITE_CORRUPT, "it fails its check: " + firstOr(check, "no answer")};
    }

    std::vector<std::string> tables, version, columns, encoding;
    if (Failure f =
            connection.query("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", tables);
        f.failed())
        return f;
    if (Failure f = connection.query("PRAGMA user_version", version); f.failed()) return f;
    if (Failure f = connection.query("PRAGMA encoding", encoding); f.failed()) return f;
    int writeVersion = 0;
    if (Failure f = headerWriteVersion(file, writeVersion); f.failed()) return f;
    // Texts go in and out as UTF-8; a file of another encoding would hand back other bytes.
    if (firstOr(encoding, "UTF-8") != "UTF-8")
        state.rebuildReason = "keeps its texts as " + firstOr(encoding, "");
    else if (writeVersion > 2)
        state.rebuildReason =
            "needs a newer SQLite to be written (write version " + std::to_string(writeVersion) + ")";
    state.empty = tables.empty() && firstOr(version, "0") == "0";
    if (state.empty) return {};
    if (Failure f = connection.query("SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns);
        f.failed())
        return f;
    if (firstOr(version, "0") != std::to_string(kSchemaVersion) ||
        tables != std::vector<std::string>{"prefs"} ||
        columns != std::vector<std::string>{"key", "type", "value"})
        return {SQLITE_NOTADB, "it holds tables this game does not know"};

    Statement select;
    if (Failure f = connection.prepare(select, "SELECT key, type, value FROM prefs"); f.failed()) return f;
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        std::string key = columnBytes(select.stmt, 0);
        if (std::optional<PrefValue> value = rowValue(select.stmt))
            state.rows.emplace_back(std::move(key), std::move(*value));
        else
            Log::warning(file.string() + ": key '" + key +
                         "' has a type or value this game cannot read; ignored");
    }
    return rc == SQLITE_DONE ? Failure{} : connection.fail(rc, "cannot read the keys");
}

// True for the read-only refusals that mean a crash left work for a writing connection to replay.
bool needsRecovery(int rc) {
    return (rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY_RECOVERY ||
            rc == SQLITE_READONLY_CANTINIT);
}

// Only these say that the file itself is broken; every other failure (a full disk, a read-only
// folder, an I/O error, a busy file) leaves the file as it is and is tried again later.
bool isDamage(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// inspect(), after letting SQLite's own crash recovery run where a crash left a hot journal or an
// unrecovered log that only a writer may replay.
Failure inspectRecovering(const fs::path& file, FileState& state) {
    Failure failure = inspect(file, state);
    if (failure.failed() && !isDamage(failure.rc) && !needsRecovery(failure.rc)) {
        // Perhaps only the -shm index cannot be had.
        off_t logSize = 0;
        const fileops::Kind log = fileops::kindOf(file.string() + "-wal", &logSize);
        const bool logLeft = log == fileops::Kind::Unknown || logSize > 0;
        for (const Access access : {Access::OwnIndex, Access::Immutable}) {
            if (access == Access::Immutable && logLeft) break;
            state = FileState{};
            if (Failure f = inspect(file, state, access); !f.failed() || isDamage(f.rc)) return f;
        }
        state = FileState{};
        return failure;
    }
    if (!needsRecovery(failure.rc)) return failure;
    {
        Connection writer;
        std::vector<std::string> ignored;
        if (!writer.open(file, SQLITE_OPEN_READWRITE).failed()) {
            writer.keepLogOnClose();
            writer.query("PRAGMA quick_check", ignored);
        }
    }
    state = FileState{};
    return inspect(file, state);
}

// The writing connection and its prepared statements.
struct Writer {
    Connection connection;  // first, so that it closes after the statements are finalized
    Statement upsert, remove, clear, begin, commit, rollback, stamp;
    std::string stampSql;  // sets the file's identity

    // Opens `file` for writing with full syncs, in WAL mode unless `journal` names another; creates
    // the schema when `empty`.
    Failure open(const fs::path& file, bool empty, const char* journal = "wal") {
        if (Failure f = openConnection(file, empty, journal); f.failed()) return f;
        return connection.prepare(stamp, stampSql.c_str());
    }

    Failure openConnection(const fs::path& file, bool empty, const char* journal) {
        if (Failure f = connection.open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); f.failed())
            return f;
        if (sqlite3_db_readonly(connection.get(), "main") == 1)
            return {SQLITE_READONLY, "the file may only be read"};
        std::vector<std::string> mode;
        const std::string setMode = std::string("PRAGMA journal_mode = ") + journal;
        if (Failure f = connection.query(setMode.c_str(), mode); f.failed()) return f;
        if (mode != std::vector<std::string>{journal})
            Log::warning(file.string() + ": the journal mode is " + firstOr(mode, "unknown") + ", not " +
                         journal);
        if (Failure f = connection.exec("PRAGMA synchronous = FULL"); f.failed()) return f;
        // A read opens the log (made if it was not there), so that it is in place once the caller
        // syncs the folder rather than made by the first flush.
        if (Failure f = connection.exec("PRAGMA schema_version"); f.failed()) return f;
        std::vector<std::string> identity;
        if (Failure f = connection.query("PRAGMA application_id", identity); f.failed()) return f;
        stampSql =
            "PRAGMA application_id = " + (firstOr(identity, "0") != "0" ? identity.front() : newIdentity());
        if (empty) {
            if (Failure f = connection.exec("BEGIN IMMEDIATE"); f.failed()) return f;
            if (Failure f = connection.exec((kCreateSchema + stampSql).c_str()); f.failed()) {
                connection.exec("ROLLBACK");
                return f;
            }
            if (Failure f = connection.exec("COMMIT"); f.failed()) return f;
        }
        for (auto [statement, sql] : {
                 std::pair{&upsert, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
                 std::pair{&remove, "DELETE FROM prefs WHERE key = ?1"},
                 std::pair{&clear, "DELETE FROM prefs"},
                 std::pair{&begin, "BEGIN IMMEDIATE"},
                 std::pair{&commit, "COMMIT"},
                 std::pair{&rollback, "ROLLBACK"},
             })
            if (Failure f = connection.prepare(*statement, sql); f.failed()) return f;
        return {};
    }

    static int run(Statement& statement) {
        const int rc = sqlite3_step(statement.stmt);
        sqlite3_reset(statement.stmt);
        sqlite3_clear_bindings(statement.stmt);
        return rc == SQLITE_ROW ? SQLITE_DONE : rc;
    }

    static int bindText(Statement& statement, int index, const std::string& text) {
        return sqlite3_bind_text(statement.stmt, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_STATIC);
    }

    int writeChange(const std::string& key, const std::optional<PrefValue>& value) {
        if (!value) {
            const int rc = bindText(remove, 1, key);
            return rc == SQLITE_OK ? run(remove) : rc;
        }
        int rc = bindText(upsert, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert.stmt, 2, static_cast<int>(prefTypeOf(*value)));
        if (rc == SQLITE_OK) {
            if (const int* i = std::get_if<int>(&*value))
                rc = sqlite3_bind_int(upsert.stmt, 3, *i);
            else if (const float* f = std::get_if<float>(&*value))
                rc = std::isnan(*f) ? sqlite3_bind_null(upsert.stmt, 3)
                                    : sqlite3_bind_double(upsert.stmt, 3, static_cast<double>(*f));
            else
                rc = bindText(upsert, 3, std::get<std::string>(*value));
        }
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(upsert.stmt);
            return rc;
        }
        return run(upsert);
    }

    // Commits `changes` in one transaction; on a failure rolls back and returns it, with SQLite's
    // own message for the step that failed.
    Failure commitChanges(const PrefChanges& changes) {
        int rc = run(begin);
        if (rc == SQLITE_DONE && changes.clearAll) rc = run(clear);
        for (size_t i = 0; rc == SQLITE_DONE && i < changes.keys.size(); ++i)
            rc = writeChange(changes.keys[i].key, changes.keys[i].value);
        if (rc == SQLITE_DONE) rc = run(stamp);
        if (rc == SQLITE_DONE) rc = run(commit);
        if (rc == SQLITE_DONE) return {};
        Failure failure = connection.fail(rc, "cannot commit");
        if (!sqlite3_get_autocommit(connection.get())) run(rollback);
        return failure;
    }
};

// A rebuild builds the new file as FILE.rebuild, syncs it, and renames it FILE.rebuilt-SUFFIX: from
// then on the new file is whole and the next start finishes the rebuild, whatever stopped this one.
// Finishing moves the old file and its companions aside together as FILE.replaced-SUFFIX, then
// renames the new file FILE. So the old file is never seen without its log, and never replaced
// before the new one holds every key.
constexpr const char* kBuilding = ".rebuild";
constexpr const char* kRebuilt = "rebuilt";
constexpr const char* kReplaced = "replaced";

// Builds `fresh` with `rows`, in a rollback journal (so that once committed the whole file is in
// that one file), and syncs it.
Failure buildFile(const fs::path& fresh, const Rows& rows) {
    const auto drop = [&] {
        bool gone = fileops::removeFile(fresh);
        for (const std::string& suffix : kCompanions)
            gone = fileops::removeFile(fresh.string() + suffix) && gone;
        return gone;
    };
    if (!drop()) return systemFailure(SQLITE_IOERR_DELETE, "cannot remove an unfinished " + fresh.string());
    Failure f;
    {
        Writer db;
        f = db.open(fresh, true, "delete");
        PrefChanges all;
        for (const auto& [key, value] : rows) all.keys.push_back({key, value});
        if (!f.failed()) f = db.commitChanges(all);
    }
    if (!f.failed())
        for (const std::string& suffix : kCompanions)
            if (fileops::kindOf(fresh.string() + suffix) != fileops::Kind::Missing)
                f = {SQLITE_IOERR, "the rebuilt file was left with a " + suffix};
    if (!f.failed() && !fileops::syncFile(fresh)) f = systemFailure(SQLITE_IOERR_FSYNC, "cannot sync it");
    if (f.failed()) drop();
    return f;
}

// Moves the old `file` and its log or journal aside as `replaced` and drops its log index (made
// again from the log), then puts `rebuilt` in its place; a later call finishes what a stopped one
// left.
Failure swapIn(const fs::path& file, const fs::path& rebuilt, const fs::path& replaced) {
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path companion = file.string() + suffix;
        if (fileops::mayExist(companion) &&
            !fileops::renameFile(companion, replaced.string() + suffix, false))
            return systemFailure(SQLITE_CANTOPEN, "cannot move " + companion.string() + " aside");
    }
    if (!fileops::removeFile(file.string() + "-shm"))
        return systemFailure(SQLITE_CANTOPEN, "cannot remove the old log index");
    if (fileops::mayExist(file) && !fileops::renameFile(file, replaced, false))
        return systemFailure(SQLITE_CANTOPEN, "cannot move the old file aside");
    if (!fileops::renameFile(rebuilt, file, false))
        return systemFailure(SQLITE_CANTOPEN, "cannot put the rebuilt file in place");
    return syncFolderOf(file);
}

// Finishes every rebuild of `file` that a kill or a fault stopped after its new file was whole;
// `names` are those in its folder.
Failure finishRebuilds(const fs::path& file, const std::vector<std::string>& names) {
    const std::string prefix = file.filename().string() + "." + kRebuilt + "-";
    for (const std::string& name : names) {
        if (!name.starts_with(prefix)) continue;
        const fs::path rebuilt = fileops::folderOf(file) / name;
        if (const fileops::Kind kind = fileops::kindOf(rebuilt); kind != fileops::Kind::File) {
            if (kind == fileops::Kind::Unknown) return systemFailure(SQLITE_IOERR, "cannot look at " + name);
            Log::warning(rebuilt.string() + " is no file this game made; left as it is");
            continue;
        }
        const fs::path replaced = file.string() + "." + kReplaced + "-" + name.substr(prefix.size());
        if (Failure f = swapIn(file, rebuilt, replaced); f.failed()) return f;
        Log::warning(file.string() + ": finished a rebuild that was stopped; kept the old file as " +
                     replaced.string());
    }
    return {};
}

// A log or journal of `file` left without it (a kill between the two moves of a damaged file aside,
// or the file removed by hand) would be dropped by SQLite, or applied to the next file of that name:
// it joins the last damaged file moved aside without one, else is kept as FILE-wal.orphaned-DATE.
// `names` are those in the folder, sorted.
Failure keepOrphanedLogs(const fs::path& file, const std::vector<std::string>& names) {
    if (fileops::kindOf(file) != fileops::Kind::Missing) return {};
    const std::string damaged = file.filename().string() + ".damaged-";
    for (const std::string& suffix : {std::string("-wal"), std::string("-journal")}) {
        const fs::path companion = file.string() + suffix;
        off_t size = 0;
        const fileops::Kind kind = fileops::kindOf(companion, &size);
        if (kind == fileops::Kind::Unknown)
            return systemFailure(SQLITE_IOERR, "cannot look at " + companion.string());
        if (kind != fileops::Kind::File || size == 0) continue;  // an empty one holds nothing
        fs::path target;
        for (const std::string& name : names) {
            const bool isCompanion =
                name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with(damaged) && !isCompanion &&
                !std::binary_search(names.begin(), names.end(), name + suffix))
                target = fileops::folderOf(file) / (name + suffix);
        }
        if (target.empty()) {
            const std::string stamp = asideSuffix(companion, {"orphaned"}, {});
            if (stamp.empty())
                return {SQLITE_CANTOPEN, "no free name to keep " + companion.string() + " under"};
            target = companion.string() + ".orphaned-" + stamp;
        }
        if (!fileops::renameFile(companion, target, false))
            return systemFailure(SQLITE_CANTOPEN,
                                 "cannot move " + companion.string() + ", left without its file, aside");
        Log::warning(companion.string() + " was left without its file; kept it as " + target.string());
    }
    return {};
}

// Sets right what a kill or a fault left half done in the folder of `file`; `listed` tells whether
// the folder could be listed.
Failure settleLeftovers(const fs::path& file, bool& listed) {
    std::vector<std::string> names;
    listed = fileops::listFolder(fileops::folderOf(file), names);
    if (!listed) return systemFailure(SQLITE_IOERR, "cannot list its folder");
    std::sort(names.begin(), names.end());
    if (Failure f = finishRebuilds(file, names); f.failed()) return f;
    return keepOrphanedLogs(file, names);
}

// Replaces `file`, which reads but must not be written as it is, by a new file with the same keys;
// the old file and its companions are kept under another name.
Failure rebuild(const fs::path& file, const FileState& state) {
    const fs::path fresh = file.string() + kBuilding;
    if (Failure f = buildFile(fresh, state.rows); f.failed()) return f;
    const std::string suffix = asideSuffix(file, {kRebuilt, kReplaced}, kCompanions);
    const fs::path rebuilt = file.string() + "." + kRebuilt + "-" + suffix;
    const fs::path replaced = file.string() + "." + kReplaced + "-" + suffix;
    Failure f;
    if (suffix.empty())
        f = {SQLITE_CANTOPEN, "no free name to keep the old file under"};
    else if (!fileops::renameFile(fresh, rebuilt, false))
        f = systemFailure(SQLITE_CANTOPEN, "cannot name the rebuilt file");
    if (f.failed()) {
        fileops::removeFile(fresh);
        return f;
    }
    if (f = syncFolderOf(file); f.failed()) return f;
    if (f = swapIn(file, rebuilt, replaced); f.failed()) return f;
    Log::warning(file.string() + " " + state.rebuildReason + "; rebuilt it with its " +
                 std::to_string(state.rows.size()) + " keys and kept the old file as " + replaced.string());
    return {};
}

}  // namespace

struct SqlitePreferenceStore::Database : Writer {};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path folder)
    : file_(std::move(folder) / "prefs.db") {
    failing_ = !attach(false);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    flush();
}

const std::filesystem::path& SqlitePreferenceStore::file() const {
    return file_;
}

std::optional<std::string> SqlitePreferenceStore::keepDamagedLog(const std::string& header) {
    if (logChecked_) return std::nullopt;
    const fs::path wal = file_.string() + "-wal";
    int readError = 0;
    bool foreign = false;
    const std::optional<std::string> damage = walDamage(wal, header, readError, foreign);
    if (readError != 0) return wal.string() + " cannot be read: " + std::strerror(readError);
    if (damage && foreign) {
        // SQLite would fold another database's pages into this file: the file is read without it.
        const std::optional<fs::path> aside = moveDamagedFileAside(wal, {});
        if (!aside || !fileops::removeFile(file_.string() + "-shm"))
            return wal.string() + " is of another database (" + *damage + ") and cannot be moved aside";
        Log::error(wal.string() + " is of another database (" + *damage + "); kept it as " + aside->string() +
                   " and read " + file_.filename().string() + " without it");
    } else if (damage) {
        // SQLite drops what it cannot use of the log once a writer opens it: not before it is kept.
        const std::optional<fs::path> copy = keepCopyAside(wal, "damaged");
        if (!copy) return wal.string() + " is damaged (" + *damage + ") and no copy of it could be kept";
        Log::error(wal.string() + " is damaged (" + *damage + "); kept it as " + copy->string() +
                   "; the preferences hold what SQLite could recover");
    }
    logChecked_ = true;
    return std::nullopt;
}

bool SqlitePreferenceStore::unusable(const char* problem, const std::string& reason, bool quiet,
                                     bool keysRead) {
    unavailable_ = file_.string() + " " + problem + ": " + reason;
    if (!quiet)
        Log::error(
            unavailable_ +
            (keysRead ? "; opened read-only, changes stay in memory" : "; preferences stay in memory") +
            " and are saved once the file can be " +
            (std::string_view(problem) == kCannotRead ? "read" : "written"));
    return false;
}

bool SqlitePreferenceStore::setAsideCompanionsThatAreNoFiles(bool quiet) {
    for (const std::string& suffix : kCompanions) {
        const fs::path companion = file_.string() + suffix;
        const std::optional<std::string> what = fileops::notAFile(companion);
        if (!what) continue;
        const std::optional<fs::path> aside = moveDamagedFileAside(companion, {});
        if (!aside) {
            setBackingUnread(true);
            return unusable(kCannotRead,
                            companion.string() + " is " + *what + ", not a file, and cannot be moved aside",
                            quiet, false);
        }
        Log::error(companion.string() + " is " + *what + ", not a file; kept it as " + aside->string() +
                   " and went on without it");
    }
    return true;
}

bool SqlitePreferenceStore::openWriter(bool empty, std::string& reason) {
    auto db = std::make_unique<Database>();
    Failure f = db->open(file_, empty);
    // A file just made, and the log the connection makes beside it, are not there after a power cut
    // until their folder is synced: a flush in a log that is not there would be lost.
    if (!f.failed()) f = syncFolderOf(file_);
    if (f.failed()) {
        reason = f.reason;
        return isDamage(f.rc);
    }
    db_ = std::move(db);
    return false;
}

bool SqlitePreferenceStore::attach(bool quiet) {
    // What a stopped rebuild or move aside left is set right first: until then the file in place may
    // be the old one without its log, or a log may wait for a file that is no longer there.
    bool listed = false;
    Failure failure = settleLeftovers(file_, listed);
    // Anything but a plain file in the place of the file or a companion (a folder; a named pipe,
    // which would hold SQLite's open() for ever) is no file of this game's.
    if (const std::optional<std::string> what = fileops::notAFile(file_))
        return startAfresh("it is " + *what + ", not a file", quiet);
    if (!setAsideCompanionsThatAreNoFiles(quiet)) return false;
    // When that cannot be told, the check tells.
    const bool present = fileops::kindOf(file_) != fileops::Kind::Missing;
    std::string header;
    if (present && !fileops::readStart(file_, kHeaderSize, header)) {
        setBackingUnread(true);
        return unusable(kCannotRead, std::strerror(errno), quiet, false);
    }
    if (!failure.failed())
        if (std::optional<std::string> why = keepDamagedLog(header)) failure = {SQLITE_IOERR, *why};
    FileState state;
    if (failure.failed()) {
        // A folder that can be entered but not listed hides what a stopped rebuild may have left: the
        // file is not written until it can be listed, but it is read.
        const bool read = !listed && present && !inspect(file_, state).failed();
        setBackingUnread(!read);
        if (read)
            for (const auto& [key, value] : state.rows) loadValue(key, value);
        return unusable(kCannotWrite, failure.reason, quiet, read && !state.rows.empty());
    }
    if (present) failure = inspectRecovering(file_, state);
    if (isDamage(failure.rc)) return startAfresh(failure.reason, quiet);
    setBackingUnread(failure.failed());
    if (failure.failed()) return unusable(kCannotRead, failure.reason, quiet, false);

    // Keys that were read stay usable even when the file cannot be written now.
    for (const auto& [key, value] : state.rows) loadValue(key, value);
    if (!state.rebuildReason.empty()) failure = rebuild(file_, state);
    if (failure.failed()) return unusable(kCannotWrite, failure.reason, quiet, !state.rows.empty());
    std::string reason;
    if (openWriter(state.empty && state.rebuildReason.empty(), reason)) return startAfresh(reason, quiet);
    return db_ ? true : unusable(kCannotWrite, reason, quiet, !state.rows.empty());
}

bool SqlitePreferenceStore::startAfresh(const std::string& reason, bool quiet) {
    const std::optional<fs::path> aside = moveDamagedFileAside(file_, kCompanions);
    if (!aside) {
        unavailable_ = file_.string() + " cannot be used (" + reason + ") nor moved aside";
        if (!quiet) Log::error(unavailable_);
        return false;
    }
    Log::error(file_.string() + " cannot be used (" + reason + "); kept it as " + aside->string() +
               " and started with no preferences");
    setBackingUnread(false);
    std::string why;
    openWriter(true, why);
    if (db_) return true;
    unavailable_ = file_.string() + " " + kCannotWrite + ": " + why;
    if (!quiet) Log::error(unavailable_ + "; preferences stay in memory for now");
    return false;
}

std::optional<std::string> SqlitePreferenceStore::write(const Changes& changes) {
    if (!changes.clearAll && changes.keys.empty()) return std::nullopt;
    if (!db_ && !attach(failing_)) {
        failing_ = true;
        return unavailable_;
    }
    if (const Failure f = db_->commitChanges(changes); f.failed()) {
        const std::string reason = file_.string() + ": cannot save the preferences: " + f.reason;
        if (!failing_) Log::error(reason + "; will try again");
        failing_ = true;
        // A connection that met a fault may keep it (a log it opened read-only stays so): the next
        // flush starts from a new one. A file another connection holds only needs waiting for.
        if ((f.rc & 0xff) != SQLITE_BUSY && (f.rc & 0xff) != SQLITE_LOCKED) {
            db_.reset();
            unavailable_ = reason;
        }
        return reason;
    }
    if (failing_) Log::info(file_.string() + ": preferences saved again");
    failing_ = false;
    return std::nullopt;
}

}  // namespace engine
