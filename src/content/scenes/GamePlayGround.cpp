/*
 * Ties the game scene's layout to the island's terrain. The points that must be on land are
 * gathered from the layout and given to the terrain as it is installed; the look and the placing
 * of objects then build on that terrain. installGamePlayGround() therefore has to run before
 * addGroundLook() and settleGamePlayObjects().
 */
#include "content/scenes/GamePlayGround.h"

#include "content/island/IslandLayout.h"
#include "content/island/IslandTerrain.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/physics/Physics.h"
#include "platform/render/TerrainRenderer.h"

std::vector<engine::Vector3> gamePlayLandPlaces(const GamePlayLayout& layout) {
    // The result holds the mission starts first, then the two end points, then the structures.
    // With two mission starts or fewer the first group is empty.
    std::vector<engine::Vector3> places;
    // Missions 0 and 1 start at sea: the boat, then the swim ashore.
    for (size_t n = 2; n < layout.missionStarts.size(); ++n)
        places.push_back(layout.missionStarts[n].vector());
    places.push_back(layout.mission1EndPoint.vector());
    places.push_back(layout.mission4EndPoint.vector());
    for (const LayoutPoint& p : layout.structures) places.push_back(p.vector());
    return places;
}

void installGamePlayGround(const GamePlayLayout& layout) {
    island::installTerrain(loadIslandLayout(), gamePlayLandPlaces(layout));
}

void addGroundLook(engine::GameObject& environment) {
    engine::GameObject* ground = engine::GameObject::create("Terrain", &environment.transform());
    auto* look = ground->addComponent<engine::TerrainRenderer>();
    // The physics' terrain is fetched at this moment, so that what is drawn is the ground that
    // objects stand on.
    look->field = engine::Physics::terrain();
    look->seaLevel = island::kSeaLevel;
}

void wireJump(engine::GameObject& player, engine::GameObject* canvas) {
    auto* movement = player.getComponent<engine::PlayerMovement>();
    // The search is by name under the canvas, so it depends on the HUD having been built and on
    // its button being called "Button-Jump". If the canvas, the button or the movement is absent,
    // nothing is wired.
    engine::Transform* jump = canvas ? canvas->transform().find("Button-Jump") : nullptr;
    if (movement && jump) movement->jumpButton = jump->gameObject()->getComponent<engine::TouchButton>();
}

void settleGamePlayObjects(engine::GameObject* missions, engine::GameObject* structures) {
    if (missions) island::settleOnGround(*missions, 2);
    if (structures) island::settleOnGround(*structures, 1);
}
