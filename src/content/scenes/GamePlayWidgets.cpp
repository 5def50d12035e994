/*
 * Supplies the small building blocks of the in-game interface. The plain shapes, canvases and
 * labels pass straight through to ui_kit, while the buttons, gauges, sliders, dropdowns and
 * markers are put together here from those shapes plus engine components. Decorative layers have
 * raycastTarget switched off, so that touches reach the control beneath them.
 */
#include "content/scenes/GamePlayWidgets.h"

#include "content/scenes/GamePlayLayout.h"
#include "content/scenes/UiKit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace gameplay_ui {

GameObject* rect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                 Vector2 anchor) {
    return ui_kit::rect(name, parent, position, size, anchor);
}

GameObject* stretched(const std::string& name, GameObject* parent) {
    return ui_kit::stretched(name, parent);
}

// The reference size comes from the layout, so canvases made here from the same layout share one
// coordinate scale.
GameObject* canvas(const std::string& name, const GamePlayLayout& layout, int sortingOrder) {
    return ui_kit::canvas(name, {layout.referenceWidth, layout.referenceHeight}, sortingOrder);
}

engine::Image* paint(GameObject* object, Color color) {
    return ui_kit::paint(object, color);
}

engine::Text* label(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                    Vector2 position, Vector2 size) {
    return ui_kit::label(name, parent, text, fontSize, position, size);
}

// Builds a painted face with an optional centred caption and an optional click call. A null target
// leaves the click list empty, so the caller can add its own listeners.
engine::Button* button(const std::string& name, GameObject* parent, const std::string& caption,
                       Vector2 position, Vector2 size, engine::Component* target,
                       const std::string& operation, engine::OpArg arg) {
    GameObject* object = rect(name, parent, position, size);
    engine::Image* image = paint(object, Color{0.85f, 0.78f, 0.6f, 1});
    auto* b = object->addComponent<engine::Button>();
    b->targetGraphic = image;
    if (!caption.empty()) {
        // The child's name matters: the HUD's look finds "Text" under a button to hide the caption
        // when a picture replaces it.
        GameObject* text = stretched("Text", object);
        auto* t = text->addComponent<engine::Text>();
        t->text = caption;
        t->alignment = engine::TextAnchor::MiddleCenter;
        t->raycastTarget = false;
    }
    if (target) bind(b, target, operation, std::move(arg));
    return b;
}

// The call is stored by operation name and added to those already there, so binding twice makes
// one click run both.
void bind(engine::Button* button, engine::Component* target, const std::string& operation,
          engine::OpArg arg) {
    button->onClick.addCall(target, operation, std::move(arg));
}

// The listener keeps a Ref and tests it at click time, so a click does nothing when the object is
// null or has since been destroyed.
void hidesOnClick(engine::Button* button, GameObject* object) {
    button->onClick.addListener([target = engine::Ref<GameObject>(object)] {
        if (target) target->setActive(false);
    });
}

engine::Image* gauge(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, Color color,
                     engine::Image::FillMethod method) {
    engine::Image* image = paint(rect(name, parent, position, size), color);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = method;
    // The gauge starts full; owners lower it with a fraction from 0 to 1, so 0.25 shows a quarter
    // of the bar.
    image->setFillAmount(1);
    image->raycastTarget = false;
    return image;
}

engine::Slider* slider(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, float min,
                       float max, bool wholeNumbers) {
    GameObject* object = rect(name, parent, position, size);
    paint(object, Color{0.2f, 0.2f, 0.2f, 1});
    GameObject* fill = stretched("Fill", object);
    paint(fill, Color{0.9f, 0.7f, 0.2f, 1})->raycastTarget = false;
    auto* s = object->addComponent<engine::Slider>();
    s->fillRect = &engine::RectTransform::of(*fill);
    s->setWholeNumbers(wholeNumbers);
    s->setMinValue(min);
    s->setMaxValue(max);
    // The slider starts at its minimum, set silently once the range is known, so building it does
    // not report a change to listeners.
    s->setValueWithoutNotify(min);
    return s;
}

engine::Dropdown* dropdown(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                           const std::vector<std::string>& options) {
    GameObject* object = rect(name, parent, position, size);
    paint(object, Color{0.95f, 0.95f, 0.95f, 1});
    auto* d = object->addComponent<engine::Dropdown>();
    GameObject* caption = stretched("Label", object);
    auto* text = caption->addComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    d->captionText = text;
    d->addOptions(options);
    // Comes after the caption text and the options are in place, because it writes the selected
    // option into that caption.
    d->refreshShownValue();
    return d;
}

// Makes a coloured cover over the whole parent that starts hidden and lets touches through, so the
// control below still works while it shows.
GameObject* marker(const std::string& name, GameObject* parent, Color color) {
    GameObject* object = stretched(name, parent);
    paint(object, color)->raycastTarget = false;
    object->setActive(false);
    return object;
}

}  // namespace gameplay_ui
