#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/data/Json.h"
#include "platform/data/Resources.h"

namespace engine {

// A reference to a built-in resource by its path ("Icons/Wood"); an empty path is no reference.
// Its JSON form is {"path":"Icons/Wood"}, and {"path":""} when absent.
struct AssetRef {
    std::string path;

    AssetRef() = default;
    AssetRef(std::string resourcePath) : path(std::move(resourcePath)) {}
    AssetRef(const char* resourcePath) : path(resourcePath ? resourcePath : "") {}

    bool empty() const { return path.empty(); }
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AssetRef&) const = default;

    // Returns the referenced resource (see Resources::load), or nullptr without a log line when absent.
    template <class T>
    std::shared_ptr<T> load() const {
        return path.empty() ? nullptr : Resources::load<T>(path);
    }
};

}  // namespace engine

namespace engine::json {

// Reads {"path":"..."}, a bare path text, or null (absent).
template <>
struct Converter<AssetRef> {
    static void write(Value& out, const AssetRef& ref) {
        out = Value::object();
        out["path"] = ref.path;
    }
    static bool read(const Value& in, AssetRef& ref) {
        if (in.is_null()) {
            ref.path.clear();
            return true;
        }
        if (in.is_string()) {
            ref.path = in.get<std::string>();
            return true;
        }
        if (!in.is_object()) return false;
        const auto it = in.find("path");
        if (it == in.end() || it->is_null()) {
            ref.path.clear();
        } else if (it->is_string()) {
            ref.path = it->get<std::string>();
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace engine::json
