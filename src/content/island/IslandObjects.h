#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class Item;

// The things the island is made of, each a ready scene object under `parent` at `position`.
namespace island {

// A tree: tagged "Wood", a mesh collider, a kinematic body that falls once felled, `TreeCut`.
engine::GameObject* makeTree(engine::GameObject* parent, engine::Vector3 position);
// A coconut palm: tagged "Coconut", a mesh collider, a kinematic body, `CoconutCut`.
engine::GameObject* makePalm(engine::GameObject* parent, engine::Vector3 position);
// A rock: tagged "Stone", a mesh collider, `StoneCut`; named `name` ("Stone", or "Hint" for the
// rocks the map points to); `marker` puts it on the minimap.
engine::GameObject* makeRock(engine::GameObject* parent, engine::Vector3 position, const std::string& name,
                             bool marker);
// An animal named `kind` ("Rabbit", "Stag", ...) with a body collider of relative `size`.
engine::GameObject* makeAnimal(engine::GameObject* parent, engine::Vector3 position, const std::string& kind,
                               float health, float size);
// A ground item holding `item`, tagged `tag`, named after the item; `marker` puts it on the
// minimap.
engine::GameObject* makeGroundItem(engine::GameObject* parent, engine::Vector3 position,
                                   std::shared_ptr<Item> item, const std::string& tag, bool marker);

}  // namespace island
