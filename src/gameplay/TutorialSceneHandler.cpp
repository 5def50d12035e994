/*
 * Plays one timed coroutine: a caption for each of six resources, a randomly numbered loading
 * picture, then an asynchronous load of the game scene that drives a progress bar. The coroutine
 * runs from start and is also bound by name. A missing text or image only skips its own drawing;
 * the waits and the load go on.
 */
#include "gameplay/TutorialSceneHandler.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/data/Resources.h"
#include "platform/ui/Language.h"

const engine::ClassOperations<TutorialSceneHandler>& TutorialSceneHandler::classOperations() {
    using Ops = engine::ClassOperations<TutorialSceneHandler>;
    static const Ops ops{
        Ops::op("AnimationHandlers", &TutorialSceneHandler::AnimationHandlers),
    };
    return ops;
}

TutorialSceneHandler::TutorialSceneHandler() {
    bindOperations(classOperations());
    // Object fields report game objects, so a component reference is turned into its owner, or
    // nullptr when unset.
    registerObjectField("Descripatons", [this] {
        return std::vector<engine::GameObject*>{Descripatons ? Descripatons->gameObject() : nullptr};
    });
    registerObjectField("Env", [this] { return std::vector<engine::GameObject*>{Env.get()}; });
    registerObjectField("LoadingImage", [this] {
        return std::vector<engine::GameObject*>{LoadingImage ? LoadingImage->gameObject() : nullptr};
    });
    registerObjectField("LoadingFill", [this] {
        return std::vector<engine::GameObject*>{LoadingFill ? LoadingFill->gameObject() : nullptr};
    });
}

void TutorialSceneHandler::start() {
    startRoutine(AnimationHandlers());
}

engine::Routine TutorialSceneHandler::AnimationHandlers() {
    // Each name is paired with its seconds on screen. With the pauses before and after, the waits
    // come to 0.3 + 13.3 + 0.5 = 14.1 seconds before loading begins.
    static constexpr std::array<std::pair<std::string_view, double>, 6> kNames{{
        {"Fiber", 2.5},
        {"Wood", 2.5},
        {"Stone", 2.5},
        {"Metal", 2.0},
        {"Rock", 1.8},
        {"Coconut", 2.0},
    }};
    co_await engine::seconds(0.3);
    for (const auto& [name, wait] : kNames) {
        if (Descripatons)
            engine::texts::show(*Descripatons,
                                engine::tr(name == "Rock" ? "tutorial.Rock" : "item." + std::string(name)));
        co_await engine::seconds(wait);
    }

    const std::string picture = "Loading/" + std::to_string(engine::Random::range(1, 5));
    if (engine::Image* image = LoadingImage.get()) {
        // When the picture does not exist the image keeps its present sprite and is shown all the
        // same.
        if (engine::Resources::exists(picture)) image->sprite = engine::Sprite::load(picture);
        image->gameObject()->setActive(true);
    }
    co_await engine::seconds(0.5);

    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::loadSceneAsync("GamePlay");
    if (!load) co_return;
    while (!load->isDone) {
        // Scaled so that a progress of 0.9 fills the bar: 0.45 gives half.
        if (engine::Image* fill = LoadingFill.get()) fill->setFillAmount(load->progress / 0.9f);
        co_await engine::nextFrame();
    }
}
