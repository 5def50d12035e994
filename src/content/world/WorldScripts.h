#pragma once

namespace engine {
class GameObject;
}
class GameController;

// The small behaviours of the island: the far animals switched off by distance from `camera`, a
// plank drifting along the south-west shore, a rope hanging from a frame at the camp, a pinwheel
// turning over the camp, and straw targets that the player's models watch with an aiming rig.
void buildWorldScripts(GameController& controller, engine::GameObject& camera);
