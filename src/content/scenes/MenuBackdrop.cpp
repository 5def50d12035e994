/*
 * Builds the scenery behind the main menu and moves its camera. buildMenuBackdrop lays the ground
 * and the still part of the island, adds a MenuFlight to the camera and sizes its circle from the
 * terrain. From then on the flight works alone: start notes the clock, and update turns the time
 * since then into a position and heading through place.
 */
#include "content/scenes/MenuBackdrop.h"

#include <algorithm>
#include <cmath>

#include "content/island/Island.h"
#include "content/island/IslandLayout.h"
#include "content/island/IslandMap.h"
#include "content/island/IslandTerrain.h"
#include "content/scenes/GamePlayGround.h"
#include "content/scenes/GamePlayLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kDegrees = 3.14159265f / 180;

// The island's still parts: its animals and the items on the ground belong to the game.
IslandLayout sceneryOf(IslandLayout layout) {
    // The layout came in by value, so the erasing touches this copy alone. An area may be left
    // with no groups.
    for (IslandArea& area : layout.areas)
        area.groups.erase(std::remove_if(area.groups.begin(), area.groups.end(),
                                         [](const IslandGroup& g) {
                                             return g.kind != "Tree" && g.kind != "Palm" && g.kind != "Stone";
                                         }),
                          area.groups.end());
    return layout;
}

}  // namespace

void MenuFlight::place(double seconds) {
    // The angle is wrapped in double before it is narrowed to float, so a long stay on the menu
    // does not make the motion coarse. At 1.5 degrees a second, 60 seconds give 90 degrees: the
    // camera is then at centre.x + radius, level with centre.z, and its yaw is -90.
    const float a = static_cast<float>(std::fmod(seconds * degreesPerSecond, 360.0)) * kDegrees;
    const Vector3 at{centre.x + std::sin(a) * radius, centre.y + height, centre.z - std::cos(a) * radius};
    // Facing the centre, and down at a point a little short of it.
    const float yaw = std::atan2(centre.x - at.x, centre.z - at.z) / kDegrees;
    // With height 55 and radius 90 this is atan2(55, 81), about 34 degrees down.
    const float pitch = std::atan2(height, radius * 0.9f) / kDegrees;
    gameObject()->transform().setPosition(at);
    gameObject()->transform().setRotation(engine::Quaternion::euler(pitch, yaw, 0));
}

void MenuFlight::start() {
    startedAt_ = engine::Time::time();
    place(0);
}

void MenuFlight::update() {
    place(engine::Time::time() - startedAt_);
}

bool buildMenuBackdrop(GameObject& camera) {
    if (!engine::Renderer::current()) return false;
    installGamePlayGround(loadGamePlayLayout());
    GameObject* backdrop = GameObject::create("Backdrop");
    addGroundLook(*backdrop);
    buildIsland(*backdrop, sceneryOf(loadIslandLayout()));

    auto* flight = camera.addComponent<MenuFlight>();
    if (const auto& terrain = engine::Physics::terrain()) {
        const island::MapFrame frame = island::mapFrameOf(*terrain, island::kSeaLevel);
        // A frame from -100 with size 200 gives centre 0 and radius 100. Without a terrain the
        // flight keeps its default circle.
        flight->centre = {frame.minX + frame.size / 2, 0, frame.minZ + frame.size / 2};
        flight->radius = frame.size * 0.5f;
    }
    flight->place(0);

    engine::RenderSettings& look = engine::RenderSettings::current();
    // Starting from fresh settings drops whatever an earlier scene had set.
    look = engine::RenderSettings{};
    look.drawSky = true;
    look.drawSea = true;
    look.seaLevel = island::kSeaLevel;
    return true;
}
