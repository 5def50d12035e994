#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
struct Mesh;
}  // namespace engine

// The island's low-poly models, built in code from flat-shaded shapes in the game's palette. Each
// mesh is made once and shared by every object that looks alike.
namespace models {

// The colour of an sRGB value written 0xRRGGBB, opaque.
engine::Color hex(uint32_t rgb);

// The mesh named `name` ("Tree", "Palm", "Rock", "Campfire", "Apple", ...), nullptr for a name
// without a model.
std::shared_ptr<const engine::Mesh> mesh(const std::string& name);

// Gives `object` the look of `name` (a MeshRenderer with the shared mesh); false when there is no
// such model.
bool dress(engine::GameObject& object, const std::string& name);

// An animal's body with legs that swing as it walks (the walk cycle follows its AnimalMotion).
void dressAnimal(engine::GameObject& animal, const std::string& kind, float size);

// Gives the game scene's structures, end points and intro boat their looks.
void dressGamePlayScene(engine::GameObject* missions, engine::GameObject* structures);

}  // namespace models
