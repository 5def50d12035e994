#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Json.h"

// First sample record of the JSON data file.
class GameData {
public:
    std::string Name;
    std::vector<int32_t> lisl;
};
ENGINE_JSON_FIELDS(GameData, Name, lisl)
