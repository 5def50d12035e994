#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/island/IslandMap.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/packages/minimap/MinimapMarker.h"

namespace engine {
class GameObject;
}

// The island map on an interface image (the minimap's picture or the full map's): the picture of
// the island drawn from the terrain, with a mark for the player turned to the player's heading, one
// for each built station and one for each goal of the mission under way (the shown minimap markers
// on active objects). Only a game that is drawn draws it: the picture is drawn once per terrain and
// shared by every map, and the marks follow in each frame a renderer is installed for, taking
// nothing from the heap once they are made; the headless console, which draws nothing, leaves both
// alone.
class MapView : public engine::Behaviour {
public:
    static constexpr engine::TypeName<MapView> kTypeName{"MapView"};

    // The player the map follows.
    engine::Ref<engine::GameObject> player;
    // The side of a mark, and of the player's, in canvas units.
    float markSize = 22;
    float playerSize = 28;

    // Draws the picture when it is not yet drawn for the terrain in use and puts every mark in its
    // place now.
    void refresh();
    // The frame of the world the map shows (that of the terrain the picture was drawn from).
    const island::MapFrame& frame() const { return frame_; }
    // The mark objects now shown, the player's first ("Mark-Player", then "Mark-Station" or
    // "Mark-Goal" for each marker, in scene order).
    std::vector<engine::GameObject*> shownMarks() const;

    // The icon names of minimap markers that stand for built stations.
    static bool isStation(const std::string& icon);

    // Reads the mission under way: the scene is built again for each mission.
    void start() override;
    void update() override;

private:
    engine::GameObject* mark(size_t index, const char* name, const char* picture, float size);
    void place(engine::GameObject& mark, engine::Vector3 world);

    island::MapFrame frame_;
    std::vector<engine::Ref<engine::GameObject>> marks_;
    int mission_ = 0;
};
