#pragma once
#include <vector>

#include "content/scenes/GamePlayLayout.h"

namespace engine {
class GameObject;
}

// The places of the game scene that stand on land: the start points from mission 2 on, the end
// points and the structures.
std::vector<engine::Vector3> gamePlayLandPlaces(const GamePlayLayout& layout);
// Makes the island's terrain the ground of the physics, before anything is put on it.
void installGamePlayGround(const GamePlayLayout& layout);
// Adds the object that draws the installed terrain under `environment`.
void addGroundLook(engine::GameObject& environment);
// Makes the HUD's jump button (on `canvas`) make the player jump.
void wireJump(engine::GameObject& player, engine::GameObject* canvas);
// Puts the missions' set-ups (their start points, end points and props) and the structures on the
// ground, or on the sea's surface over water.
void settleGamePlayObjects(engine::GameObject* missions, engine::GameObject* structures);
