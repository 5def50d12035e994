#pragma once
#include <filesystem>
#include <map>
#include <string>

// The games a player already has when the store starts, for the fault and kill tests: the keys
// Old0..Old7 (Old<i> = i) and OldBulk (kBulk).
namespace oldgames {

constexpr int kKeys = 8;
inline const std::string kBulk(5000, 'b');  // spans pages, so a flush writes several frames

// A file saved by the store and closed.
void saveHealthy(const std::filesystem::path& dir);
// A file with its texts in UTF-16, which the store rebuilds; its last commit (Old4..Old7 and
// OldBulk) is still in its log.
void saveForeignWithLog(const std::filesystem::path& dir);
// A file with a table of another program, which the store moves aside as damaged; its last commit
// (that table's too) is in its log, as for saveForeignWithLog.
void saveDamagedWithLog(const std::filesystem::path& dir);
// A healthy file beside a log that is not a log (kDamagedLog).
void saveWithDamagedLog(const std::filesystem::path& dir);
extern const std::string kDamagedLog;

// Checks that nothing was kept aside in `dir`.
void expectNothingKept(const std::filesystem::path& dir);
// Checks that `dir` keeps one old file of a rebuild, and that it reads, with its log, as the old
// game.
void expectOldFileKeptWithItsLog(const std::filesystem::path& dir);
// Checks that `dir` keeps the damaged log as it was, and no old file of a rebuild.
void expectDamagedLogKept(const std::filesystem::path& dir);

struct OldGame {
    const char* name;
    void (*save)(const std::filesystem::path& dir);  // null for a first start, with no file yet
    // Checks what the store keeps aside of this game once it has started.
    void (*expectKept)(const std::filesystem::path& dir);
};

inline constexpr OldGame kGames[] = {
    {"no file yet", nullptr, expectNothingKept},
    {"a healthy file", saveHealthy, expectNothingKept},
    {"a file to rebuild with commits in its log", saveForeignWithLog, expectOldFileKeptWithItsLog},
    {"a healthy file with a damaged log", saveWithDamagedLog, expectDamagedLogKept},
};

// The files in `dir` by name, with their bytes.
std::map<std::string, std::string> filesIn(const std::filesystem::path& dir);
// Checks that `dir` keeps prefs.db and prefs.db-wal of `before` (as filesIn gave them) together
// and unchanged as a damaged file and its log.
void expectKeptWithItsLog(const std::filesystem::path& dir, const std::map<std::string, std::string>& before);
// The names in `dir` of files moved aside as damaged, space-separated ("" when none).
std::string damagedFiles(const std::filesystem::path& dir);
// The names in `dir` of rebuilt files not yet in place, space-separated ("" when none).
std::string unfinishedRebuilds(const std::filesystem::path& dir);

}  // namespace oldgames
