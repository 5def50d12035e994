#pragma once

namespace engine {
class GameObject;
}

// Adds the HUD's run button, "Button-Run", beside the jump button "Button-Jump" on `canvas` (as
// its child, so that it shows and hides with it) and makes it the run button of the player's
// movement. Without a jump button on the canvas nothing is added (logged).
void addRunButton(engine::GameObject& player, engine::GameObject* canvas);
