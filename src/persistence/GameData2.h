#pragma once
#include <string>

#include "platform/data/Json.h"

// Second sample record of the JSON data file.
class GameData2 {
public:
    std::string FatherName;
};
ENGINE_JSON_FIELDS(GameData2, FatherName)
