#include "platform/data/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string reason() {
    return std::strerror(errno);
}

// Writes all of `text` to `fd`; false with errno set on failure.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::error("cannot read " + file.string() + ": " + reason());
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::error("cannot read " + file.string() + ": " + reason());
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

bool writeTextFile(const std::filesystem::path& file, std::string_view text) {
    const std::string name = file.filename().string();
    if (name.empty() || name == "." || name == "..") {
        Log::error("cannot write " + file.string() + ": not a file name");
        return false;
    }
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string temp = (dir / ("." + name + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::error("cannot write " + file.string() + ": " + reason());
        return false;
    }
    const auto fail = [&](const std::string& what) {
        Log::error("cannot write " + file.string() + ": " + what);
        ::unlink(temp.c_str());
        return false;
    };
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        const std::string why = reason();
        ::close(fd);
        return fail(why);
    }
    if (::close(fd) != 0) return fail(reason());
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail(reason());
    if (!syncFolder(dir)) {
        // The new content is in place; only its survival of a power cut is in doubt.
        Log::error("cannot sync the folder of " + file.string() + ": " + reason());
    }
    return true;
}

bool fileIsMissing(const std::filesystem::path& file) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    return !exists && !ec;
}

}  // namespace engine
