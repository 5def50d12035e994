#pragma once
#include <string>

namespace engine {
class GameObject;
}

// The items' models by the paths the item database gives them ("Models/Meat"): the model an item
// shows where it lies on the ground.
namespace models {

// The model a database path names ("Models/Meat" -> "Meat"); "" for a path outside "Models/".
std::string itemModelName(const std::string& path);

// Gives `object` the model of the item database path `path`, drawn only near the camera; false
// when the path names no model.
bool dressAsItem(engine::GameObject& object, const std::string& path);

// Registers every "Models/NAME" that has a model as a template whose root wears that model; a
// NAME without one loads as nothing (logged by the resources).
void registerItemModels();

}  // namespace models
