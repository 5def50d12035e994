#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Json.h"

// One mission of the chain: its number (1..25), the task panel's title and description, and how
// many recipe buttons it unlocks (-1 unlocks all of them).
struct MissionEntry {
    int number = 0;
    std::string title;
    std::string description;
    int buttons = 0;
};
ENGINE_JSON_FIELDS(MissionEntry, number, title, description, buttons)

// The help card of an item name: the text shown with the picture "Hints/" + item.
struct HelpCard {
    std::string item;
    std::string text;
};
ENGINE_JSON_FIELDS(HelpCard, item, text)

// The missions and help cards, read from data/missions/Missions.json.
struct MissionTable {
    std::vector<MissionEntry> missions;
    std::vector<HelpCard> helpCards;

    // Returns the entry of mission `number`, nullptr when the table has none.
    const MissionEntry* find(int number) const;
    // Returns the help card text of an item name, "" for names without a card.
    std::string helpCardText(const std::string& item) const;
};
ENGINE_JSON_FIELDS(MissionTable, missions, helpCards)

// Returns the shared table of the built-in resource "MissionTable" (registered on first use), never
// null. A
// missing or damaged file gives an empty table; entries numbered outside 1..25 or given twice are
// logged and left out.
std::shared_ptr<const MissionTable> missionTable();
