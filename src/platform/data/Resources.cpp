/*
 * Keeps loaders and the instances they made in one registry, with each type erased to
 * shared_ptr<void> and its type_index stored beside it. A load tries the cache, then an exact
 * loader, then the longest matching prefix. Only a non-null result is cached, so a failed load
 * runs its loader again next time. The type checks are what make the static cast in load<T>()
 * valid.
 */
#include "platform/data/Resources.h"

#include <cstdlib>
#include <exception>
#include <map>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace engine {
namespace {

// `type` is the T given at registration; a request must name that same T, since a base class does
// not match.
struct Registered {
    std::type_index type;
    std::function<std::shared_ptr<void>(const std::string&)> loader;
};

struct Loaded {
    std::type_index type;
    std::shared_ptr<void> instance;
};

struct Registry {
    std::unordered_map<std::string, Registered> exact;
    std::map<std::string, Registered> prefixes;
    // Keyed by full path, so one prefix loader can fill many entries.
    std::unordered_map<std::string, Loaded> cache;
};

// Built on first use, so loaders can be registered during static initialisation.
Registry& registry() {
    static Registry instance;
    return instance;
}

std::string typeName(std::type_index type) {
    return readableTypeName(type.name());
}

const Registered* findLoader(const Registry& reg, const std::string& path) {
    if (const auto it = reg.exact.find(path); it != reg.exact.end()) return &it->second;
    const Registered* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, entry] : reg.prefixes) {
        // For "Icons/WoodAxe", the prefix "Icons/Wood" (10 characters) beats "Icons/" (6). Testing
        // `!best` lets an empty prefix match too, as its length 0 is not above the initial 0.
        if (path.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
            best = &entry;
            bestLength = prefix.size();
        }
    }
    return best;
}

}  // namespace

std::shared_ptr<void> Resources::loadErased(const std::string& path, const std::type_info& type) {
    Registry& reg = registry();
    const std::type_index wanted(type);
    if (const auto it = reg.cache.find(path); it != reg.cache.end()) {
        if (it->second.type == wanted) return it->second.instance;
        Log::error("Resources: \"" + path + "\" is a " + typeName(it->second.type) + ", not a " +
                   typeName(wanted));
        return nullptr;
    }
    const Registered* found = findLoader(reg, path);
    if (!found) {
        Log::error("Resources: no resource \"" + path + "\"");
        return nullptr;
    }
    if (found->type != wanted) {
        Log::error("Resources: \"" + path + "\" is a " + typeName(found->type) + ", not a " +
                   typeName(wanted));
        return nullptr;
    }
    // Copied, so a loader that registers or loads other resources cannot pull it from under us.
    const auto loader = found->loader;
    std::shared_ptr<void> instance;
    try {
        instance = loader(path);
    } catch (const std::exception& e) {
        Log::error("Resources: loading \"" + path + "\" failed: " + e.what());
        return nullptr;
    } catch (...) {
        Log::error("Resources: loading \"" + path + "\" failed");
        return nullptr;
    }
    if (!instance) {
        Log::error("Resources: the loader of \"" + path + "\" produced nothing");
        return nullptr;
    }
    // A loader that loaded this same path itself already cached it; keep that one.
    const auto [it, inserted] = reg.cache.try_emplace(path, Loaded{wanted, std::move(instance)});
    // The loader may have registered and loaded this path as another type meanwhile, so the kept
    // entry is checked again.
    if (it->second.type != wanted) return nullptr;
    return it->second.instance;
}

void Resources::registerErased(std::string path, std::type_index type, bool prefix, ErasedLoader loader) {
    auto& table = registry();
    Registered entry{type, std::move(loader)};
    // The tables are separate: the same text can be both an exact path and a prefix, and neither
    // replaces the other.
    if (prefix) {
        table.prefixes.insert_or_assign(std::move(path), std::move(entry));
    } else {
        table.exact.insert_or_assign(std::move(path), std::move(entry));
    }
}

bool Resources::exists(const std::string& path) {
    return findLoader(registry(), path) != nullptr;
}

// Instances that callers still hold live on; a later load gives a different object.
void Resources::clearCache() {
    registry().cache.clear();
}

// Tries the environment variable (an empty one counts as unset), the installed layout, then the
// build's folder or a "data" folder relative to the working directory.
std::filesystem::path Resources::dataRoot() {
    if (const char* root = std::getenv("CASTAWAY_DATA_ROOT"); root && *root) return root;
    // An installed game keeps its data in share/castaway beside the bin folder of its executable.
    std::error_code ec;
    // With `ec`, a missing link is no exception and the search goes on. An executable
    // /opt/game/bin/play leads to /opt/game/share/castaway, taken only when that holds an "items"
    // folder.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.parent_path().filename() == "bin") {
        std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "castaway";
        if (std::filesystem::is_directory(installed / "items", ec)) return installed;
    }
#ifdef CASTAWAY_DATA_DIR
    return CASTAWAY_DATA_DIR;
#else
    return "data";
#endif
}

}  // namespace engine
