#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/HeightField.h"

class FireCampHandler;
class GameController;
class TanningRackHandler;
class TargetsInRange;
struct GamePlayLayout;

// The stations' and ground items' part of the game scene.
namespace stations_content {

// The station widgets on the in-game canvas: the object tagged "PickupButton" with its frame and
// the cook and tan buttons, the stations' notice dialog ("没有足够的资源", food cooked, leather
// ready), both laid out as station_layout names them, and the loot chests' panel, tagged
// "Storage", which hides itself when it starts. The rest starts hidden but the button frame.
struct StationInterface {
    engine::GameObject* buttons = nullptr;
    engine::GameObject* notices = nullptr;
    engine::GameObject* chestPanel = nullptr;
};
StationInterface buildStationInterface(engine::GameObject& canvas, const GamePlayLayout& layout);

// Makes `campfire` a cooking station: its display with a progress bar over it, its fire (the
// station's effect), the handler, and the cook button bound to it.
FireCampHandler* equipCampfire(engine::GameObject& campfire, const StationInterface& ui);
// Makes `rack` a tanning station: its display with a progress bar, the handler, and the
// tan button bound to it.
TanningRackHandler* equipTanningRack(engine::GameObject& rack, const StationInterface& ui);
// Gives `player` its pick-up trigger and binds the controller's pick-up button to it (after the
// controller's own call).
TargetsInRange* equipPickUpTrigger(engine::GameObject& player, GameController& controller);

// Puts a loot scatterer and a chest scatterer over `terrain` under `environment`.
void placeScatterers(engine::GameObject& environment, std::shared_ptr<const engine::HeightField> terrain);
// The level shore the island stands on, as the scatterers' terrain.
std::shared_ptr<const engine::HeightField> shoreTerrain();
// Registers the loot chest template "Prefabs/LootChest".
void registerStationTemplates();

// All of the above for the game scene: the structures of `controller` become stations, the player
// gets the trigger and the environment the scatterers.
void buildStations(GameController& controller, const GamePlayLayout& layout, engine::GameObject& canvas);

}  // namespace stations_content
