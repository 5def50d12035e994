#pragma once
#include <string>

namespace engine {
class GameObject;
}

// The console's one-line read-out of an object: "active=1" and, where the object has them,
// text=, fill=, value=, interactable=, color=#RRGGBBAA, sprite=.
std::string describeObject(engine::GameObject& object);

// A primary-button click on `object`, as a real click makes it; false with `error` when the
// object cannot receive it.
bool pressObject(engine::GameObject& object, std::string& error);
