#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

namespace engine {

// Returns the whole text of `file` under Resources::dataRoot(), or nothing (with a log line) when
// it cannot be read.
std::optional<std::string> readDataFile(const std::filesystem::path& file);

// Makes the resource `path` a T read from the JSON data file `file` under Resources::dataRoot().
// A missing or damaged file gives a default T and an error log line.
template <class T>
void registerJsonResource(std::string path, std::filesystem::path file) {
    Resources::registerLoader<T>(path, [path, file] {
        auto resource = std::make_shared<T>();
        const auto text = readDataFile(file);
        if (!text) return resource;
        std::string error;
        if (!json::read(*text, *resource, &error)) {
            Log::error("Resources: \"" + path + "\" from " + file.generic_string() + " is damaged (" + error +
                       "); using an empty one");
        }
        return resource;
    });
}

}  // namespace engine
