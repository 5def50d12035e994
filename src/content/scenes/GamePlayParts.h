#pragma once
#include "content/scenes/GamePlayLayout.h"
#include "platform/core/GameObject.h"

class GameController;

namespace engine {
class Joystick;
class TouchButton;
class TrackPad;
}  // namespace engine

// The pieces of the game scene that its builders hand to each other.
struct GamePlayHud {
    engine::GameObject* canvas = nullptr;  // the in-game canvas, tagged "Canvas"
    engine::Joystick* walk = nullptr;
    engine::TrackPad* look = nullptr;
    engine::TouchButton* fire = nullptr;
    engine::GameObject* storagePanel = nullptr;
    engine::GameObject* storageButton = nullptr;
    engine::GameObject* introFade = nullptr;
};

// Builds the in-game canvas (backpacks, crafting, tasks, dialogs, touch controls, tool bar), the
// story panel's canvas and the loading canvas, and wires their fields of `controller`.
GamePlayHud buildGamePlayHud(GameController& controller, const GamePlayLayout& layout);
