#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The building blocks every scene's interface is made of. Positions are anchored positions in
// canvas units of the canvas's reference resolution.
namespace ui_kit {

// A UI object under `parent`, `size` big, its centre at `position` from the anchor.
engine::GameObject* rect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                         engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f});
// A UI object under `parent` that covers all of it.
engine::GameObject* stretched(const std::string& name, engine::GameObject* parent);
// A root screen-space canvas scaled from `referenceResolution`, drawn at `sortingOrder`.
engine::GameObject* canvas(const std::string& name, engine::Vector2 referenceResolution,
                           int sortingOrder = 0);
// A coloured rectangle (an Image without a sprite) on `object`.
engine::Image* paint(engine::GameObject* object, engine::Color color);
// A centred text on a new object under `parent`; it does not catch the pointer.
engine::Text* label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    int fontSize, engine::Vector2 position, engine::Vector2 size);

}  // namespace ui_kit
