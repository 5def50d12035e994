#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace stations_content {

// A canvas standing in the world over `parent` at `localPosition`: `size` canvas units, each a
// hundredth of a world unit, seen through the scene's main camera.
engine::GameObject* worldCanvas(const std::string& name, engine::GameObject& parent,
                                engine::Vector3 localPosition, engine::Vector2 size);

// A screen canvas carried by `parent`, scaled as the game's interface and drawn under it: what it
// holds keeps one size on the screen however far off `parent` is.
engine::GameObject* screenCanvasOn(const std::string& name, engine::GameObject& parent);

// Keeps `widget` (on a screen canvas) on the screen over `anchor`, `height` world units above it,
// and out of sight while that point lies behind the camera.
void keepOver(engine::GameObject& widget, engine::GameObject& anchor, float height);

}  // namespace stations_content
