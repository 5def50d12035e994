#include "platform/data/JsonResource.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> readDataFile(const std::filesystem::path& file) {
    const auto full = Resources::dataRoot() / file;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        Log::error("Resources: cannot open data file " + full.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::error("Resources: cannot read data file " + full.string());
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
