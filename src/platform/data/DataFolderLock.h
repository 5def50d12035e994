#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Claims a data folder for one running game: an exclusive lock on the file "castaway.lock" in it,
// which the system drops when the process ends however it ends, so a killed game never leaves the
// folder claimed. Released when destroyed.
class DataFolderLock {
public:
    // Claims `folder`; returns nullopt with `error` set when another process holds it. A folder whose
    // lock file cannot be made (a read-only folder) is logged and counts as claimed, since no other
    // game can write there either.
    static std::optional<DataFolderLock> claim(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
