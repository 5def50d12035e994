#pragma once

namespace engine {
class Scene;
}

// Builds the game scene "GamePlay": the game controller with every field wired, the island, the
// player, the 26 mission set-ups, the structures, the in-game interface and the loading screen.
void buildGamePlayScene(engine::Scene& scene);

// Builds the interlude scene "TutorialScene": the resource names, then the loading screen that
// takes the player back to "GamePlay".
void buildTutorialScene(engine::Scene& scene);

// Registers the pictures the game loads by name: "Loading/1" to "Loading/5" and "Hints/" + any
// item name. Calling it again changes nothing.
void registerGamePlayPictures();
