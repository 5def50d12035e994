/*
 * Tests the SQLite store against real files: what survives a reopening, what a flush writes, and
 * what happens to a file, log or folder it cannot use as it stands. A typical test prepares the
 * folder, opens a store on it, closes it and looks at the result through a second store, a raw
 * SQLite connection or the plain bytes. Closing matters, since the destructor saves what is
 * pending and the last connection to close folds the log into prefs.db. Where messages about
 * opening are checked, the LogCapture has to exist before the store.
 */
#include "platform/data/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/FaultyDisk.h"
#include "platform/data/PrefSamples.h"
#include "platform/data/RefusingDisk.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;

// A missing file gives an empty string and no failure, which walCommits() counts as a log with no
// commits.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The same seed gives the same bytes in each run, as mt19937's sequence is fixed by the standard;
// one output is drawn per byte and cut to its low 8 bits.
std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A second connection to a database file, as another program would open it.
class RawDb {
public:
    // Creates the file if it is missing, which the cases that build a foreign database rely on.
    explicit RawDb(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
    ~RawDb() { sqlite3_close(db_); }

    // Runs `sql` and returns each row as its columns joined by '|'; fails the test on an error.
    std::vector<std::string> query(const std::string& sql) {
        std::vector<std::string> rows;
        char* error = nullptr;
        // sqlite3_exec runs the statements in `sql` one after the other and calls the lambda once
        // per row; it has no captures because SQLite takes a plain C function, so `rows` comes in
        // through the void pointer.
        const int rc = sqlite3_exec(
            db_, sql.c_str(),
            [](void* out, int n, char** values, char**) {
                std::string row;
                // The separator precedes the columns after the first: key Old and value 1 give
                // "Old|1". SQL NULL arrives as a null pointer, from which a std::string must not
                // be built.
                for (int i = 0; i < n; ++i)
                    row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &rows, &error);
        EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

uint32_t bigEndian32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // Highest byte first: 00 00 10 00 gives 4096. The cast keeps a byte of 0x80 or more from being
    // widened as a negative number, which would set the higher bits. The caller must make sure
    // that four bytes remain at `at`.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Counts the transactions committed to a write-ahead log: its valid frames that end a commit.
int walCommits(const fs::path& wal) {
    const std::string bytes = fileBytes(wal);
    if (bytes.size() < 32) return 0;
    const uint32_t pageSize = bigEndian32(bytes, 8);
    const uint32_t salt1 = bigEndian32(bytes, 16), salt2 = bigEndian32(bytes, 20);
    int commits = 0;
    // After the 32-byte header each frame is a 24-byte header and one page: with pages of 4096
    // bytes, frames start at 32, 4152, 8272. A frame cut off at the end of the file is not
    // counted.
    for (size_t frame = 32; frame + 24 + pageSize <= bytes.size(); frame += 24 + pageSize) {
        // Frames whose salts differ from the header's are left over from before the log was
        // started again, so the count ends there.
        if (bigEndian32(bytes, frame + 8) != salt1 || bigEndian32(bytes, frame + 12) != salt2) break;
        // This field holds the database size in pages in a frame that ends a commit, and 0 in the
        // others.
        if (bigEndian32(bytes, frame + 4) != 0) ++commits;
    }
    return commits;
}

// The prefix also matches a log moved along with its file. Sorting puts the shorter name first, so
// the front is the database and its "-wal" follows; it also makes two calls comparable, as a
// folder is listed in no fixed order.
std::vector<fs::path> damagedFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.db.damaged-")) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // Each call builds another store on the same folder. Used as a temporary, as in
    // open()->setInt(...), it saves and closes at the end of the statement.
    std::unique_ptr<SqlitePreferenceStore> open() {
        return std::make_unique<SqlitePreferenceStore>(dir_.path());
    }
    fs::path file() const { return dir_ / "prefs.db"; }

    support::TempDir dir_;
};

TEST_F(SqlitePreferenceStoreTest, EveryTypeSurvivesReopeningAndTheDestructorFlushes) {
    {
        auto store = open();
        EXPECT_EQ(store->file(), file());
        for (const PrefSample& sample : prefSamples()) storeSample(*store, sample);
    }
    expectSamples(*open());
    EXPECT_EQ(RawDb(file()).query("SELECT count(*) FROM prefs"),
              std::vector<std::string>{std::to_string(prefSamples().size())});
}

TEST_F(SqlitePreferenceStoreTest, DeletesSurviveReopening) {
    {
        auto store = open();
        for (const char* key : {"A", "B", "C"}) store->setInt(key, 1);
        store->flush();
        // Left pending after the flush, so this deletion of a stored row reaches the file through
        // the destructor.
        store->deleteKey("B");
    }
    EXPECT_EQ(open()->entries().size(), 2u);
    EXPECT_FALSE(open()->hasKey("B"));
    {
        auto store = open();
        // One flush carries the clearing and what follows it, so the order counts: A and C go,
        // After is set and dropped again, and Last, set after the clearing, stays.
        store->deleteAll();
        store->setString("After", "kept");
        store->deleteKey("After");
        store->setString("Last", "kept");
    }
    auto store = open();
    ASSERT_EQ(store->entries().size(), 1u);
    EXPECT_EQ(store->getString("Last"), "kept");
}

TEST_F(SqlitePreferenceStoreTest, FlushCommitsEveryChangeInOneTransaction) {
    auto store = open();
    store->setInt("Old", 1);
    store->setInt("Doomed", 1);
    store->flush();
    RawDb reader(file());
    // The first flush has already committed to the log, so the test compares with this count and
    // not with zero.
    const int commitsBefore = walCommits(dir_ / "prefs.db-wal");

    for (int i = 0; i < 200; ++i) store->setString("Key" + std::to_string(i), std::string(100, 'v'));
    store->setInt("Old", 2);
    store->deleteKey("Doomed");
    // The 202 changes are still in memory, so a second connection sees the rows of the first
    // flush.
    EXPECT_EQ(reader.query("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Doomed|1", "Old|1"}));

    store->flush();
    EXPECT_EQ(reader.query("SELECT count(*) FROM prefs WHERE key LIKE 'Key%'"),
              std::vector<std::string>{"200"});
    EXPECT_EQ(reader.query("SELECT value FROM prefs WHERE key IN ('Old', 'Doomed')"),
              std::vector<std::string>{"2"});
    EXPECT_EQ(walCommits(dir_ / "prefs.db-wal"), commitsBefore + 1);

    store->flush();
    EXPECT_EQ(walCommits(dir_ / "prefs.db-wal"), commitsBefore + 1)
        << "a flush with no changes writes nothing";
    EXPECT_EQ(reader.query("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(SqlitePreferenceStoreTest, FailedFlushIsLoggedAndKeepsTheChangesForTheNextOne) {
    auto store = open();
    store->setInt("First", 1);
    store->flush();

    RawDb other(file());
    other.query("BEGIN IMMEDIATE");  // holds the write lock
    store->setInt("Second", 2);
    store->deleteKey("First");
    {
        engine::LogCapture log;
        EXPECT_FALSE(store->flush());
        EXPECT_TRUE(log.contains("prefs.db")) << ::testing::PrintToString(log.lines());
        EXPECT_TRUE(log.contains("database is locked")) << ::testing::PrintToString(log.lines());
        // SQLite's text for a result without error. Finding it in the log would mean that the
        // message was read after a later call had replaced the real one.
        EXPECT_FALSE(log.contains("not an error"));
    }
    EXPECT_EQ(store->failedFlushes(), 1);
    EXPECT_NE(store->lastFlushError().find("database is locked"), std::string::npos)
        << store->lastFlushError();
    EXPECT_TRUE(store->hasPendingChanges());
    other.query("ROLLBACK");

    engine::LogCapture quiet;
    EXPECT_TRUE(store->flush());
    EXPECT_FALSE(store->hasPendingChanges());
    EXPECT_EQ(other.query("SELECT key, value FROM prefs"), std::vector<std::string>{"Second|2"});
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& dir)> damage;
    // Set when the case also leaves a prefs.db-wal, whose bytes must then be kept too.
    bool hasWal;
};

TEST_F(SqlitePreferenceStoreTest, DamagedFileIsMovedAsideIntactAndTheStoreStartsEmpty) {
    const DamageCase cases[] = {
        {"garbage bytes",
         [](const fs::path& dir) {
             writeBytes(dir / "prefs.db", randomBytes(4096, 1));
             writeBytes(dir / "prefs.db-wal", randomBytes(1000, 2));
         },
         true},
        {"a truncated store",
         [](const fs::path& dir) {
             {
                 SqlitePreferenceStore store(dir);
                 // 400 values of 200 bytes make a file well over the 40000 bytes asserted below,
                 // so that the cut loses stored keys.
                 for (int i = 0; i < 400; ++i)
                     store.setString("Key" + std::to_string(i), std::string(200, 'x'));
             }
             const std::string whole = fileBytes(dir / "prefs.db");
             ASSERT_GT(whole.size(), 40000u);
             // The file is a whole number of pages, so half of it plus 100 bytes ends inside a
             // page.
             writeBytes(dir / "prefs.db", whole.substr(0, whole.size() / 2 + 100));
         },
         false},
        {"a database of another program",
         [](const fs::path& dir) {
             RawDb db(dir / "prefs.db");
             db.query(
                 "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('Ayu', 10)");
         },
         false},
        {"a prefs table of another layout",
         [](const fs::path& dir) {
             RawDb db(dir / "prefs.db");
             db.query("CREATE TABLE prefs (k TEXT, v); INSERT INTO prefs VALUES ('Mission1', 5)");
         },
         false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        c.damage(dir.path());
        const std::string damagedBytes = fileBytes(dir / "prefs.db");
        const std::string walBytes = c.hasWal ? fileBytes(dir / "prefs.db-wal") : "";

        engine::LogCapture log;
        {
            SqlitePreferenceStore store(dir.path());
            EXPECT_TRUE(store.entries().empty());
            EXPECT_TRUE(log.contains("prefs.db")) << ::testing::PrintToString(log.lines());
            store.setInt("After", 2);
        }
        const std::vector<fs::path> moved = damagedFiles(dir.path());
        // An ASSERT would end the whole test here; this way front() is not called on an empty
        // vector and the other cases still run.
        if (moved.empty()) {
            ADD_FAILURE() << "nothing was moved aside";
            continue;
        }
        const fs::path& aside = moved.front();
        EXPECT_TRUE(
            std::regex_match(aside.filename().string(), std::regex(R"(prefs\.db\.damaged-\d{8}-\d{6})")))
            << aside;
        EXPECT_EQ(fileBytes(aside), damagedBytes);
        // The log has to move under the new name plus "-wal", where SQLite looks for the log of
        // the file it opens.
        if (c.hasWal) {
            EXPECT_EQ(fileBytes(aside.string() + "-wal"), walBytes);
        }
        EXPECT_TRUE(log.contains(aside.filename().string()));

        // The fresh file works and is not mistaken for a damaged one.
        log.clear();
        SqlitePreferenceStore reopened(dir.path());
        EXPECT_EQ(reopened.getInt("After"), 2);
        EXPECT_EQ(reopened.entries().size(), 1u);
        EXPECT_EQ(damagedFiles(dir.path()), moved);
        EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
    }
}

TEST_F(SqlitePreferenceStoreTest, DamagedFilesAreNeverOverwritten) {
    engine::LogCapture log;
    std::vector<std::string> garbage;
    // The rounds can fall within one second and so share the time stamp in the file name, which
    // means that the stamp alone cannot keep the names apart.
    for (unsigned round = 0; round < 3; ++round) {
        garbage.push_back(randomBytes(2048, round + 10));
        writeBytes(file(), garbage.back());
        EXPECT_TRUE(open()->entries().empty());
    }
    std::vector<std::string> kept;
    for (const fs::path& path : damagedFiles(dir_.path())) kept.push_back(fileBytes(path));
    // Names need not sort in the order of the rounds, so both lists are put in byte order.
    // Equality also means that the three files are the whole of what was kept.
    std::sort(kept.begin(), kept.end());
    std::sort(garbage.begin(), garbage.end());
    EXPECT_EQ(kept, garbage);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableRowsAreSkippedWithALogLineAndLeftInTheFile) {
    open()->setInt("Good", 1);
    // Type 0 is an int, 1 a float and 2 a string. 10000000000 is a valid SQLite integer but does
    // not fit an int, whose limit is 2147483647.
    RawDb(file()).query(
        "INSERT INTO prefs VALUES ('UnknownType', 7, 1), ('IntAsText', 0, 'five'), "
        "('TooBig', 0, 10000000000), ('FloatAsText', 1, 'x'), ('StringAsInt', 2, 3)");

    engine::LogCapture log;
    {
        auto store = open();
        EXPECT_EQ(store->entries().size(), 1u);
        EXPECT_EQ(store->getInt("Good"), 1);
        for (const char* key : {"UnknownType", "IntAsText", "TooBig", "FloatAsText", "StringAsInt"})
            EXPECT_TRUE(log.contains(std::string("'") + key + "'")) << key;
        store->setInt("Other", 2);
    }
    // Good, the five unreadable rows and Other make 7. Had the save rewritten the table from the
    // entries in memory, 2 would be left.
    EXPECT_EQ(RawDb(file()).query("SELECT count(*) FROM prefs"), std::vector<std::string>{"7"});
    EXPECT_TRUE(damagedFiles(dir_.path()).empty());
}

TEST_F(SqlitePreferenceStoreTest, MissingFolderKeepsKeysInMemoryAndSavesOnceItExists) {
    const fs::path later = dir_ / "later";
    engine::LogCapture log;
    SqlitePreferenceStore store(later);
    EXPECT_TRUE(log.contains("prefs.db"));
    store.setInt("Kept", 3);
    // Fails, as there is still no folder, and must leave the key both readable and pending.
    store.flush();
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(store.getInt("Kept"), 3);

    fs::create_directory(later);
    store.flush();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(SqlitePreferenceStore(later).getInt("Kept"), 3);
}

// A file that cannot be read when the store opens is read at a later flush. What was changed in the
// meantime is waiting to be written, and the file's older rows do not replace it: a set key keeps
// its new value, a deleted key and the keys of a cleared store stay gone.
TEST_F(SqlitePreferenceStoreTest, KeysReadLateNeverReplaceChangesWaitingToBeWritten) {
    struct Case {
        const char* what;
        std::function<void(SqlitePreferenceStore&)> change;
        std::vector<std::string> rows;  // the file's rows afterwards, "key|value"
    };
    const std::vector<Case> cases{
        {"a key set",
         [](SqlitePreferenceStore& s) { s.setInt("Changed", 2); },
         {"Changed|2", "Gone|5", "Kept|7"}},
        {"a key deleted", [](SqlitePreferenceStore& s) { s.deleteKey("Gone"); }, {"Changed|1", "Kept|7"}},
        {"the store cleared", [](SqlitePreferenceStore& s) { s.deleteAll(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's folder is shared by the cases, so it is emptied to start each with a new
        // file.
        fs::remove_all(dir_.path());
        fs::create_directory(dir_.path());
        {
            auto store = open();
            store->setInt("Changed", 1);
            store->setInt("Gone", 5);
            store->setInt("Kept", 7);
        }
        FaultyDisk disk;
        // Armed before the store opens and taken off after the change, so the change meets a store
        // that has not read Changed 1, Gone 5 and Kept 7. The flush then has to read them and lay
        // the change over them: after Changed is set to 2, the rows are Changed|2, Gone|5, Kept|7.
        disk.arm(FaultyDisk::Fault::IoError, 0, true);
        std::unique_ptr<SqlitePreferenceStore> store;
        {
            engine::LogCapture log;
            store = open();
        }
        c.change(*store);
        disk.disarm();
        EXPECT_TRUE(store->flush());
        std::vector<std::string> held;
        for (const engine::PrefEntry& e : store->entries(""))
            held.push_back(e.key + "|" + std::to_string(std::get<int>(e.value)));
        EXPECT_EQ(held, c.rows);
        store.reset();
        EXPECT_EQ(RawDb(file()).query("SELECT key, value FROM prefs ORDER BY key"), c.rows);
    }
}

// Logs and journals moved along with a file are left out, so the number found is the number of
// kept files. The test is on the end of the name: prefs.db-wal.damaged-... is still found.
std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (const std::string name = entry.path().filename().string();
            name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-journal"))
            found.push_back(entry.path());
    return found;
}

// Files that read but that this game must not write as they are: each is rebuilt with every key,
// new writes survive a restart, and the old file is kept.
TEST_F(SqlitePreferenceStoreTest, FileInAnotherFormatIsRebuiltWithItsKeysAndKept) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> make;
    };
    const Case cases[] = {
        {"texts kept as UTF-16",
         [](const fs::path& file) {
             RawDb db(file);
             // Has to come before the first table, after which SQLite keeps the encoding as it is.
             db.query("PRAGMA encoding = 'UTF-16le'");
             db.query(
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                 "WITHOUT ROWID; PRAGMA user_version = 1");
             db.query(
                 "INSERT INTO prefs VALUES ('Mission1', 0, 7), ('AxeHave1', 2, 'Yes'), "
                 "('名字', 2, '小岛')");
         }},
        {"a newer SQLite's write version",
         [](const fs::path& file) {
             {
                 // The block closes the store first, so the keys are in prefs.db itself and not in
                 // a log when its bytes are changed.
                 SqlitePreferenceStore store(file.parent_path());
                 store.setInt("Mission1", 7);
                 store.setString("AxeHave1", "Yes");
                 store.setString("名字", "小岛");
             }
             std::string bytes = fileBytes(file);
             // Byte 18 of the header is the file format's write version. SQLite knows 1 and 2, and
             // opens a file with a higher one for reading alone.
             bytes[18] = 3;
             writeBytes(file, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        const fs::path file = dir / "prefs.db";
        c.make(file);
        const std::string oldBytes = fileBytes(file);
        engine::LogCapture log;
        {
            SqlitePreferenceStore store(dir.path());
            EXPECT_EQ(store.getInt("Mission1"), 7);
            EXPECT_EQ(store.getString("AxeHave1"), "Yes");
            EXPECT_EQ(store.getString("名字"), "小岛");
            store.setString("Written", "later");
            EXPECT_TRUE(store.flush());
        }
        EXPECT_TRUE(log.contains("rebuilt")) << ::testing::PrintToString(log.lines());
        SqlitePreferenceStore reopened(dir.path());
        EXPECT_EQ(reopened.getString("Written"), "later");
        EXPECT_EQ(reopened.getInt("Mission1"), 7);
        EXPECT_EQ(reopened.getString("名字"), "小岛");
        const std::vector<fs::path> kept = filesStartingWith(dir.path(), "prefs.db.replaced-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(fileBytes(kept.front()) == oldBytes) << "the old file was not kept as it was";
        EXPECT_TRUE(damagedFiles(dir.path()).empty());
    }
}

// A log that SQLite would drop as garbage is kept beside the store, whose file and keys stay.
TEST_F(SqlitePreferenceStoreTest, DamagedLogIsKeptAsideAndTheStoreKeepsItsKeys) {
    {
        auto store = open();
        store->setInt("Kept", 1);
    }
    const std::string garbage = randomBytes(5000, 7);
    // The store above has closed and folded its log in, so Kept is in prefs.db and the garbage
    // takes the place of no real commit.
    writeBytes(dir_ / "prefs.db-wal", garbage);
    engine::LogCapture log;
    {
        auto store = open();
        EXPECT_EQ(store->getInt("Kept"), 1);
        store->setInt("After", 2);
    }
    EXPECT_TRUE(log.contains("prefs.db-wal is damaged")) << ::testing::PrintToString(log.lines());
    const std::vector<fs::path> kept = filesStartingWith(dir_.path(), "prefs.db-wal.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fileBytes(kept.front()) == garbage) << "the damaged log was not kept as it was";
    // Looks for prefs.db.damaged-, which the name of the kept log does not begin with: the
    // database itself was not moved.
    EXPECT_TRUE(damagedFiles(dir_.path()).empty());
    EXPECT_EQ(open()->getInt("After"), 2);

    // A log left by an ordinary crash (an open writer, here) is no damage.
    log.clear();
    // Stays open, so its commit is still in the log when the second store opens and Live has to be
    // read from there.
    auto writer = open();
    writer->setInt("Live", 3);
    writer->flush();
    EXPECT_EQ(open()->getInt("Live"), 3);
    EXPECT_FALSE(log.contains("damaged")) << ::testing::PrintToString(log.lines());
}

// Anything but a plain file in the place of the file or of its log or journal (a named pipe would
// hold open() for ever) is moved aside, said so, and the store goes on: with no preferences in the
// file's place, with the file's keys in a companion's.
TEST_F(SqlitePreferenceStoreTest, NoFileInTheFilesPlaceIsMovedAsideAndTheStoreGoesOn) {
    struct Case {
        const char* name;
        bool fifo;  // a named pipe, else a folder
        bool keysKept;
        const char* said;
    };
    const Case cases[] = {
        {"prefs.db", true, false, "prefs.db cannot be used (it is a named pipe, not a file); kept it as"},
        {"prefs.db", false, false, "prefs.db cannot be used (it is a folder, not a file); kept it as"},
        {"prefs.db-journal", true, true, "prefs.db-journal is a named pipe, not a file; kept it as"},
        {"prefs.db-wal", true, true, "prefs.db-wal is a named pipe, not a file; kept it as"},
        {"prefs.db-wal", false, true, "prefs.db-wal is a folder, not a file; kept it as"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fifo ? " a named pipe" : " a folder"));
        support::TempDir dir;
        SqlitePreferenceStore(dir.path()).setInt("Kept", 1);
        // The name must be free before a pipe or folder can be made there.
        fs::remove(dir / "prefs.db");
        if (c.keysKept) SqlitePreferenceStore(dir.path()).setInt("Kept", 1);
        const fs::path odd = dir / c.name;
        ASSERT_TRUE(c.fifo ? ::mkfifo(odd.c_str(), 0600) == 0 : fs::create_directory(odd));
        engine::LogCapture log;
        ::alarm(30);  // a hang ends the test program instead of the whole run
        {
            SqlitePreferenceStore store(dir.path());
            EXPECT_TRUE(log.contains(c.said)) << ::testing::PrintToString(log.lines());
            EXPECT_EQ(store.getInt("Kept", -1), c.keysKept ? 1 : -1);
            store.setInt("After", 2);
            EXPECT_TRUE(store.flush()) << store.lastFlushError();
        }
        ::alarm(0);
        EXPECT_EQ(SqlitePreferenceStore(dir.path()).getInt("After", -1), 2);
        const std::vector<fs::path> kept = filesStartingWith(dir.path(), std::string(c.name) + ".damaged-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(c.fifo ? fs::is_fifo(kept.front()) : fs::is_directory(kept.front())) << kept.front();
    }
}

// A file that cannot be read is said to be so, not to be unwritable, and is left as it is; a folder
// that can be entered but not listed still gives its save to read, and both are written once the
// disk lets the store.
TEST_F(SqlitePreferenceStoreTest, AFileThatCannotBeReadOrAFolderNotListedIsSaidSoAndLeftUnwritten) {
    struct Case {
        const char* name;
        // Points to the member of RefusingDisk that the case sets, so one loop body serves both
        // kinds of refusal.
        std::optional<RefusingDisk::Refusal> RefusingDisk::*call;
        RefusingDisk::Refusal refusal;
        bool keysRead;
        const char* said;
    };
    const Case cases[] = {
        {"a file that cannot be opened",
         &RefusingDisk::openToRead,
         {"/prefs.db", EACCES},
         false,
         "prefs.db cannot be read: Permission denied; preferences stay in memory and are saved once the "
         "file can be read"},
        {"a folder that cannot be listed",
         &RefusingDisk::listing,
         {"castaway", EACCES},
         true,
         "cannot list its folder: Permission denied; opened read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        SqlitePreferenceStore(dir.path()).setInt("Kept", 1);
        const std::string before = fileBytes(dir / "prefs.db");
        engine::LogCapture log;
        // Made after the first save and before the store, and destroyed after the store, whose
        // calls go through it to the end. fileBytes() below reads through a stream and is not
        // refused.
        RefusingDisk disk;
        disk.*c.call = c.refusal;
        SqlitePreferenceStore store(dir.path());
        EXPECT_TRUE(log.contains(c.said)) << ::testing::PrintToString(log.lines());
        EXPECT_EQ(store.getInt("Kept", -1), c.keysRead ? 1 : -1);
        store.setInt("After", 2);
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(fileBytes(dir / "prefs.db") == before) << "the file was written";
        EXPECT_TRUE(damagedFiles(dir.path()).empty());

        disk.heal();
        // The same store goes on from here. In the first case it had not seen Kept, so writing
        // After must not cost the file that row.
        EXPECT_TRUE(store.flush()) << store.lastFlushError();
        SqlitePreferenceStore next(dir.path());
        EXPECT_EQ(next.getInt("Kept", -1), 1);
        EXPECT_EQ(next.getInt("After", -1), 2);
    }
}

// Saves `key` = `value` in the store on `dir` and is killed before it closes, leaving the commit in
// the file's log.
void saveAndBeKilled(const fs::path& dir, const std::string& key, int value) {
    // In a child process, so that the kill does not end the tests. SIGKILL runs no destructors:
    // the store neither closes nor folds the log in.
    const pid_t child = ::fork();
    if (child == 0) {
        SqlitePreferenceStore store(dir);
        store.setInt(key, value);
        // A failed flush leaves by a normal exit, which the parent's WIFSIGNALED check reports.
        // _exit skips the exit handlers copied from the test program.
        if (!store.flush()) ::_exit(3);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the store was not killed: " << status;
}

// A log beside the file that is not its own (another game's, or another database's with other
// tables) is kept aside with a log line, and the file is read alone: its keys stay, none of the
// log's come in, and nothing healthy is moved aside. The file's own log, left by a kill, is read.
TEST_F(SqlitePreferenceStoreTest, ALogOfAnotherDatabaseIsKeptAsideAndTheFileReadAlone) {
    struct Case {
        const char* name;
        void (*makeLog)(const fs::path& dir);  // leaves the log in `dir`
        bool own;
    };
    const Case cases[] = {
        {"another game's log",
         [](const fs::path& dir) {
             SqlitePreferenceStore(dir).setInt("Older", 1);  // a game played before, its log folded in
             saveAndBeKilled(dir, "Other", 2);
         },
         false},
        {"the log of a database with other tables",
         [](const fs::path& dir) {
             {
                 RawDb db(dir / "prefs.db");
                 // WAL mode is stored in the file, so the connection opened below uses a log
                 // without asking.
                 db.query("PRAGMA journal_mode = WAL");
                 db.query("CREATE TABLE saves (slot INTEGER, name TEXT)");
                 db.query("INSERT INTO saves VALUES (1, 'island')");
             }
             // Left as a killed program leaves it, its last commit in the log.
             sqlite3* raw = nullptr;
             sqlite3_open((dir / "prefs.db").c_str(), &raw);
             // Without this the last connection to close would fold the log into the file and
             // delete it, leaving nothing to copy.
             sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             sqlite3_exec(raw, "CREATE TABLE more (x); INSERT INTO saves VALUES (3, 'cove')", nullptr,
                          nullptr, nullptr);
             sqlite3_close(raw);
         },
         false},
        {"its own log left by a kill", [](const fs::path& dir) { saveAndBeKilled(dir, "Other", 2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir, elsewhere;
        SqlitePreferenceStore(dir.path()).setInt("Kept", 1);
        c.makeLog(c.own ? dir.path() : elsewhere.path());
        // The log alone is copied, beside a file it does not belong to. copy_file throws if the
        // target exists, so the first store must have closed and removed its own log.
        if (!c.own) fs::copy_file(elsewhere / "prefs.db-wal", dir / "prefs.db-wal");
        const std::string log_ = fileBytes(dir / "prefs.db-wal");
        ASSERT_FALSE(log_.empty()) << "no log was left";
        engine::LogCapture log;
        {
            SqlitePreferenceStore store(dir.path());
            EXPECT_EQ(store.getInt("Kept", -1), 1);
            // 2 proves that the file's own log was read; -1 that no key came in from a foreign
            // one.
            EXPECT_EQ(store.getInt("Other", -1), c.own ? 2 : -1);
            store.setInt("After", 3);
            EXPECT_TRUE(store.flush()) << store.lastFlushError();
        }
        EXPECT_TRUE(damagedFiles(dir.path()).empty()) << ::testing::PrintToString(log.lines());
        const std::vector<fs::path> kept = filesStartingWith(dir.path(), "prefs.db-wal.damaged-");
        if (c.own) {
            EXPECT_TRUE(kept.empty()) << ::testing::PrintToString(log.lines());
        } else {
            EXPECT_TRUE(log.contains("prefs.db-wal is of another database"))
                << ::testing::PrintToString(log.lines());
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_TRUE(fileBytes(kept.front()) == log_) << "the log was not kept as it was";
        }
        SqlitePreferenceStore next(dir.path());
        EXPECT_EQ(next.getInt("Kept", -1), 1);
        EXPECT_EQ(next.getInt("After", -1), 3);
    }
}

}  // namespace
