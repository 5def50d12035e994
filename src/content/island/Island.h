#pragma once
#include "content/island/IslandLayout.h"

namespace engine {
class GameObject;
}

// Builds the island under `environment` from data/island/layout.json: one child "Island" holding
// an object per area with its trees, palms, rocks, animals and ground items, and hooks the tool
// hits on trees, palms and rocks into the character package. Leaves the rest of the scene alone.
void buildIsland(engine::GameObject& environment);
// As buildIsland, from a layout already read. Groups of an unknown kind or with an unknown item
// are logged and skipped.
void buildIsland(engine::GameObject& environment, const IslandLayout& layout);
