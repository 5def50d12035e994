#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a UI rectangle (an image or a text). Raycasts find graphics whose
// raycastTarget is set. Adding one adds a RectTransform when the object has none.
class Graphic : public Component {
public:
    Graphic();

    Color color = Color::white();
    bool raycastTarget = true;
    std::string material;  // the material's name; empty is the default UI material

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this graphic's object, nullptr when none.
    Canvas* canvas() const;
};

}  // namespace engine
