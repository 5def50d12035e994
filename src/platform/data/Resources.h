#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

// Built-in resources by path ("ItemDatabase", "Icons/Wood", "Hints/Apple", ...). Each path is
// produced once by its registered loader and shared from then on.
class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>()>;
    template <class T>
    using PrefixLoader = std::function<std::shared_ptr<T>(const std::string& path)>;

    // Returns the shared instance for `path`, the same one on every call until clearCache();
    // nullptr, with a log line, for an unknown path, a loader that yields nothing, or a resource
    // of another type.
    template <class T>
    static std::shared_ptr<T> load(const std::string& path) {
        return std::static_pointer_cast<T>(loadErased(path, typeid(T)));
    }

    // Makes `loader` produce the resource at exactly `path`. Replaces an earlier loader for that
    // path; an instance already loaded stays until clearCache().
    template <class T>
    static void registerLoader(std::string path, Loader<T> loader) {
        registerErased(std::move(path), typeid(T), false,
                       [loader = std::move(loader)](const std::string&) -> std::shared_ptr<void> {
                           return loader ? loader() : nullptr;
                       });
    }

    // Makes `loader` produce every path that starts with `prefix` and has no exact loader; the
    // longest matching prefix wins. The loader gets the full path.
    template <class T>
    static void registerPrefixLoader(std::string prefix, PrefixLoader<T> loader) {
        registerErased(std::move(prefix), typeid(T), true,
                       [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> {
                           return loader ? loader(path) : nullptr;
                       });
    }

    // True when a loader (exact or prefix) exists for `path`; loads nothing.
    static bool exists(const std::string& path);

    // Forgets every loaded instance (loaders stay registered), so the next load builds anew.
    static void clearCache();

    // The project's data/ folder: $CASTAWAY_DATA_ROOT when set, else the folder the build names.
    static std::filesystem::path dataRoot();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string& path)>;
    static std::shared_ptr<void> loadErased(const std::string& path, const std::type_info& type);
    static void registerErased(std::string path, std::type_index type, bool prefix, ErasedLoader loader);
};

}  // namespace engine
