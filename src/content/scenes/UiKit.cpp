/*
 * Assembles interface widgets from plain objects and components. rect and stretched create the
 * object and its placement, paint gives it a face, and the larger builders add a control and its
 * child text or fill on top. Several builders come in two forms, one sized by the caller and one
 * by the front-end layout; they differ in colours and in which parts they connect, so a change to
 * one does not reach the other. New objects belong to the parent passed in, and the returned
 * pointer is for further set-up by the caller.
 */
#include "content/scenes/UiKit.h"

#include "content/scenes/FrontEndUi.h"
#include "content/scenes/GamePlayLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Language.h"
#include "platform/ui/RectTransform.h"
#include "services/UI_SlideIn.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Shows the dropdown's options as the table's texts of `ids`, in order.
void showOptionsFromTable(engine::Dropdown& dropdown, const std::vector<std::string>& ids) {
    // The shorter list sets the limit. Options beyond the ids keep their own text, and with no ids
    // at all just the refresh below takes place.
    for (size_t i = 0; i < ids.size() && i < dropdown.options.size(); ++i)
        dropdown.options[i].textId = ids[i];
    // The caption may already show the chosen option's old text, so it is drawn again from the new
    // ids.
    dropdown.refreshShownValue();
}

}  // namespace

namespace ui_kit {

GameObject* rect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                 Vector2 anchor) {
    // A null parent makes a root object.
    GameObject* object = GameObject::create(name, parent ? &parent->transform() : nullptr);
    engine::RectTransform& r = engine::RectTransform::of(*object);
    // Both anchors are the same point, so the size delta is the object's own size and does not
    // follow the parent's.
    r.setAnchors(anchor, anchor);
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    return object;
}

GameObject* stretched(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::create(name, parent ? &parent->transform() : nullptr);
    engine::RectTransform& r = engine::RectTransform::of(*object);
    // The anchors sit on the parent's opposite corners, so a size delta of zero means exactly the
    // parent's size, also after the parent is resized.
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
    // Halfway between following the screen's width and following its height.
    scaler->matchWidthOrHeight = 0.5f;
    scaler->heightOnWideScreens = true;
    return root;
}

engine::Image* paint(GameObject* object, Color color) {
    auto* image = object->addComponent<engine::Image>();
    image->color = color;
    return image;
}

// The text colour depends on the direct parent alone: it is dark if that object already has a
// Selectable when label is called, and cream otherwise. A control must therefore be added before
// its label, or the colour set afterwards, as the front-end button and dropdown do. A label placed
// deeper inside a button comes out cream.
engine::Text* label(const std::string& name, GameObject* parent, const engine::Caption& text, int fontSize,
                    Vector2 position, Vector2 size) {
    GameObject* object = rect(name, parent, position, size);
    auto* t = object->addComponent<engine::Text>();
    engine::texts::show(*t, text);
    t->fontSize = fontSize;
    // Cream on the dark panels, dark on a button's sand face.
    t->color = parent && parent->getComponent<engine::Selectable>() ? kDarkText : kCreamText;
    t->alignment = engine::TextAnchor::MiddleCenter;
    // A press on the words goes to the control beneath them.
    t->raycastTarget = false;
    // A longer translation shrinks to its rectangle instead of running out of it.
    t->bestFit = true;
    return t;
}

GameObject* canvas(const std::string& name, const GamePlayLayout& layout, int sortingOrder) {
    return canvas(name, Vector2{layout.referenceWidth, layout.referenceHeight}, sortingOrder);
}

engine::Button* button(const std::string& name, GameObject* parent, const engine::Caption& caption,
                       Vector2 position, Vector2 size, engine::Component* target,
                       const std::string& operation, engine::OpArg arg) {
    GameObject* object = rect(name, parent, position, size);
    engine::Image* image = paint(object, kSand);
    auto* b = object->addComponent<engine::Button>();
    // The button is given its face as the graphic it acts on.
    b->targetGraphic = image;
    // An empty caption makes no "Text" child, so code that looks for one must allow for a button
    // without it.
    if (!caption.empty()) {
        GameObject* text = stretched("Text", object);
        auto* t = text->addComponent<engine::Text>();
        engine::texts::show(*t, caption);
        t->fontSize = kButtonFontSize;
        t->bestFit = true;  // a long caption shrinks rather than leaving its button
        t->color = kDarkText;
        t->alignment = engine::TextAnchor::MiddleCenter;
        t->raycastTarget = false;
        t->bestFit = true;
    }
    if (target) bind(b, target, operation, std::move(arg));
    return b;
}

void bind(engine::Button* button, engine::Component* target, const std::string& operation,
          engine::OpArg arg) {
    // Calls add up: binding again keeps the earlier ones, so one click can run several operations.
    button->onClick.addCall(target, operation, std::move(arg));
}

void hidesOnClick(engine::Button* button, GameObject* object) {
    // The listener holds a Ref, not the raw pointer, and tests it at the click, since the object
    // may be gone by then while the button remains.
    button->onClick.addListener([target = engine::Ref<GameObject>(object)] {
        if (target) target->setActive(false);
    });
}

void slidesInFromRight(GameObject* panel) {
    // A null panel is accepted and ignored, so a caller can pass on the result of a builder that
    // failed.
    if (!panel) return;
    auto* slide = panel->addComponent<UI_SlideIn>();
    slide->slideType = SlideType::FromRight;
    slide->smooth = 0.4f;  // about a third of the distance left on each frame
    slide->delayTime = 0;
}

