#pragma once
#include <vector>

#include "items/Blueprint.h"
#include "platform/data/Json.h"

// The recipes of the inventory's craft grid ("BlueprintDatabase").
class BlueprintDatabase {
public:
    std::vector<Blueprint> blueprints;
};
ENGINE_JSON_FIELDS(BlueprintDatabase, blueprints)
