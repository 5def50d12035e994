#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The file operations of the preference store outside SQLite, made of the calls of FileCalls so
// that a test can fail any of their steps. A failure returns false (or Kind::Unknown) with errno
// set.
namespace engine::fileops {

enum class Kind { Missing, File, Other, Unknown };

// What `path` names (a link is not followed); `size` gets a plain file's size.
Kind kindOf(const std::filesystem::path& path, off_t* size = nullptr);
// What `path` names when that is there but no plain file ("a folder", "a named pipe", ...), with a
// link followed; nullopt for a plain file, or when nothing is there or it cannot be told.
std::optional<std::string> notAFile(const std::filesystem::path& path);
// True unless `path` is known to be missing.
bool mayExist(const std::filesystem::path& path);
// Sets `out` to the first `limit` bytes of `path` (fewer when the file is shorter).
bool readStart(const std::filesystem::path& path, size_t limit, std::string& out);
// Writes all of `size` bytes at `data` to `fd`, however many calls that takes.
bool writeAll(int fd, const char* data, size_t size);
// Copies `from` to the new file `to` (never replacing one) and syncs it; removes what it made of
// `to` when a step fails.
bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Waits until what was written to `path` is on the disk.
bool syncFile(const std::filesystem::path& path);
// Waits until the names in folder `dir` (made, renamed, removed) are on the disk.
bool syncFolder(const std::filesystem::path& dir);
// Renames `from` to `to`; unless `replace`, fails with EEXIST when `to` exists.
bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to, bool replace);
// Removes the file `path`; true when it is gone, also when it was not there.
bool removeFile(const std::filesystem::path& path);
// Sets `names` to the names in folder `dir`.
bool listFolder(const std::filesystem::path& dir, std::vector<std::string>& names);
// The folder that holds `file` ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path& file);

}  // namespace engine::fileops
