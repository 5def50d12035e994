/*
 * Reads and replaces text files whole. A write goes to a temporary file in the target's folder, is
 * synced and closed, and is then renamed over the target; this order keeps half-written content
 * out of a reader's view. Failures travel through errno, so its text is taken before a cleanup
 * call can change it.
 */
#include "platform/data/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/core/Log.h"
#include "platform/data/FileCalls.h"
#include "platform/data/FileOps.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string reason() {
    return std::strerror(errno);
}

// Makes a new file of its own beside `file` for writing; -1 with errno set when none could be made.
int makeTempFile(const fs::path& dir, const std::string& name, std::string& temp) {
    // The process id keeps processes apart and the atomic counter keeps calls within one apart:
    // process 42 writing a.txt first tries .a.txt.tmp-42-0.
    static std::atomic<unsigned> made{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = (dir / ("." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(made++)))
                   .string();
        const int fd = FileCalls::current().open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        // O_EXCL refuses a name that is taken, and the next number may be free; another error
        // would not go away with a new name, so it ends the loop.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
    std::string text;
    if (fileops::readStart(file, std::numeric_limits<size_t>::max(), text)) return text;
    if (errno != ENOENT) Log::error("cannot read " + file.string() + ": " + reason());
    return std::nullopt;
}

bool writeTextFile(const std::filesystem::path& file, std::string_view text) {
    const std::string name = file.filename().string();
    if (name.empty() || name == "." || name == "..") {
        Log::error("cannot write " + file.string() + ": not a file name");
        return false;
    }
    FileCalls& calls = FileCalls::current();
    const fs::path dir = fileops::folderOf(file);
    std::string temp;
    const int fd = makeTempFile(dir, name, temp);
    if (fd < 0) {
        Log::error("cannot write " + file.string() + ": " + reason());
        return false;
    }
    const auto fail = [&](const std::string& what) {
        Log::error("cannot write " + file.string() + ": " + what);
        fileops::removeFile(temp);
        return false;
    };
    struct stat old {};
    // Done before the rename, so a replaced file does not show up with 0600 for a moment.
    if (calls.stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) calls.fchmod(fd, old.st_mode & 07777);
    if (!fileops::writeAll(fd, text.data(), text.size()) || calls.fsync(fd) != 0) {
        // close may overwrite errno, so the reason is saved first.
        const std::string why = reason();
        calls.close(fd);
        return fail(why);
    }
    if (calls.close(fd) != 0) return fail(reason());
    if (!fileops::renameFile(temp, file, true)) return fail(reason());
    if (!fileops::syncFolder(dir)) {
        // The new content is in place; only its survival of a power cut is in doubt.
        Log::error("cannot sync the folder of " + file.string() + ": " + reason());
    }
    return true;
}

bool fileIsMissing(const std::filesystem::path& file) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    struct stat st {};
    return FileCalls::current().stat(file.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace engine
