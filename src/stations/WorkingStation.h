#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Inventory;

namespace engine {
class GameObject;
}

// A work station's craft grid: while the player (the object tagged "Player") is within
// `distanceToOpenWorkingStation` units, the `openInventory` key opens or closes the grid panel
// `craftSystem`; walking out of reach closes it. Closing hands every item of the grid back to
// the player's main inventory first (the grid's "backToInventory").
class WorkingStation : public engine::Behaviour {
public:
    static constexpr engine::TypeName<WorkingStation> kTypeName{"WorkingStation"};

    int32_t openInventory = 0;  // key code; none until the scene sets one
    engine::Ref<engine::GameObject> craftSystem;
    int32_t distanceToOpenWorkingStation = 3;
    bool showCraftSystem = false;
    engine::Ref<Inventory> craftInventory;
    // The grid's craft logic: the component on `craftSystem` that offers "backToInventory".
    engine::Ref<engine::Component> cS;

    // Finds the grid's Inventory and its craft logic on `craftSystem` (both may be missing: the
    // station then opens and closes nothing, logged once).
    void start() override;
    // The key press within reach flips `showCraftSystem` (opening, or handing back and closing);
    // then a shown grid with the player out of reach is handed back and closed.
    void update() override;

private:
    void handBackAndClose();

    engine::Ref<engine::GameObject> player_;
};
