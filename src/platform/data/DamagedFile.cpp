#include "platform/data/DamagedFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Renames `from` to `to` unless `to` exists; errno tells why on false.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse to replace; check first instead.
    if (pathExists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool companionsFree(const fs::path& base, const std::vector<std::string>& suffixes) {
    for (const std::string& suffix : suffixes)
        if (pathExists(base.string() + suffix)) return false;
    return true;
}

// Copies `from` to `to` (a real copy: SQLite rewrites some of its files in place) and syncs it;
// never replaces `to`.
bool copyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::copy_file(from, to, fs::copy_options::none, ec)) {
        errno = ec ? ec.value() : EIO;
        return false;
    }
    const int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> keepCopyAside(const std::filesystem::path& file,
                                                   const std::vector<std::string>& companionSuffixes,
                                                   const std::string& label) {
    const std::string stem = file.string() + "." + label + "-" + timeStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path target =
            attempt == 1 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(attempt));
        if (pathExists(target) || !companionsFree(target, companionSuffixes)) continue;
        if (!copyFile(file, target)) {
            if (errno == EEXIST) continue;
            Log::error("cannot keep a copy of " + file.string() + ": " + std::strerror(errno));
            return std::nullopt;
        }
        for (const std::string& suffix : companionSuffixes) {
            const fs::path companion = file.string() + suffix;
            if (!pathExists(companion)) continue;
            if (!copyFile(companion, target.string() + suffix)) {
                Log::error("cannot keep a copy of " + companion.string() + ": " + std::strerror(errno));
                std::error_code ec;
                for (const std::string& done : companionSuffixes) fs::remove(target.string() + done, ec);
                fs::remove(target, ec);
                return std::nullopt;
            }
        }
        return target;
    }
    Log::error("cannot keep a copy of " + file.string() + ": no free name");
    return std::nullopt;
}

std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file,
                                                          const std::vector<std::string>& companionSuffixes) {
    const std::string stem = file.string() + ".damaged-" + timeStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path target =
            attempt == 1 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(attempt));
        if (!companionsFree(target, companionSuffixes)) continue;
        if (!renameNoReplace(file, target)) {
            if (errno == EEXIST) continue;
            Log::error("cannot move the damaged file " + file.string() + " aside: " + std::strerror(errno));
            return std::nullopt;
        }
        // A companion left behind would be paired with the next file of that name: all move or none.
        std::vector<std::pair<fs::path, fs::path>> moved{{file, target}};
        for (const std::string& suffix : companionSuffixes) {
            const fs::path companion = file.string() + suffix;
            if (!pathExists(companion)) continue;
            const fs::path companionTarget = target.string() + suffix;
            if (renameNoReplace(companion, companionTarget)) {
                moved.emplace_back(companion, companionTarget);
                continue;
            }
            Log::error("cannot move " + companion.string() + " aside: " + std::strerror(errno));
            for (auto it = moved.rbegin(); it != moved.rend(); ++it)
                ::rename(it->second.c_str(), it->first.c_str());
            return std::nullopt;
        }
        return target;
    }
    Log::error("cannot move the damaged file " + file.string() + " aside: no free name");
    return std::nullopt;
}

}  // namespace engine
