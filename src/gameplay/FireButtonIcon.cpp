/*
 * Keeps the fire button's picture matched to the weapon in hand. attach() adds a listener to the
 * weapon manager, and each switch then runs showIconFor(), which maps the slot to a child index,
 * finds the control in the scene and turns its icon children on or off.
 */
#include "gameplay/FireButtonIcon.h"

#include <string_view>

#include "gameplay/SceneLayout.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/packages/touch/TouchControl.h"

namespace {

constexpr std::string_view kFireControl = "Button-Fire";
constexpr int kKnifeSlot = 1;
// The tutorial's mission, during which it drives the fire button's children itself.
constexpr int kTutorialMission = 2;

// The fire control: an active object of that name, else a hidden touch control of that name.
engine::GameObject* fireControl() {
    if (engine::GameObject* shown = engine::GameObject::find(kFireControl)) return shown;
    // The search by name above finds active objects, so a control that is hidden at the moment is
    // looked for by type, inactive ones included.
    for (engine::TouchControl* control : engine::GameObject::findObjectsOfType<engine::TouchControl>(true))
        if (control->gameObject()->name() == kFireControl) return control->gameObject();
    return nullptr;
}

}  // namespace

void FireButtonIcon::attach(engine::WeaponManager& manager) {
    // The component serves as the mark that the listener is in place; without this test a second
    // call would add another listener.
    if (manager.getComponent<FireButtonIcon>()) return;
    manager.gameObject()->addComponent<FireButtonIcon>();
    manager.onSwitch.add([](engine::WeaponManager&, int slot) { showIconFor(slot); });
}

int FireButtonIcon::iconIndex(int slot) {
    switch (slot) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 8:
            return 2;
        case 15:
            return 3;
        case 16:
            return 4;
        default:
            return -1;
    }
}

void FireButtonIcon::showIconFor(int slot) {
    const int shown = iconIndex(slot);
    // A slot without an icon leaves the last icon showing.
    if (shown < 0) return;
    if (slot == kKnifeSlot && keys::mission.get() == kTutorialMission) return;
    engine::GameObject* control = fireControl();
    if (!control) return;
    // Both limits matter: children past the icons are left alone, and a control with fewer
    // children is not read out of range. Slot 15 maps to index 3, so the fourth child is shown and
    // the other icons are hidden.
    for (int i = 0; i < scene_layout::kFireIcons && i < control->transform().childCount(); ++i)
        control->transform().getChild(i)->gameObject()->setActive(i == shown);
}