engine::Image* gauge(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, Color color,
                     engine::Image::FillMethod method) {
    // The gauge is a painted rectangle switched to the filled type; its owner later lowers the
    // amount from 1, which is full, towards 0. A method other than horizontal gives a bar that
    // empties another way.
    engine::Image* image = paint(rect(name, parent, position, size), color);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = method;
    image->setFillAmount(1);
    image->raycastTarget = false;
    return image;
}

// This form takes its range from the caller and starts at the low end.
engine::Slider* slider(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, float min,
                       float max, bool wholeNumbers) {
    GameObject* object = rect(name, parent, position, size);
    paint(object, Color{0.2f, 0.2f, 0.2f, 1});
    GameObject* fill = stretched("Fill", object);
    // The fill covers the slider's own rectangle, so it must not catch the pointer, or it would
    // stand between the press and the slider.
    paint(fill, Color{0.9f, 0.7f, 0.2f, 1})->raycastTarget = false;
    auto* s = object->addComponent<engine::Slider>();
    // The slider keeps a pointer to the fill's rectangle, so the fill child has to stay as long as
    // the slider uses it.
    s->fillRect = &engine::RectTransform::of(*fill);
    s->setWholeNumbers(wholeNumbers);
    s->setMinValue(min);
    s->setMaxValue(max);
    // Set without notifying, so building the slider does not look like a change made by the
    // player.
    s->setValueWithoutNotify(min);
    return s;
}

engine::Dropdown* dropdown(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                           const std::vector<std::string>& options,
                           const std::vector<std::string>& optionIds) {
    GameObject* object = rect(name, parent, position, size);
    paint(object, kSand);
    auto* d = object->addComponent<engine::Dropdown>();
    GameObject* caption = stretched("Label", object);
    auto* text = caption->addComponent<engine::Text>();
    text->fontSize = kButtonFontSize;
    text->color = kDarkText;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    d->captionText = text;
    // The options go in before the ids are applied, because showOptionsFromTable writes into
    // options that already exist.
    d->addOptions(options);
    showOptionsFromTable(*d, optionIds);
    return d;
}

const std::vector<std::string>& qualityOptions() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> options{"Fast", "Simple", "Good", "Beautiful", "Fantastic"};
    return options;
}

const std::vector<std::string>& qualityOptionIds() {
    // Matched to qualityOptions by position: index 2 is "Good" there and "settings.quality.good"
    // here. An entry added or moved in one list needs the same change in the other.
    static const std::vector<std::string> ids{"settings.quality.fast", "settings.quality.simple",
                                              "settings.quality.good", "settings.quality.beautiful",
                                              "settings.quality.fantastic"};
    return ids;
}

// A marker lies over its whole parent, so it lets presses through; whoever shows it needs only to
// activate it.
GameObject* marker(const std::string& name, GameObject* parent, Color color) {
    GameObject* object = stretched(name, parent);
    paint(object, color)->raycastTarget = false;
    object->setActive(false);
    return object;
}

GameObject* canvas(const std::string& name, const FrontEndLayout& layout) {
    // No sorting order is passed, so front-end canvases use the default of 0.
    return canvas(name, Vector2{layout.referenceWidth, layout.referenceHeight});
}

engine::Button* button(const std::string& name, GameObject* parent, const engine::Caption& caption,
                       const FrontEndLayout& layout, Vector2 position) {
    const Vector2 size{layout.buttonWidth, layout.buttonHeight};
    GameObject* object = rect(name, parent, position, size);
    engine::Image* face = paint(object, kSand);
    auto* b = object->addComponent<engine::Button>();
    b->targetGraphic = face;
    // The label is given the button's full size, so a long caption shrinks to fit the face.
    label("Text", object, caption, layout.labelFontSize, {0, 0}, size)->color = kDarkText;
    return b;
}

// No range is set here: the slider keeps the component's own minimum and maximum, and a caller
// that needs others must set them on the result.
engine::Slider* slider(const std::string& name, GameObject* parent, const FrontEndLayout& layout,
                       Vector2 position, bool wholeNumbers) {
    GameObject* object = rect(name, parent, position, {layout.sliderWidth, layout.sliderHeight});
    engine::Image* track = paint(object, Color{0.2f, 0.2f, 0.2f, 1});
    auto* s = object->addComponent<engine::Slider>();
    s->targetGraphic = track;
    GameObject* fill = stretched("Fill", object);
    engine::Image* fillImage = paint(fill, Color{0.36f, 0.72f, 0.4f, 1});
    fillImage->raycastTarget = false;
    s->fillRect = &engine::RectTransform::of(*fill);
    s->setWholeNumbers(wholeNumbers);
    s->setValueWithoutNotify(0);
    return s;
}

engine::Dropdown* dropdown(const std::string& name, GameObject* parent, const FrontEndLayout& layout,
                           Vector2 position, const std::vector<std::string>& options,
                           const std::vector<std::string>& optionIds) {
    const Vector2 size{layout.sliderWidth, layout.buttonHeight};
    GameObject* object = rect(name, parent, position, size);
    engine::Image* face = paint(object, kSand);
    auto* d = object->addComponent<engine::Dropdown>();
    d->targetGraphic = face;
    d->addOptions(options);
    // The caption starts empty and gets its text from the refresh at the end of
    // showOptionsFromTable, which runs even when no ids are given.
    d->captionText = label("Label", object, "", layout.labelFontSize, {0, 0}, size);
    d->captionText->color = kDarkText;
    // The first option is chosen quietly, before that refresh draws it.
    d->setValueWithoutNotify(0);
    showOptionsFromTable(*d, optionIds);
    return d;
}

}  // namespace ui_kit
