/*
 * Sets up preference files in the states a store may find at its start, and checks what lies
 * beside them afterwards. The healthy game is saved through the store itself, while the games with
 * a pending log are written with plain SQLite, which gives control over encoding, tables and the
 * way the file is closed. The checks first pick files by name, .replaced- for the old file of a
 * rebuild and .damaged- for what was moved aside, and then compare their contents. A snapshot from
 * filesIn has to be taken before the store opens the directory.
 */
#include "platform/data/OldGames.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/data/SqlitePreferenceStore.h"

namespace oldgames {
namespace {

namespace fs = std::filesystem;

// Runs the statements of `sql` in turn up to the first error, so a batch may end in BEGIN and
// leave the transaction open for the inserts that follow. SQLite allocates the message, hence the
// sqlite3_free.
void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    sqlite3_free(error);
}

void insert(sqlite3* db, const std::string& key, int type, const std::string& value) {
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES (?1, ?2, ?3)", -1, &stmt, nullptr), SQLITE_OK);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, type);
    if (type == 0)
        sqlite3_bind_int(stmt, 3, std::stoi(value));
    else
        sqlite3_bind_text(stmt, 3, value.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
}

std::string namesWith(const fs::path& dir, const std::string& part) {
    std::string found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (const std::string name = entry.path().filename().string(); name.find(part) != std::string::npos)
            found += (found.empty() ? "" : " ") + name;
    return found;
}

// The text of `key` in the old file `file` read with its log; "(missing)" when absent.
std::string storedValue(sqlite3* db, const std::string& key) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK)
        return std::string("(cannot read: ") + sqlite3_errmsg(db) + ")";
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value = "(missing)";
    // SQLite turns a stored number into text, so Old3 reads as "3". That text belongs to the
    // statement and has to be copied before the finalize.
    if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return value;
}

}  // namespace

void saveHealthy(const fs::path& dir) {
    engine::SqlitePreferenceStore store(dir);
    for (int i = 0; i < kKeys; ++i) store.setInt("Old" + std::to_string(i), i);
    store.setString("OldBulk", kBulk);
}

// The running number makes the lines differ, so a copy that was cut or shifted would not compare
// equal.
const std::string kDamagedLog = [] {
    std::string bytes;
    for (int i = 0; bytes.size() < 5000; ++i) bytes += "not a log " + std::to_string(i) + "\n";
    return bytes;
}();

void saveWithDamagedLog(const fs::path& dir) {
    saveHealthy(dir);
    // Written only once saveHealthy has closed its store, so no open connection is using the log
    // being replaced.
    std::ofstream(dir / "prefs.db-wal", std::ios::binary) << kDamagedLog;
}

namespace {

// The old game in a file of `encoding` whose last commit (Old4..Old7 and OldBulk, and `extra`) is
// only in its log.
void saveWithLog(const fs::path& dir, const std::string& encoding, const std::string& extra = "") {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    // The encoding comes first because SQLite fixes it once the database has content.
    exec(db, ("PRAGMA encoding = '" + encoding +
              "'; PRAGMA journal_mode = WAL;"
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
              "ROWID; PRAGMA user_version = 1; BEGIN")
                 .c_str());
    for (int i = 0; i < kKeys / 2; ++i) insert(db, "Old" + std::to_string(i), 0, std::to_string(i));
    // The checkpoint moves Old0..Old3 into prefs.db and empties the log, so what is committed
    // after it lies in the log alone.
    exec(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE); BEGIN");
    for (int i = kKeys / 2; i < kKeys; ++i) insert(db, "Old" + std::to_string(i), 0, std::to_string(i));
    insert(db, "OldBulk", 2, kBulk);
    // `extra` runs inside the same transaction and has to end in a semicolon, as COMMIT follows it
    // directly.
    exec(db, (extra + "COMMIT").c_str());
    // Closed as a killed game leaves it: the last commit only in the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // By default the last connection to close copies the log into the file and deletes it; the
    // setting above prevents that.
    sqlite3_close(db);
    EXPECT_GT(fs::file_size(dir / "prefs.db-wal"), kBulk.size()) << "the last commit is not in the log";
}

}  // namespace

void saveForeignWithLog(const fs::path& dir) {
    saveWithLog(dir, "UTF-16le");
}

void saveDamagedWithLog(const fs::path& dir) {
    saveWithLog(dir, "UTF-8", "CREATE TABLE saves (slot INTEGER);");
}

std::map<std::string, std::string> filesIn(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

void expectKeptWithItsLog(const fs::path& dir, const std::map<std::string, std::string>& before) {
    const std::map<std::string, std::string> after = filesIn(dir);
    bool kept = false;
    for (const auto& [name, bytes] : after) {
        // SQLite finds a log by the file's name plus -wal, so the two still belong together only
        // if both got the same new name.
        const auto wal = after.find(name + "-wal");
        kept = kept || (name.starts_with("prefs.db.damaged-") && bytes == before.at("prefs.db") &&
                        wal != after.end() && wal->second == before.at("prefs.db-wal"));
    }
    std::string names;
    for (const auto& entry : after) names += " " + entry.first;
    EXPECT_TRUE(kept) << "the damaged file and its log are not kept together as they were:" << names;
}

std::string damagedFiles(const fs::path& dir) {
    return namesWith(dir, "prefs.db.damaged-");
}

std::string unfinishedRebuilds(const fs::path& dir) {
    return namesWith(dir, ".rebuil");
}

void expectNothingKept(const fs::path& dir) {
    // A whole file moved aside as prefs.db.damaged- matches neither pattern; damagedFiles lists
    // those.
    EXPECT_EQ(namesWith(dir, ".replaced-") + namesWith(dir, "-wal.damaged-"), "");
}

void expectOldFileKeptWithItsLog(const fs::path& dir) {
    EXPECT_EQ(namesWith(dir, "-wal.damaged-"), "");
    std::vector<fs::path> kept;
    // The log and the other companions share the prefix and must not be counted as old files.
    for (const auto& entry : fs::directory_iterator(dir))
        if (const std::string name = entry.path().filename().string();
            name.starts_with("prefs.db.replaced-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
            !name.ends_with("-journal"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u) << namesWith(dir, ".replaced-");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(kept.front().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Old4..Old7 and OldBulk were committed only to the log, so reading them here shows that its
    // commits were not lost.
    for (int i = 0; i < kKeys; ++i) EXPECT_EQ(storedValue(db, "Old" + std::to_string(i)), std::to_string(i));
    EXPECT_EQ(storedValue(db, "OldBulk"), kBulk);
    sqlite3_close(db);
}

void expectDamagedLogKept(const fs::path& dir) {
    EXPECT_EQ(namesWith(dir, ".replaced-"), "");
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.path().filename().string().starts_with("prefs.db-wal.damaged-")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // Every log kept aside must match, and at least one must exist. Comparing inside
        // EXPECT_TRUE keeps a mismatch from printing thousands of bytes.
        EXPECT_TRUE(bytes == kDamagedLog) << entry.path().filename() << " is not the damaged log as it was";
        kept = true;
    }
    EXPECT_TRUE(kept) << "the damaged log was not kept";
}

}  // namespace oldgames
