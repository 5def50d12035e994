/*
 * Forwards file operations to the system through one replaceable object. Callers fetch it with
 * current(), so the object last given to use() receives the calls that follow. open, rename and
 * list add handling of their own, while the other operations pass straight through.
 */
#include "platform/data/FileCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Null stands for the system's calls. The pointer is not owned, so an installed object must stay
// alive while it is in use.
std::atomic<FileCalls*> inUse{nullptr};

bool exists(const char* path) {
    struct stat st {};
    // lstat sees a dangling link as present, and an error other than ENOENT counts as present too,
    // so in doubt the rename is refused.
    return ::lstat(path, &st) == 0 || errno != ENOENT;
}

}  // namespace

FileCalls& FileCalls::current() {
    static FileCalls system;
    FileCalls* calls = inUse.load();
    return calls ? *calls : system;
}

FileCalls* FileCalls::use(FileCalls* calls) {
    return inUse.exchange(calls);
}

int FileCalls::open(const char* path, int flags, mode_t mode) {
    int fd;
    // Never blocking: a named pipe in a file's place would hold open() until a writer came.
    do fd = ::open(path, flags | O_CLOEXEC | O_NONBLOCK, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t FileCalls::read(int fd, void* data, size_t size) {
    return ::read(fd, data, size);
}

ssize_t FileCalls::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileCalls::close(int fd) {
    return ::close(fd);
}

int FileCalls::flock(int fd, int operation) {
    return ::flock(fd, operation);
}

int FileCalls::lstat(const char* path, struct stat* out) {
    return ::lstat(path, out);
}

int FileCalls::stat(const char* path, struct stat* out) {
    return ::stat(path, out);
}

int FileCalls::mkdir(const char* path, mode_t mode) {
    return ::mkdir(path, mode);
}

int FileCalls::chmod(const char* path, mode_t mode) {
    return ::chmod(path, mode);
}

int FileCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileCalls::rename(const char* from, const char* to, bool replace) {
    if (replace) return ::rename(from, to);
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    // These two errors mean that the flag or the call is not supported; others, such as EEXIST,
    // are final.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // The file system cannot refuse to replace; check first instead.
    if (exists(to)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

int FileCalls::unlink(const char* path) {
    return ::unlink(path);
}

int FileCalls::list(const char* dir, std::vector<std::string>& names) {
    names.clear();
    DIR* folder = ::opendir(dir);
    if (!folder) return -1;
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
        // readdir returns null both at the end and on failure, and only errno tells them apart, so
        // it must be 0 before each call.
        errno = 0;
    }
    // Saved because closedir may overwrite it. After a failure, names may hold a partial list.
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error ? -1 : 0;
}

}  // namespace engine
