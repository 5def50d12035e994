#pragma once
#include "content/scenes/GamePlayParts.h"

class GameController;

namespace engine {
class GameObject;
}

// The panels and controls of the inventory interaction in the game scene: the hotbar ("Panel -
// Hotbar", keys 1 to 6), the equipment panel tagged "EquipmentSystem" (backpack, weapon and chest
// slots), the craft grid with its result slot and arrows, the tooltip panel tagged "Tooltip", the
// dragging container, close controls and draggable headers. Renames the storage panel "Panel -
// Storage" and draws the panels above the touch controls. Wires the player's equipment panel, and
// the campfire's work station that opens the craft grid.
void buildInventoryInteraction(GameController& controller, const GamePlayLayout& layout,
                               const GamePlayHud& hud, engine::GameObject* player);
