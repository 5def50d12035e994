/*
 * Advances a chain of tutorial controls, using the mission number and the name of the handler's
 * own object to decide what counts as operating it. Update polls touch buttons in mission 2 and
 * the walking stick, look pad and full map in mission 1, while click and map-closing steps arrive
 * through operations bound by name. A step that fires switches its handler off, puts out its hint
 * and, unless it ends a stage, shows NextButton. Finished stages are remembered in the tutorial1
 * and tutorial2 keys.
 */
#include "gameplay/TutorialHandler.h"

#include <string>
#include <string_view>

#include "gameplay/GameHud.h"
#include "gameplay/SceneLayout.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Scene.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/packages/touch/TrackPad.h"
#include "services/MenuSupport.h"

namespace {

// The stage-2 controls whose steps fire on their click, not on a press of a touch button.
bool isClickStep(std::string_view name) {
    return name == "Button-CraftingDlg" || name == "Button-InevDlg" || name == "Button-MissionAndTask" ||
           name == "AutoButton";
}

void hideSkipButton(const engine::GameObject& step) {
    if (GameHud* hud = engine::partOf<GameHud>(step)) hud->hideSkipButton();
}

}  // namespace

const engine::ClassOperations<TutorialHandler>& TutorialHandler::classOperations() {
    using Ops = engine::ClassOperations<TutorialHandler>;
    static const Ops ops{
        Ops::op("InvItemsHandle", &TutorialHandler::InvItemsHandle),
        Ops::op("MapButtonNExt", &TutorialHandler::MapButtonNExt),
    };
    return ops;
}

TutorialHandler::TutorialHandler() {
    bindOperations(classOperations());
    registerObjectField("NextButton", [this] { return std::vector<engine::GameObject*>{NextButton.get()}; });
}

void TutorialHandler::start() {
    flag = true;
}

void TutorialHandler::update() {
    pressStep();
    stageOneStep();
}

// Switching off also stops a repeated click, because InvItemsHandle returns when the handler is
// not enabled.
void TutorialHandler::finish() {
    setEnabled(false);
    setShown(scene_layout::tutorialHint(gameObject()), false);
}

void TutorialHandler::pressStep() {
    if (keys::mission.get() != 2 || !flag) return;
    const std::string& own = gameObject()->name();
    // Click steps are left to InvItemsHandle. Firing here on the press would disable the handler
    // first, so the click that follows would be ignored and AutoButton would never write
    // tutorial2.
    if (isClickStep(own)) return;
    const auto* button = getComponent<engine::TouchButton>();
    if (!button || !button->wentDown()) return;

    setEnabled(false);
    setShown(NextButton, true);
    flag = false;
    setShown(scene_layout::tutorialHint(gameObject()), false);
    engine::GameObject* next = NextButton.get();
    // The fire button has a hint of its own and swaps its hands icon for the knife; any other
    // control gets the ordinary tutorial hint.
    if (next && next->name() == "Button-Fire") {
        setShown(scene_layout::fireHint(next), true);
        setShown(scene_layout::fireChild(next, scene_layout::FireChild::HandsIcon), false);
        setShown(scene_layout::fireChild(next, scene_layout::FireChild::KnifeIcon), true);
    } else {
        setShown(scene_layout::tutorialHint(next), true);
        // The fire hint is separate from the tutorial hint put out above, so the fire step has to
        // hide it itself.
        if (own == "Button-Fire") setShown(scene_layout::fireHint(gameObject()), false);
    }
}

void TutorialHandler::stageOneStep() {
    if (keys::mission.get() != 1 || !flag) return;
    const std::string& own = gameObject()->name();
    if (own == "Joystick-Walk-Region") {
        const auto* stick = gameObject()->getComponentInChildren<engine::Joystick>();
        if (!stick || !stick->held()) return;
        finish();
        flag = false;
        // Ends stage one: with this key present, the full-map step and mapTutorialStep do nothing.
        keys::tutorial1.set("Yes");
        hideSkipButton(*gameObject());
    } else if (own == "Look-TrackPad") {
        const auto* pad = getComponent<engine::TrackPad>();
        if (!pad || !pad->held()) return;
        finish();
        setShown(NextButton, true);
        setShown(scene_layout::walkStick(NextButton.get()), true);
        flag = false;
    } else if (own == "Button-FullMap") {
        const auto* minimap = engine::GameObject::findObjectOfType<engine::Minimap>();
        // The step waits for the map to be showing, not for the button press.
        if (!minimap || !minimap->fullMapShown() || keys::tutorial1.exists()) return;
        finish();
        setShown(NextButton, true);
        setShown(scene_layout::tutorialHint(NextButton.get()), true);
        flag = false;
    }
}

void TutorialHandler::InvItemsHandle() {
    if (keys::tutorial2.exists() || !enabled()) return;
    // AutoButton is the end of the chain, so it records the stage and returns before NextButton is
    // touched.
    if (gameObject()->name() == "AutoButton") {
        hideSkipButton(*gameObject());
        keys::tutorial2.set("Yes");
        finish();
        return;
    }
    setShown(NextButton, true);
    setShown(scene_layout::tutorialHint(NextButton.get()), true);
    finish();
    if (gameObject()->name() == "Button-InevDlg")
        if (GameHud* hud = engine::partOf<GameHud>(*gameObject())) hud->pointToBackpack();
}

// Checks neither enabled() nor a key, so every call moves the chain on; mapTutorialStep makes its
// own checks before calling.
void TutorialHandler::MapButtonNExt() {
    engine::Minimap::setTutorialFlag(true);
    setShown(NextButton, true);
    setShown(scene_layout::tutorialHint(NextButton.get()), true);
    finish();
}

void TutorialHandler::mapTutorialStep(TutorialHandler* mapStep) {
    if (keys::mission.get() != 1 || !engine::Minimap::tutorialFlag() || keys::tutorial1.exists()) return;
    engine::Minimap::setTutorialFlag(false);
    if (mapStep) mapStep->MapButtonNExt();
}
