/*
 * Holds a non-blocking exclusive flock through a file descriptor that lives as long as the object.
 * Closing the descriptor, on destruction or when another lock is moved in, gives up the claim. A
 * descriptor of -1 means that there is nothing to close: either the claim was granted without a
 * lock, or the object has been moved from.
 */
#include "platform/data/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/Log.h"
#include "platform/data/FileCalls.h"

namespace engine {

std::optional<DataFolderLock> DataFolderLock::claim(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / "castaway.lock";
    FileCalls& calls = FileCalls::current();
    // O_NOFOLLOW makes the open fail when the lock's name is a symbolic link, instead of creating
    // or locking a file elsewhere.
    int fd = calls.open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    // flock needs no write access, so a lock file that can only be read will do.
    if (fd < 0) fd = calls.open(file.c_str(), O_RDONLY | O_NOFOLLOW, 0);
    if (fd < 0) {
        Log::warning("cannot make the lock file " + file.string() + " (" + std::strerror(errno) +
                     "); another game on this folder would not be noticed");
        return DataFolderLock(-1);
    }
    // flock locks belong to the open file, so the lock goes with the last descriptor of the process.
    while (calls.flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved because close may change errno.
        const int reason = errno;
        calls.close(fd);
        // Only a lock held elsewhere refuses the claim; other failures are logged and the game
        // goes on without a lock.
        if (reason == EWOULDBLOCK) {
            error = "the data folder " + folder.string() + " is in use by another running game";
            return std::nullopt;
        }
        Log::warning("cannot lock " + file.string() + " (" + std::strerror(reason) +
                     "); another game on this folder would not be noticed");
        return DataFolderLock(-1);
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far must be closed first, or its descriptor would leak and keep the old
        // folder claimed.
        if (fd_ >= 0) FileCalls::current().close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) FileCalls::current().close(fd_);
}

}  // namespace engine
