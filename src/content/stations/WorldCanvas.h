#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace stations_content {

// A canvas standing in the world over `parent` at `localPosition`: `size` canvas units, each a
// hundredth of a world unit, seen through the scene's main camera.
engine::GameObject* worldCanvas(const std::string& name, engine::GameObject& parent,
                                engine::Vector3 localPosition, engine::Vector2 size);

}  // namespace stations_content
