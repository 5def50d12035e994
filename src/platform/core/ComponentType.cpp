/*
 * Keeps a locked, process-wide table from component type names to the classes that registered
 * them. Registration adds a class under its name and logs an error when another class is already
 * there; the clash report later reads the same table.
 */
#include "platform/core/ComponentType.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "platform/core/Log.h"

namespace engine {

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, std::vector<std::type_index>, std::less<>> classes;  // by name
    std::vector<std::string> clashes;                                          // names, order met
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

std::string_view registerComponentTypeName(std::string_view name, const std::type_info& type) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    auto it = r.classes.find(name);
    if (it == r.classes.end())
        it = r.classes.emplace(std::string(name), std::vector<std::type_index>{}).first;
    std::vector<std::type_index>& classes = it->second;
    // The same class may register again under its name; that is no clash.
    for (const std::type_index& known : classes)
        if (known == type) return name;
    classes.emplace_back(type);
    // Exactly the second class records the name, so a third one is logged but does not list the
    // name twice.
    if (classes.size() == 2) r.clashes.push_back(it->first);
    if (classes.size() > 1)
        Log::error("component type name '" + it->first + "' is registered by " +
                   readableTypeName(classes[0].name()) + " and again by " + readableTypeName(type));
    // The caller's own view goes back, not the table's copy, so the text behind it must outlive
    // its users.
    return name;
}

std::vector<std::string> componentTypeNameClashes() {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    std::vector<std::string> lines;
    for (const std::string& name : r.clashes) {
        std::string line = name + ":";
        const std::vector<std::type_index>& classes = r.classes.find(name)->second;
        for (size_t i = 0; i < classes.size(); ++i)
            line += (i ? ", " : " ") + readableTypeName(classes[i].name());
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace engine
