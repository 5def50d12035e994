#pragma once
#include <filesystem>
#include <string>

// The games a player already has when the store starts, for the fault and kill tests: the keys
// Old0..Old7 (Old<i> = i) and OldBulk (kBulk).
namespace oldgames {

constexpr int kKeys = 8;
inline const std::string kBulk(5000, 'b');  // spans pages, so a flush writes several frames

struct OldGame {
    const char* name;
    void (*save)(const std::filesystem::path& dir);
    bool rebuilt;  // the store must rebuild this file when it starts
};

// A file saved by the store and closed.
void saveHealthy(const std::filesystem::path& dir);
// A file with its texts in UTF-16, which the store rebuilds; its last commit (Old4..Old7 and
// OldBulk) is still in its log.
void saveForeignWithLog(const std::filesystem::path& dir);

inline constexpr OldGame kGames[] = {
    {"a healthy file", saveHealthy, false},
    {"a file to rebuild with commits in its log", saveForeignWithLog, true},
};

// The names in `dir` of files moved aside as damaged, space-separated ("" when none).
std::string damagedFiles(const std::filesystem::path& dir);
// The names in `dir` of rebuilt files not yet in place, space-separated ("" when none).
std::string unfinishedRebuilds(const std::filesystem::path& dir);
// Checks that `dir` keeps one old file of a rebuild when `rebuilt` (none otherwise), and that it
// reads, with its log, as the old game.
void expectKeptFilesWhole(const std::filesystem::path& dir, bool rebuilt);

}  // namespace oldgames
