/*
 * Loads the mission table as a shared resource, strips unusable entries once per loaded copy and
 * answers lookups on what is left. The lookups scan the lists in order, which suits a table this
 * small.
 */
#include "gameplay/MissionTable.h"

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"
#include "platform/data/JsonResource.h"
#include "platform/data/Resources.h"

namespace {

constexpr int kLastMission = 25;

// Leaves out the entries no mission can use, with a log line each.
void dropUnusable(MissionTable& table) {
    std::vector<MissionEntry> kept;
    for (MissionEntry& entry : table.missions) {
        // Compared with the kept entries only, so the first valid entry of a number wins and later
        // ones go.
        const bool twice = std::any_of(kept.begin(), kept.end(),
                                       [&](const MissionEntry& k) { return k.number == entry.number; });
        if (entry.number < 1 || entry.number > kLastMission || twice) {
            engine::Log::error("MissionTable: mission " + std::to_string(entry.number) +
                               (twice ? " is listed twice" : " is outside 1..25") + "; left out");
            continue;
        }
        kept.push_back(std::move(entry));
    }
    table.missions = std::move(kept);
}

}  // namespace

const MissionEntry* MissionTable::find(int number) const {
    for (const MissionEntry& entry : missions)
        if (entry.number == number) return &entry;
    return nullptr;
}

// Takes the lowest mission number, whatever the order of the list. An entry with buttons 3 unlocks
// buttons 0 to 2, so for button 2 it counts (3 > 2) and for button 3 it doesn't.
int MissionTable::missionUnlocking(size_t button) const {
    int first = 0;
    for (const MissionEntry& entry : missions)
        if ((entry.buttons < 0 || static_cast<size_t>(entry.buttons) > button) &&
            (first == 0 || entry.number < first))
            first = entry.number;
    return first;
}

std::string MissionTable::helpCardId(const std::string& item) const {
    for (const HelpCard& card : helpCards)
        if (card.item == item) return "help." + item;
    return {};
}

std::shared_ptr<const MissionTable> missionTable() {
    static const bool registered = [] {
        engine::registerJsonResource<MissionTable>("MissionTable", "missions/Missions.json");
        return true;
    }();
    (void)registered;
    const auto table = engine::Resources::load<MissionTable>("MissionTable");
    if (!table) return std::make_shared<const MissionTable>();
    // Remembers which copy was cleaned without keeping it alive. Once that copy is gone, lock()
    // gives nullptr, which differs from a newly loaded table, so the new one is cleaned too.
    static std::weak_ptr<MissionTable> cleaned;
    if (cleaned.lock() != table) {
        dropUnusable(*table);
        cleaned = table;
    }
    return table;
}
