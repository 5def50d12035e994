/*
 * Sets files aside under time-stamped names, either by copying a file or by renaming it together
 * with its companions. Both ways ask asideSuffix for a suffix that is free for the names they
 * need, then rename without replacing. A name taken between the look and the rename shows up as
 * EEXIST and leads to another try, three at most. After the last rename the folder is synced, so
 * that the new names reach the disk.
 */
#include "platform/data/DamagedFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/core/Log.h"
#include "platform/data/FileOps.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 15 characters plus the terminator, well within the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool companionsFree(const fs::path& base, const std::vector<std::string>& suffixes) {
    for (const std::string& suffix : suffixes)
        if (fileops::mayExist(base.string() + suffix)) return false;
    return true;
}

}  // namespace

std::string asideSuffix(const std::filesystem::path& file, const std::vector<std::string>& labels,
                        const std::vector<std::string>& companionSuffixes) {
    const std::string stamp = timeStamp();
    // The first attempt uses the bare stamp, the second adds "-2" and the last "-999". After that
    // the empty result tells the callers to give up.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string suffix = attempt == 1 ? stamp : stamp + "-" + std::to_string(attempt);
        bool free = true;
        for (const std::string& label : labels) {
            const fs::path target = file.string() + "." + label + "-" + suffix;
            // Once one name is taken, `free` stays false and the remaining names are not looked
            // up. A name whose lookup fails counts as taken.
            free = free && !fileops::mayExist(target) && companionsFree(target, companionSuffixes);
        }
        if (free) return suffix;
    }
    return {};
}

std::optional<std::filesystem::path> keepCopyAside(const std::filesystem::path& file,
                                                   const std::string& label) {
    for (int tries = 0; tries < 3; ++tries) {
        // "copying" is checked along with the label because the partial and the finished copy
        // share one suffix.
        const std::string suffix = asideSuffix(file, {label, "copying"}, {});
        if (suffix.empty()) break;
        // Copied whole under a name that says it is unfinished, then given its name.
        const fs::path partial = file.string() + ".copying-" + suffix;
        const fs::path target = file.string() + "." + label + "-" + suffix;
        if (fileops::copyFile(file, partial) && fileops::renameFile(partial, target, false)) {
            fileops::syncFolder(fileops::folderOf(file));
            return target;
        }
        // errno is saved before removeFile, whose own call may change it, because it decides
        // between another try and giving up.
        const int error = errno;
        fileops::removeFile(partial);
        if (error == EEXIST) continue;
        Log::error("cannot keep a copy of " + file.string() + ": " + std::strerror(error));
        return std::nullopt;
    }
    Log::error("cannot keep a copy of " + file.string() + ": no free name");
    return std::nullopt;
}

std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file,
                                                          const std::vector<std::string>& companionSuffixes) {
    for (int tries = 0; tries < 3; ++tries) {
        const std::string suffix = asideSuffix(file, {"damaged"}, companionSuffixes);
        if (suffix.empty()) break;
        const fs::path target = file.string() + ".damaged-" + suffix;
        if (!fileops::renameFile(file, target, false)) {
            // The target appeared after asideSuffix looked, so a new suffix is sought; nothing has
            // been moved yet.
            if (errno == EEXIST) continue;
            Log::error("cannot move the damaged file " + file.string() + " aside: " + std::strerror(errno));
            return std::nullopt;
        }
        // A companion left behind would be paired with the next file of that name: all move or none.
        std::vector<std::pair<fs::path, fs::path>> moved{{file, target}};
        for (const std::string& suffix : companionSuffixes) {
            const fs::path companion = file.string() + suffix;
            // A companion that is missing is skipped, but one that cannot be examined is still
            // tried, so that it is not silently left behind.
            if (!fileops::mayExist(companion)) continue;
            const fs::path companionTarget = target.string() + suffix;
            if (fileops::renameFile(companion, companionTarget, false)) {
                moved.emplace_back(companion, companionTarget);
                continue;
            }
            Log::error("cannot move " + companion.string() + " aside: " + std::strerror(errno));
            // Undone in reverse order: `file`, the first entry, gets its old name back last. A
            // name taken in the meantime is not overwritten.
            for (auto it = moved.rbegin(); it != moved.rend(); ++it)
                fileops::renameFile(it->second, it->first, false);
            return std::nullopt;
        }
        fileops::syncFolder(fileops::folderOf(file));
        return target;
    }
    Log::error("cannot move the damaged file " + file.string() + " aside: no free name");
    return std::nullopt;
}

}  // namespace engine
