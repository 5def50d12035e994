#pragma once
#include "platform/core/Component.h"

namespace engine {
class WeaponManager;
}

// Marks a weapon manager whose switches keep the fire button's icon in step: the control named
// "Button-Fire" shows one of its first five children for the weapon slot switched to (0 bare
// hands, 1 knife, 8 bow, 15 axe, 16 pickaxe) and hides the other four.
class FireButtonIcon : public engine::Component {
public:
    static constexpr engine::TypeName<FireButtonIcon> kTypeName{"FireButtonIcon"};

    // Hooks the icon into `manager`'s switches; a second call for the same manager changes nothing.
    static void attach(engine::WeaponManager& manager);
    // Shows the icon of weapon slot `slot`. Other slots, the knife while the mission is 2 (the
    // tutorial owns the icons then) and a scene without the control change nothing.
    static void showIconFor(int slot);
    // Returns the child index showing slot `slot`'s icon, -1 for slots without one.
    static int iconIndex(int slot);
};
