#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Json.h"

// One cluster of like objects in an area: `count` of them spread over a disc of `radius` around
// the area's centre moved by (x, z).
struct IslandGroup {
    // "Tree", "Palm", "Stone", "Animal" or "Ground" (an item lying on the ground).
    std::string kind;
    // Object name; a tree is "Tree", a palm "Palm", a rock "Stone" (or "Hint", the rocks the map
    // points to), an animal its kind ("Rabbit", "Stag", "CROCODILE", "Wolf", "Bear"), a ground item
    // its item's name when empty.
    std::string name;
    // Ground items only: the object's tag ("Apple", "Fiber", "metal", ...), the item id and amount.
    std::string tag;
    int item = 0;
    int amount = 1;
    int count = 1;
    float radius = 5;
    float x = 0;
    float z = 0;
    // Shows each object on the minimap.
    bool marker = false;
    // Animals only: health, and the size of the body relative to a stag's.
    float health = 100;
    float size = 1;
};
ENGINE_JSON_FIELDS(IslandGroup, kind, name, tag, item, amount, count, radius, x, z, marker, health, size)

// A part of the island around the start point of the missions it serves.
struct IslandArea {
    std::string name;
    std::vector<int> missions;
    float x = 0;
    float y = 0;
    float z = 0;
    std::vector<IslandGroup> groups;
};
ENGINE_JSON_FIELDS(IslandArea, name, missions, x, y, z, groups)

struct IslandLayout {
    std::vector<IslandArea> areas;
};
ENGINE_JSON_FIELDS(IslandLayout, areas)

// Returns the layout read from data/island/layout.json; an empty layout (logged) when the file is
// missing or damaged.
IslandLayout loadIslandLayout();

// Returns the centre of the area that serves `mission` (the place for its start point), nullopt
// when no area lists it.
std::optional<engine::Vector3> islandMissionCentre(const IslandLayout& layout, int mission);

// Returns the position of object `index` of `count` in a disc of `radius` around `centre`: an even,
// fixed spread, the same on every build.
engine::Vector3 spreadPosition(engine::Vector3 centre, float radius, int index, int count);
