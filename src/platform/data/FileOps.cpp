/*
 * Builds whole file operations, such as full reads and writes, synced copies and type checks, out
 * of single system calls. The calls go through calls(), which looks up the object in use each
 * time, so a replacement takes effect at once. Callers read errno after a failure, so clean-up
 * steps save and restore it. Syncing a file covers its contents; after creating or renaming one,
 * syncFolder on its folder is what makes the name durable.
 */
#include "platform/data/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/data/FileCalls.h"

namespace engine::fileops {
namespace {

namespace fs = std::filesystem;

FileCalls& calls() {
    return FileCalls::current();
}

// Closes `fd`, keeping the errno of an earlier failure.
void closeKeepingErrno(int fd) {
    const int error = errno;
    calls().close(fd);
    errno = error;
}

// Reads up to `size` bytes, fewer only at the end of the file; returns the count or -1.
ssize_t readFull(int fd, char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = calls().read(fd, data + done, size - done);
        // A signal may interrupt a read before data came; that is no failure, so the same span is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool syncPath(const fs::path& path, int flags) {
    const int fd = calls().open(path.c_str(), flags, 0);
    if (fd < 0) return false;
    if (calls().fsync(fd) != 0) {
        closeKeepingErrno(fd);
        return false;
    }
    return calls().close(fd) == 0;
}

}  // namespace

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = calls().write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            // A write that takes nothing sets no errno and could repeat forever, so it is reported
            // as a full disk.
            errno = ENOSPC;
            return false;
        }
        // Continues after a short write: if 4 of 10 bytes went out, the next call gets the
        // remaining 6.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

Kind kindOf(const fs::path& path, off_t* size) {
    struct stat st {};
    if (calls().lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Kind::Missing : Kind::Unknown;
    if (!S_ISREG(st.st_mode)) return Kind::Other;
    // size stays untouched unless the path is a plain file, so check the returned kind before
    // using it.
    if (size) *size = st.st_size;
    return Kind::File;
}

std::optional<std::string> notAFile(const fs::path& path) {
    struct stat st {};
    if (calls().stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    return "something other than a file";
}

bool mayExist(const fs::path& path) {
    // Unknown counts as possibly there, so a failed lookup is not taken for a free name.
    return kindOf(path) != Kind::Missing;
}

bool readStart(const fs::path& path, size_t limit, std::string& out) {
    out.clear();
    const int fd = calls().open(path.c_str(), O_RDONLY, 0);
    if (fd < 0) return false;
    constexpr size_t kChunk = 1 << 16;
    // Grows chunk by chunk, so memory follows the file's length rather than a large limit. With
    // limit 100000 and a file of 70000 bytes, the first round reads 65536, the second asks for
    // 34464 and gets 4464, and that short count ends the loop.
    while (out.size() < limit) {
        const size_t at = out.size();
        const size_t want = std::min(kChunk, limit - at);
        out.resize(at + want);
        const ssize_t n = readFull(fd, out.data() + at, want);
        if (n < 0) {
            closeKeepingErrno(fd);
            out.clear();
            return false;
        }
        out.resize(at + static_cast<size_t>(n));
        if (static_cast<size_t>(n) < want) break;
    }
    calls().close(fd);
    return true;
}

bool copyFile(const fs::path& from, const fs::path& to) {
    const int in = calls().open(from.c_str(), O_RDONLY, 0);
    if (in < 0) return false;
    // O_EXCL makes this fail when the target exists, and returning here skips the unlink below,
    // which would otherwise delete a file this call did not make.
    const int out = calls().open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (out < 0) {
        closeKeepingErrno(in);
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    // Ends when 0 bytes are read. A result of -1 makes ok false before the cast could turn it into
    // a huge size.
    for (ssize_t n; ok && (n = readFull(in, buffer, sizeof buffer)) != 0;)
        ok = n > 0 && writeAll(out, buffer, static_cast<size_t>(n));
    // Write errors may show up only at fsync or close, so a failure of either on the new file
    // fails the copy.
    ok = ok && calls().fsync(out) == 0;
    closeKeepingErrno(in);
    if (!ok) {
        closeKeepingErrno(out);
    } else if (calls().close(out) != 0) {
        ok = false;
    }
    if (!ok) {
        const int error = errno;
        calls().unlink(to.c_str());
        errno = error;
    }
    return ok;
}

bool syncFile(const fs::path& path) {
    return syncPath(path, O_RDONLY);
}

bool syncFolder(const fs::path& dir) {
    return syncPath(dir, O_RDONLY | O_DIRECTORY);
}

bool renameFile(const fs::path& from, const fs::path& to, bool replace) {
    return calls().rename(from.c_str(), to.c_str(), replace) == 0;
}

bool removeFile(const fs::path& path) {
    return calls().unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool listFolder(const fs::path& dir, std::vector<std::string>& names) {
    return calls().list(dir.c_str(), names) == 0;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace engine::fileops
