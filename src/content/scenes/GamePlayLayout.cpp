/*
 * Fills the layout from JSON over its built-in defaults and looks up positions by index, falling
 * back to the world origin. The defaults leave both position lists empty, so after a fallback
 * every lookup gives the origin.
 */
#include "content/scenes/GamePlayLayout.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/data/JsonResource.h"

GamePlayLayout loadGamePlayLayout() {
    GamePlayLayout layout;
    const auto text = engine::readDataFile("gameplay/GamePlayLayout.json");
    if (!text) return layout;
    std::string error;
    if (!engine::json::read(*text, layout, &error)) {
        engine::Log::error("game scene layout is damaged (" + error + "); using the built-in one");
        // A fresh object drops any fields a failed read had already set.
        return GamePlayLayout{};
    }
    return layout;
}

engine::Vector3 GamePlayLayout::missionStart(int mission) const {
    // With 26 starts, 25 is the last valid mission; 26 and -1 fall through.
    if (mission >= 0 && mission < static_cast<int>(missionStarts.size()))
        return missionStarts[static_cast<size_t>(mission)].vector();
    engine::Log::warning("game scene layout: no start point for mission " + std::to_string(mission));
    return engine::Vector3::zero();
}

engine::Vector3 GamePlayLayout::structure(int index) const {
    if (index >= 0 && index < static_cast<int>(structures.size()))
        return structures[static_cast<size_t>(index)].vector();
    // Unlike missionStart, this falls back without logging.
    return engine::Vector3::zero();
}
