/*
 * Sets up and skips the two-stage tutorial of missions 1 and 2. The set-up runs shortly after the
 * scene starts and uses the tutorial1 and tutorial2 keys to tell which stage is done, then leaves
 * just the first control of the open stage showing. Skipping tidies the current stage's controls,
 * stores both stages as done and moves on to mission 4 through the normal scene change.
 */
#include <cstddef>

#include "gameplay/GameController.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/TutorialHandler.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "services/MenuSupport.h"

namespace {

// The stage-1 controls sit at positions 0 to 3 of the tutorial list; stage 2 follows.
constexpr size_t kStageTwoFrom = 4;

TutorialHandler* handlerOf(engine::GameObject* control) {
    return control ? control->getComponent<TutorialHandler>() : nullptr;
}

void enableHandler(engine::GameObject* control, bool on) {
    if (TutorialHandler* handler = handlerOf(control)) handler->setEnabled(on);
}

// Makes the image on `object` fully opaque, keeping its colour.
void makeOpaque(engine::GameObject* object) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->color.a = 1;
}

}  // namespace

void GameController::TutorialSystemHandleFunction() {
    const int mission = keys::mission.get();
    // The skip button also shows in mission 3, although neither tutorial stage is set up there.
    if (mission >= 1 && mission <= 3) setShown(hud_.SkipTutorialButton, true);

    if (mission == 1) {
        // With stage 1 done and stage 2 still open, the stage 2 controls stay hidden until their
        // turn in mission 2.
        if (keys::tutorial1.exists()) {
            if (!keys::tutorial2.exists())
                for (size_t i = kStageTwoFrom; i < hud_.tutorialButtons.size(); ++i)
                    setShown(hud_.tutorialButtons[i], false);
        } else {
            setShown(hud_.MiniMapArrowTutorial, true);
            for (const auto& control : hud_.tutorialButtons) {
                if (!control) continue;
                enableHandler(control.get(), true);
                // All handlers are enabled, but just the full map button is visible, so the
                // tutorial begins with it.
                control->setActive(control->name() == "Button-FullMap");
            }
        }
    }

    if (mission == 2 && !keys::tutorial2.exists()) {
        // Raising the flag lends the knife to the player for this stage. No key is written, so
        // WeaponStates will not restore it from storage after a restart.
        tools_.knifflag = true;
        setweapons();
        setShown(hud_.JumpArrowTutorial, true);
        makeOpaque(backpack_.InventoryPannel.get());
        if (engine::GameObject* panel = scene_layout::craftPanel(craft_.CraftDlg.get())) makeOpaque(panel);
        makeOpaque(dialogs_.TaskDlg.get());
        // Starting at position 4 leaves the stage 1 controls untouched; of the rest, the jump
        // button alone is shown.
        for (size_t i = kStageTwoFrom; i < hud_.tutorialButtons.size(); ++i) {
            engine::GameObject* control = hud_.tutorialButtons[i].get();
            if (!control) continue;
            enableHandler(control, true);
            control->setActive(control->name() == "Button-Jump");
        }
    }
}

void GameController::skiptutorial() {
    playClickSound();
    // Read once before the key is changed to 4 below, so both stage checks test the mission being
    // skipped.
    const int mission = keys::mission.get();
    if (mission == 1) {
        keys::tutorial1.set("Yes");
        setShown(hud_.MiniMapArrowTutorial, true);
        // The second bound protects a scene whose list has fewer than four controls.
        for (size_t i = 0; i < kStageTwoFrom && i < hud_.tutorialButtons.size(); ++i) {
            engine::GameObject* control = hud_.tutorialButtons[i].get();
            if (!control) continue;
            enableHandler(control, false);
            const bool fullMap = control->name() == "Button-FullMap";
            control->setActive(!fullMap);
            if (!fullMap) setShown(scene_layout::tutorialHint(control), false);
        }
    }
    if (mission == 2) {
        keys::tutorial2.set("Yes");
        for (size_t i = kStageTwoFrom; i < hud_.tutorialButtons.size(); ++i) {
            engine::GameObject* control = hud_.tutorialButtons[i].get();
            if (!control) continue;
            // The fire button has its own hint and needs its hands icon back, so it cannot use the
            // common hint lookup.
            if (control->name() == "Button-Fire") {
                setShown(scene_layout::fireHint(control), false);
                setShown(scene_layout::fireChild(control, scene_layout::FireChild::HandsIcon), true);
            } else {
                setShown(scene_layout::tutorialHint(control), false);
            }
            enableHandler(control, false);
            control->setActive(true);
        }
    }
    // Both stages are stored whatever the mission was, so a skip in mission 1 also rules out stage
    // 2.
    keys::tutorial1.set("Yes");
    keys::tutorial2.set("Yes");
    keys::mission.set(4);
    // The load follows 1.5 seconds later, so the mission key must already be stored, and the
    // button can still be hidden after this call.
    EndResultNextMission();
    setShown(hud_.SkipTutorialButton, false);
}
