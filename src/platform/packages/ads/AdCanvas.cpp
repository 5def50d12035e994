/*
 * Builds the plain UI that house ads are drawn with: a root object carrying a high-sorted canvas,
 * and a coloured panel with a centred caption filling it. A caller makes the root first and then
 * hangs the panel under its transform; behaviour such as clicks and timing is added by the caller.
 */
#include "platform/packages/ads/AdCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

constexpr int kAdSortingOrder = 30000;

// Anchors on the parent's corners with no extra size make the rectangle match the parent and
// follow its resizing.
void stretch(RectTransform& r) {
    r.setAnchors({0, 0}, {1, 1});
    r.setSizeDelta({0, 0});
    r.setAnchoredPosition({0, 0});
}

}  // namespace

GameObject* createAdCanvas(const std::string& name) {
    GameObject* root = GameObject::create(name);
    GameObject::dontDestroyOnLoad(root);
    root->addComponent<Canvas>()->sortingOrder = kAdSortingOrder;
    return root;
}

GameObject* addAdPanel(Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                       Color color, const Caption& label, int fontSize) {
    GameObject* panel = GameObject::create("Panel", parent);
    panel->addComponent<Image>()->color = color;
    RectTransform& r = RectTransform::of(*panel);
    r.setAnchors(anchorMin, anchorMax);
    r.setPivot(pivot);
    // The size adds to the anchored span: with both anchors on one point, {320, 50} is the panel's
    // full size; with anchors {0, 0} and {1, 1}, {0, 0} fills the parent.
    r.setSizeDelta(size);
    r.setAnchoredPosition({0, 0});

    GameObject* caption = GameObject::create("Label", &panel->transform());
    Text* text = caption->addComponent<Text>();
    texts::show(*text, label);
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::white();
    // The caption covers the whole panel, so it must let presses through to the panel's image.
    text->raycastTarget = false;
    stretch(RectTransform::of(*caption));
    return panel;
}

}  // namespace engine
