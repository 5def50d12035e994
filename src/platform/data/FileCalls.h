#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// The system calls that the preference store, the text files, the data folder and its lock make on files
// outside SQLite, in one place, so that a test can stand in for the disk and fail any of them. Each call
// behaves as the system call of the same name: a failure returns -1 with errno set.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    // The calls in use: the system's, unless a test has put its own in place.
    static FileCalls& current();
    // Puts `calls` in use (nullptr: the system's again); returns the ones it replaces.
    static FileCalls* use(FileCalls* calls);

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* data, size_t size);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int flock(int fd, int operation);
    virtual int lstat(const char* path, struct stat* out);
    virtual int stat(const char* path, struct stat* out);
    virtual int mkdir(const char* path, mode_t mode);
    virtual int chmod(const char* path, mode_t mode);
    virtual int fchmod(int fd, mode_t mode);
    // Renames `from` to `to`; with `replace` false fails with EEXIST when `to` exists.
    virtual int rename(const char* from, const char* to, bool replace);
    virtual int unlink(const char* path);
    // Sets `names` to the names in folder `dir` ("." and ".." left out).
    virtual int list(const char* dir, std::vector<std::string>& names);
};

}  // namespace engine
