#include "content/scenes/UiKit.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace ui_kit {

GameObject* rect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                 Vector2 anchor) {
    GameObject* object = GameObject::create(name, parent ? &parent->transform() : nullptr);
    engine::RectTransform& r = engine::RectTransform::of(*object);
    r.setAnchors(anchor, anchor);
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    return object;
}

GameObject* stretched(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::create(name, parent ? &parent->transform() : nullptr);
    engine::RectTransform& r = engine::RectTransform::of(*object);
    r.setAnchors({0, 0}, {1, 1});
    r.setSizeDelta({0, 0});
    r.setAnchoredPosition({0, 0});
    return object;
}

GameObject* canvas(const std::string& name, Vector2 referenceResolution, int sortingOrder) {
    GameObject* root = GameObject::create(name);
    auto* c = root->addComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    auto* scaler = root->addComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = 0.5f;
    return root;
}

engine::Image* paint(GameObject* object, Color color) {
    auto* image = object->addComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* label(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                    Vector2 position, Vector2 size) {
    GameObject* object = rect(name, parent, position, size);
    auto* t = object->addComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

}  // namespace ui_kit
