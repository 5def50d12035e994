#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The interlude scene shown once per slot after mission 4: it names the island's resources one
// after the other, then loads the game scene behind a loading picture.
class TutorialSceneHandler : public engine::Behaviour {
public:
    static constexpr engine::TypeName<TutorialSceneHandler> kTypeName{"TutorialSceneHandler"};

    TutorialSceneHandler();

    engine::Ref<engine::Text> Descripatons;
    engine::Ref<engine::GameObject> Env;
    engine::Ref<engine::Image> LoadingImage;
    engine::Ref<engine::Image> LoadingFill;

    // Starts AnimationHandlers.
    void start() override;
    // Shows "Fiber", "Wood", "Stone", "Metal", "Rock" and "Coconut" in turn, then loads "GamePlay"
    // with its progress on LoadingFill. Writes nothing.
    engine::Routine AnimationHandlers();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<TutorialSceneHandler>& classOperations();
};

// Marks an object of the tutorial; it has no behaviour.
class Tutorial : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Tutorial> kTypeName{"Tutorial"};
};
