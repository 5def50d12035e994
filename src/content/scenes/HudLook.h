#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class GameController;

// How the game scene's controls look: the pictures on the touch buttons, the joystick, the look
// pad, the minimap and the tool bar, and the side bar's vitals gauges. Which controls exist, their
// names and what they do stay as the interface builds them.
namespace hud_look {

// Puts `object` at `offset` canvas units from the `corner` of its parent (0 or 1 on each axis), so
// that it keeps to that corner on a screen of any shape.
void pin(engine::GameObject* object, engine::Vector2 corner, engine::Vector2 offset);

// Dresses the controls under `canvas` in their pictures and hooks the side bar's gauges to the
// vitals of `player` (none when the player has no vitals).
void dress(GameController& controller, engine::GameObject* canvas, engine::GameObject* player);

}  // namespace hud_look
