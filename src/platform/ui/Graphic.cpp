/*
 * Ties a graphic to its layout rectangle and canvas, looking both up through the owning object on
 * each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() {
    // Skipped for a graphic without an object; rectTransform() adds a missing rectangle on demand.
    if (gameObject()) RectTransform::of(*gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(*gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject()->getComponentInParent<Canvas>();
}

void Image::setNativeSize() {
    if (!sprite) return;
    rectTransform().setSizeDelta({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

}  // namespace engine
