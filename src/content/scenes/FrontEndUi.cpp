#include "content/scenes/FrontEndUi.h"

#include <memory>

#include "ads/InitializeAds.h"
#include "content/scenes/UiKit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/data/JsonResource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "services/SoundManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

FrontEndLayout loadFrontEndLayout() {
    FrontEndLayout layout;
    const auto text = engine::readDataFile("frontend/FrontEndLayout.json");
    if (!text) return layout;
    std::string error;
    if (!engine::json::read(*text, layout, &error)) {
        engine::Log::error("front-end layout is damaged (" + error + "); using the built-in one");
        return FrontEndLayout{};
    }
    return layout;
}

namespace frontend_ui {

GameObject* rectObject(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    return ui_kit::rect(name, parent, position, size);
}

GameObject* stretchedObject(const std::string& name, GameObject* parent) {
    return ui_kit::stretched(name, parent);
}

GameObject* canvas(const std::string& name, const FrontEndLayout& layout) {
    return ui_kit::canvas(name, {layout.referenceWidth, layout.referenceHeight});
}

engine::Image* paint(GameObject* object, Color color) {
    return ui_kit::paint(object, color);
}

engine::Text* label(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                    Vector2 position, Vector2 size) {
    return ui_kit::label(name, parent, text, fontSize, position, size);
}

engine::Button* button(const std::string& name, GameObject* parent, const std::string& caption,
                       const FrontEndLayout& layout, Vector2 position) {
    const Vector2 size{layout.buttonWidth, layout.buttonHeight};
    GameObject* object = rectObject(name, parent, position, size);
    engine::Image* face = paint(object, Color{0.93f, 0.78f, 0.42f, 1});
    auto* b = object->addComponent<engine::Button>();
    b->targetGraphic = face;
    label("Text", object, caption, layout.labelFontSize, {0, 0}, size);
    return b;
}

engine::Slider* slider(const std::string& name, GameObject* parent, const FrontEndLayout& layout,
                       Vector2 position, bool wholeNumbers) {
    GameObject* object = rectObject(name, parent, position, {layout.sliderWidth, layout.sliderHeight});
    engine::Image* track = paint(object, Color{0.2f, 0.2f, 0.2f, 1});
    auto* s = object->addComponent<engine::Slider>();
    s->targetGraphic = track;
    GameObject* fill = stretchedObject("Fill", object);
    engine::Image* fillImage = paint(fill, Color{0.36f, 0.72f, 0.4f, 1});
    fillImage->raycastTarget = false;
    s->fillRect = &engine::RectTransform::of(*fill);
    s->setWholeNumbers(wholeNumbers);
    s->setValueWithoutNotify(0);
    return s;
}

engine::Dropdown* dropdown(const std::string& name, GameObject* parent, const FrontEndLayout& layout,
                           Vector2 position, const std::vector<std::string>& options) {
    const Vector2 size{layout.sliderWidth, layout.buttonHeight};
    GameObject* object = rectObject(name, parent, position, size);
    engine::Image* face = paint(object, Color{0.95f, 0.95f, 0.95f, 1});
    auto* d = object->addComponent<engine::Dropdown>();
    d->targetGraphic = face;
    d->addOptions(options);
    d->captionText = label("Label", object, "", layout.labelFontSize, {0, 0}, size);
    d->setValueWithoutNotify(0);
    d->refreshShownValue();
    return d;
}

}  // namespace frontend_ui

namespace {

std::shared_ptr<engine::AudioClip> clip(std::string name, float seconds) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), seconds});
}

}  // namespace

void ensureSoundManager() {
    if (GameObject::findObjectOfType<SoundManager>(true)) return;
    GameObject* object = GameObject::create("SoundManager");
    auto* source = object->addComponent<engine::AudioSource>();
    source->setLoop(true);
    auto* sound = object->addComponent<SoundManager>();
    sound->first_gameplay_sound = clip("Island Theme", 96);
    sound->second_gameplay_sound = clip("Island Theme Night", 112);
    sound->PickupItemSound = clip("Pick Up", 0.4f);
    sound->Spinerroataion = clip("Wheel Tick", 0.05f);
    sound->button_sound_clip = clip("Click", 0.15f);
    sound->EatingSound = clip("Eating", 1.2f);
    sound->DrinkingSound = clip("Drinking", 1.4f);
    sound->SparkSound = clip("Spark", 0.8f);
}

void addSceneServices() {
    GameObject* camera = GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    GameObject::create("InitializeAds")->addComponent<InitializeAds>();
}
