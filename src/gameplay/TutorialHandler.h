#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Minimap;
}

// One step of the tutorial chain, on a tutorial control: when the player operates the control,
// the step fires once, puts its hint out and shows the next control of the chain with its hint.
// The set-up enables the handlers of the stage under way; a disabled handler never fires.
class TutorialHandler : public engine::Behaviour {
public:
    static constexpr engine::TypeName<TutorialHandler> kTypeName{"TutorialHandler"};

    // Registers the click and map steps for buttons and the console.
    TutorialHandler();

    engine::Ref<engine::GameObject> NextButton;
    bool flag = true;

    // Arms the step again.
    void start() override;
    // Fires the step when its control was operated in this frame: a touch button pressed in
    // mission 2, the walking joystick or the look pad held, or the full map opened in mission 1.
    void update() override;
    // The click step of the backpack, crafting, task and pick-up buttons: fires only while
    // "Tutorial2" is missing and this handler is enabled; the pick-up button ends stage 2.
    void InvItemsHandle();
    // The map-closing step: sets the minimap's tutorial flag and moves the chain on to the next
    // control, whatever the mission.
    void MapButtonNExt();

    // The full map's tutorial control: in mission 1 with "Tutorial1" missing and the minimap's
    // flag set, clears the flag and runs MapButtonNExt on `mapStep`; otherwise does nothing.
    static void mapTutorialStep(TutorialHandler* mapStep);

private:
    void pressStep();
    void stageOneStep();
    // Stops this step: the handler switches off and its hint goes out.
    void finish();

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<TutorialHandler>& classOperations();
};
