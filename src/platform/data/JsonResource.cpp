/*
 * Joins `file` to the data root and reads it whole; an absolute `file` replaces the root
 * altogether.
 */
#include "platform/data/JsonResource.h"

#include "platform/data/TextFile.h"

namespace engine {

std::optional<std::string> readDataFile(const std::filesystem::path& file) {
    const auto full = Resources::dataRoot() / file;
    auto text = readTextFile(full);
    if (!text) Log::error("Resources: cannot read data file " + full.string());
    return text;
}

}  // namespace engine
