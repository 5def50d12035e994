/*
 * Works out the per-user data folder and creates it on demand. A folder given to set() wins;
 * otherwise path() reads the environment anew on each call, so nothing is cached. One mutex guards
 * the chosen folder, and path() holds it while resolving and creating. The helpers therefore rely
 * on the caller's lock and must not take it themselves.
 */
#include "platform/data/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/FileCalls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A static inside a function is built on first use, so the folder can be set or asked for even
// while other files' globals are still being initialized.
std::mutex& folderMutex() {
    static std::mutex m;
    return m;
}

std::optional<fs::path>& chosenFolder() {
    static std::optional<fs::path> folder;
    return folder;
}

// An empty variable counts as unset, so that it cannot yield an empty path.
const char* envValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Tries HOME, then the password database, then a temporary folder. The user id in the last name
// keeps users apart: user 1000 gets a name ending in "-1000".
fs::path homeFolder() {
    if (const char* home = envValue("HOME")) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    fs::path fallback = fs::temp_directory_path() / ("castaway-home-" + std::to_string(getuid()));
    Log::warning("no home folder is known; keeping game data under " + fallback.string());
    return fallback;
}

fs::path resolveFolder() {
    if (const auto& chosen = chosenFolder()) return *chosen;
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (const char* xdg = envValue("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "castaway";
    return homeFolder() / ".local" / "share" / "castaway";
}

// Creates every missing folder on the way to `dir` with mode 0700.
void createFolders(const fs::path& dir) {
    FileCalls& calls = FileCalls::current();
    fs::path partial;
    // For "/a/b" `partial` becomes "/", "/a" and "/a/b" in turn; the root is skipped because there
    // is nothing to create.
    for (const fs::path& part : dir) {
        partial /= part;
        if (partial.empty() || part == partial.root_path()) continue;
        struct stat st {};
        // stat follows links, so a link to a folder is accepted as a folder.
        if (calls.stat(partial.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                Log::error("cannot create the data folder " + dir.string() + ": " + partial.string() +
                           " is not a folder");
                return;
            }
            continue;
        }
        // EEXIST is tolerated because another process may create the folder between the stat and
        // the mkdir.
        if (calls.mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            Log::error("cannot create the data folder " + dir.string() + ": " + std::strerror(errno));
            return;
        }
        // The umask may have taken bits away that the owner needs.
        if (calls.chmod(partial.c_str(), 0700) != 0)
            Log::warning("cannot give " + partial.string() + " to its owner only: " + std::strerror(errno));
    }
}

}  // namespace

void DataFolder::set(std::filesystem::path dir) {
    std::lock_guard lock(folderMutex());
    chosenFolder() = std::move(dir);
}

std::filesystem::path DataFolder::path() {
    std::lock_guard lock(folderMutex());
    fs::path dir = resolveFolder();
    createFolders(dir);
    return dir;
}

void DataFolder::reset() {
    std::lock_guard lock(folderMutex());
    chosenFolder().reset();
}

}  // namespace engine
