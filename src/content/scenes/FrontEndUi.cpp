/*
 * Reads the front-end layout and creates the objects a scene needs besides its widgets: the sound
 * manager, the camera, the event system and the ads object. The three public functions share no
 * state and can be called in any order. The layout comes back by value.
 */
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
        // A fresh layout rather than `layout`, which the failed read may already have partly
        // filled.
        return FrontEndLayout{};
    }
    return layout;
}

namespace {

// Holds just a name and a length in seconds; no sound is read here.
std::shared_ptr<engine::AudioClip> clip(std::string name, float seconds) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), seconds});
}

}  // namespace

void ensureSoundManager() {
    // A second call finds the first manager and adds nothing, so its clips are set up once.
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

// Adds new objects on each call, without looking for existing ones, so call it once per scene.
GameObject* addSceneServices() {
    GameObject* camera = GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    GameObject::create("InitializeAds")->addComponent<InitializeAds>();
    return camera;
}
