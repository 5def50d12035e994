#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

// A panel to make from the inventory template ("Prefabs/Panel - Inventory"): its name and tag, its
// place on the canvas and its grid of `width` × `height` slots. A panel of the plain kind (the
// backpacks, the storage box) keeps the template's frame and settings; one that `setUp` gives
// another kind (hotbar, equipment, craft grid) takes that kind's settings, and its frame is fitted
// around the grid.
struct TemplatePanel {
    std::string name, tag;
    engine::Vector2 at;
    int width = 5, height = 5;
};

// Makes the `wanted` panel under `canvas`: tagged "MainInventory", it is the player's main
// inventory. `setUp` (when given) adds the panel's own kind before the grid is made. Returns
// nullptr, logged, when the template is missing.
engine::GameObject* makeTemplatePanel(engine::GameObject& canvas, const TemplatePanel& wanted,
                                      const std::function<void(engine::GameObject&)>& setUp = {});
