#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Json.h"

// One mission of the chain: its number (1..25) and how many recipe buttons it unlocks (-1 unlocks
// all of them). Its title and description are the texts "mission.N.title" and "mission.N.description".
struct MissionEntry {
    int number = 0;
    int buttons = 0;

    // The text ids of the task panel's title and description.
    std::string titleId() const { return "mission." + std::to_string(number) + ".title"; }
    std::string descriptionId() const { return "mission." + std::to_string(number) + ".description"; }
};
ENGINE_JSON_FIELDS(MissionEntry, number, buttons)

// An item name with a help card: the text "help." + item, shown with the picture "Hints/" + item.
struct HelpCard {
    std::string item;
};
ENGINE_JSON_FIELDS(HelpCard, item)

// The missions and help cards, read from data/missions/Missions.json.
struct MissionTable {
    std::vector<MissionEntry> missions;
    std::vector<HelpCard> helpCards;

    // Returns the entry of mission `number`, nullptr when the table has none.
    const MissionEntry* find(int number) const;
    // Returns the first mission that unlocks recipe button `button` (counted from 0), 0 when none does.
    int missionUnlocking(size_t button) const;
    // Returns the text id of an item name's help card, "" for names without a card.
    std::string helpCardId(const std::string& item) const;
};
ENGINE_JSON_FIELDS(MissionTable, missions, helpCards)

// Returns the shared table of the built-in resource "MissionTable" (registered on first use), never
// null. A
// missing or damaged file gives an empty table; entries numbered outside 1..25 or given twice are
// logged and left out.
std::shared_ptr<const MissionTable> missionTable();
