/*
 * Reads the island layout and answers two questions of placement: where a mission's area lies, and
 * where each object of a group stands.
 */
#include "content/island/IslandLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/data/JsonResource.h"

IslandLayout loadIslandLayout() {
    IslandLayout layout;
    const auto text = engine::readDataFile("island/layout.json");
    if (!text) return layout;
    std::string error;
    if (!engine::json::read(*text, layout, &error)) {
        engine::Log::error("island layout is damaged (" + error + "); the island stays empty");
        // Returns a fresh layout because the failed read may have left some areas in the other
        // one.
        return IslandLayout{};
    }
    return layout;
}

std::optional<engine::Vector3> islandMissionCentre(const IslandLayout& layout, int mission) {
    // If several areas list the mission, the first in file order wins.
    for (const IslandArea& area : layout.areas)
        if (std::find(area.missions.begin(), area.missions.end(), mission) != area.missions.end())
            return engine::Vector3{area.x, area.y, area.z};
    return std::nullopt;
}

engine::Vector3 spreadPosition(engine::Vector3 centre, float radius, int index, int count) {
    // Sunflower spread: equal area per object, no two on one spot.
    constexpr float kGoldenAngle = 2.39996323f;
    // At least 1, so a count of 0 cannot divide by zero. With radius 10 and count 4, index 0 lies
    // 3.5 from the centre and index 3 lies 9.4; an index below count stays inside the disc.
    const float n = static_cast<float>(std::max(count, 1));
    const float r = radius * std::sqrt((static_cast<float>(index) + 0.5f) / n);
    const float a = kGoldenAngle * static_cast<float>(index);
    return {centre.x + r * std::cos(a), centre.y, centre.z + r * std::sin(a)};
}
