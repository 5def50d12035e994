#pragma once

namespace engine {
class Scene;
}

// Builds the game scene "GamePlay": the game controller with every field wired, the island, the
// player, the 26 mission set-ups, the structures, the in-game interface and the loading screen.
void buildGamePlayScene(engine::Scene& scene);

// The parts of the game scene to build. Without its world the scene keeps the controller, the
// camera, the player with its tools, the mission set-ups, the structures and the whole interface,
// but has no ground, island, stations, world scripts, models or world looks: enough for the rules
// of the backpack, crafting, missions and dialogs, at a fraction of the cost.
struct GamePlaySceneParts {
    bool world = true;
};
void buildGamePlaySceneParts(engine::Scene& scene, GamePlaySceneParts parts);

// Builds the interlude scene "TutorialScene": the resource names, then the loading screen that
// takes the player back to "GamePlay".
void buildTutorialScene(engine::Scene& scene);

// Registers the pictures the game loads by name: "Loading/1" to "Loading/5" and "Hints/" + any
// item name. Calling it again changes nothing.
void registerGamePlayPictures();
