#include "platform/data/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/DamagedFile.h"

// prefs.db holds one table; PRAGMA user_version is 1 for this layout:
//   prefs(key TEXT PRIMARY KEY, type INTEGER, value) WITHOUT ROWID
// type is 0 for int (value INTEGER), 1 for float (value REAL; NULL stands for NaN, which SQLite
// cannot store) and 2 for string (value TEXT, bytes as given).

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 250;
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

void syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string columnBytes(sqlite3_stmt* stmt, int column) {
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

// Checks `file` and reads its keys through a read-only connection, which leaves every file as it
// found it (a writing connection deletes a write-ahead log it cannot use when it closes). `empty`
// tells whether the file holds no schema yet. Rows that make no sense are logged and skipped.
Failure inspect(const fs::path& file, bool& empty, Rows& rows) {
    Connection connection;
    if (Failure f = connection.open(file, SQLITE_OPEN_READONLY); f.failed()) return f;

    std::vector<std::string> check;
    if (Failure f = connection.query("PRAGMA quick_check", check); f.failed()) return f;
    if (check != std::vector<std::string>{"ok"})
        return {SQLITE_CORRUPT, "it fails its check: " + firstOr(check, "no answer")};

    std::vector<std::string> tables, version, columns;
    if (Failure f =
            connection.query("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", tables);
        f.failed())
        return f;
    if (Failure f = connection.query("PRAGMA user_version", version); f.failed()) return f;
    empty = tables.empty() && firstOr(version, "0") == "0";
    if (empty) return {};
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
            rows.emplace_back(std::move(key), std::move(*value));
        else
            Log::warning(file.string() + ": key '" + key +
                         "' has a type or value this game cannot read; ignored");
    }
    return rc == SQLITE_DONE ? Failure{} : connection.fail(rc, "cannot read the keys");
}

// Failures that say nothing about the file itself: the store waits instead of moving it aside.
bool isTransient(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

// True for the read-only refusals that mean a crash left work for a writing connection to replay.
bool needsRecovery(int rc) {
    return (rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY_RECOVERY ||
            rc == SQLITE_READONLY_CANTINIT);
}

bool isDamage(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

}  // namespace

// The writing connection and its prepared statements.
struct SqlitePreferenceStore::Database {
    Connection connection;  // first, so that it closes after the statements are finalized
    Statement upsert, remove, clear, begin, commit, rollback;

    // Opens `file` for writing, in WAL mode with full syncs; creates the schema when `empty`.
    Failure open(const fs::path& file, bool empty) {
        if (Failure f = connection.open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); f.failed())
            return f;
        std::vector<std::string> mode;
        if (Failure f = connection.query("PRAGMA journal_mode = WAL", mode); f.failed()) return f;
        if (mode != std::vector<std::string>{"wal"})
            Log::warning(file.string() + ": no write-ahead log, the journal mode is " +
                         firstOr(mode, "unknown"));
        if (Failure f = connection.exec("PRAGMA synchronous = FULL"); f.failed()) return f;
        if (empty) {
            if (Failure f = connection.exec("BEGIN IMMEDIATE"); f.failed()) return f;
            if (Failure f = connection.exec(kCreateSchema); f.failed()) {
                connection.exec("ROLLBACK");
                return f;
            }
            if (Failure f = connection.exec("COMMIT"); f.failed()) return f;
            syncFolder(file.has_parent_path() ? file.parent_path() : fs::path("."));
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

    // Commits `changes` in one transaction; returns SQLITE_DONE, or the first failure after rolling back.
    int commitChanges(const Changes& changes) {
        int rc = run(begin);
        if (rc != SQLITE_DONE) return rc;
        if (changes.clearAll) rc = run(clear);
        for (size_t i = 0; rc == SQLITE_DONE && i < changes.keys.size(); ++i)
            rc = writeChange(changes.keys[i].key, changes.keys[i].value);
        if (rc == SQLITE_DONE) rc = run(commit);
        if (rc != SQLITE_DONE && !sqlite3_get_autocommit(connection.get())) run(rollback);
        return rc;
    }
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path folder)
    : file_(std::move(folder) / "prefs.db") {
    attach(false);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    flush();
}

const std::filesystem::path& SqlitePreferenceStore::file() const {
    return file_;
}

bool SqlitePreferenceStore::attach(bool quiet) {
    std::error_code ec;
    const bool present = fs::exists(file_, ec);
    bool empty = true;
    Rows rows;
    Failure failure;
    bool damaged = false;
    if (present) {
        failure = inspect(file_, empty, rows);
        if (needsRecovery(failure.rc)) {
            // A crash left a hot journal or an unrecovered log that only a writer may replay:
            // let SQLite's own crash recovery run, then look again.
            Connection writer;
            std::vector<std::string> ignored;
            if (!writer.open(file_, SQLITE_OPEN_READWRITE).failed())
                writer.query("PRAGMA quick_check", ignored);
            rows.clear();
            failure = inspect(file_, empty, rows);
        }
        damaged = failure.failed() && !isTransient(failure.rc);
    }
    auto db = std::make_unique<Database>();
    if (!failure.failed()) {
        failure = db->open(file_, empty);
        damaged = isDamage(failure.rc);
    }
    if (damaged) {
        db.reset();
        const std::optional<fs::path> aside = moveDamagedFileAside(file_, {"-wal", "-shm", "-journal"});
        if (!aside) {
            if (!quiet)
                Log::error(file_.string() + " cannot be used (" + failure.reason + ") nor moved aside");
            return false;
        }
        Log::error(file_.string() + " cannot be used (" + failure.reason + "); kept it as " +
                   aside->string() + " and started with no preferences");
        rows.clear();
        db = std::make_unique<Database>();
        failure = db->open(file_, true);
    }
    // Keys that were read stay usable even when the file cannot be written now.
    for (auto& [key, value] : rows) loadValue(std::move(key), std::move(value));
    if (failure.failed()) {
        if (!quiet)
            Log::error(file_.string() + " cannot be opened (" + failure.reason +
                       "); preferences stay in memory for now");
        return false;
    }
    db_ = std::move(db);
    return true;
}

bool SqlitePreferenceStore::write(const Changes& changes) {
    if (!changes.clearAll && changes.keys.empty()) return true;
    if (!db_ && !attach(failing_)) {
        failing_ = true;
        return false;
    }
    const int rc = db_->commitChanges(changes);
    if (rc != SQLITE_DONE) {
        if (!failing_)
            Log::error(file_.string() + ": cannot save the preferences, will try again: " +
                       describe(db_->connection.get(), rc));
        failing_ = true;
        return false;
    }
    if (failing_) Log::info(file_.string() + ": preferences saved again");
    failing_ = false;
    return true;
}

}  // namespace engine
