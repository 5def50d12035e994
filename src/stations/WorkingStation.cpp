/*
 * start() resolves the grid's parts once, and update() then runs a two-state switch on
 * `showCraftSystem` with them. Both ways of closing go through handBackAndClose(), which empties
 * the grid before its panel closes. References are tested at each use, so a station lacking parts
 * still flips its flag but skips the calls it cannot make.
 */
#include "stations/WorkingStation.h"

#include <memory>

#include "items/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace {

engine::Component* componentOffering(engine::GameObject& object, const std::string& operation) {
    for (const std::unique_ptr<engine::Component>& c : object.components())
        if (c->hasOperation(operation)) return c.get();
    return nullptr;
}

}  // namespace

void WorkingStation::start() {
    engine::GameObject* panel = craftSystem.get();
    if (!panel) {
        engine::Log::warning("WorkingStation: \"" + gameObject()->name() + "\" has no craft grid to open");
        return;
    }
    craftInventory = panel->getComponent<Inventory>();
    cS = componentOffering(*panel, "backToInventory");
    if (!craftInventory || !cS)
        engine::Log::warning("WorkingStation: the craft grid \"" + panel->name() +
                             "\" lacks its Inventory or its craft logic");
}

void WorkingStation::update() {
    // Looked up until a player is found, so one that appears after this station still works.
    if (!player_) player_ = engine::GameObject::findWithTag("Player");
    engine::GameObject* player = player_.get();
    if (!player) return;
    const float d = engine::Vector3::distance(transform().position(), player->transform().position());
    const float reach = static_cast<float>(distanceToOpenWorkingStation);
    if (engine::Input::getKeyDown(openInventory) && d <= reach) {
        showCraftSystem = !showCraftSystem;
        if (!showCraftSystem)
            handBackAndClose();
        else if (Inventory* grid = craftInventory.get())
            grid->openInventory();
    }
    // Excludes the key branch within a frame, since both use the same `d`: with a reach of 3, a
    // player at exactly 3 can still toggle the grid and does not lose it.
    if (showCraftSystem && d > reach) {
        handBackAndClose();
        showCraftSystem = false;
    }
}

void WorkingStation::handBackAndClose() {
    if (engine::Component* logic = cS.get()) logic->callOperation("backToInventory");
    if (Inventory* grid = craftInventory.get()) grid->closeInventory();
}
