#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A template of objects: instantiating builds a fresh copy of its tree.
struct Prefab {
    std::string name;                             // e.g. "Item"; instances are named name + "(Clone)"
    std::function<void(GameObject& root)> build;  // adds the root's components and children
};

// Builds an instance under `parent` (or as a root of the scene being built / active scene) and
// returns its root, named after the template with "(Clone)" appended.
GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
