#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Json.h"

// A position in the island's world space.
struct LayoutPoint {
    float x = 0;
    float y = 0;
    float z = 0;

    engine::Vector3 vector() const { return {x, y, z}; }
};
ENGINE_JSON_FIELDS(LayoutPoint, x, y, z)

// Where the game scene puts things, read from data/gameplay/GamePlayLayout.json: the missions'
// start points and end points, the intro boat's path and its rock, the structures (campfire,
// storage box, tanning rack, boat, shelter) and the sizes of the interface, in canvas units of the
// reference resolution.
struct GamePlayLayout {
    float referenceWidth = 1280;
    float referenceHeight = 720;
    std::vector<LayoutPoint> missionStarts;  // one per mission, 0 to 25
    LayoutPoint mission1EndPoint{0, 0, -20};
    LayoutPoint mission1Tow{8, 0, -48};
    LayoutPoint mission4EndPoint{68, 0, 38};
    float endPointSize = 6;
    std::vector<LayoutPoint> introBoatPath;
    float introBoatSpeed = 8;
    LayoutPoint introRock{4, 0, -68};
    std::vector<LayoutPoint> structures;  // campfire, storage box, tanning rack, boat, shelter
    float dropPointAhead = 1.5f;
    float sidePanelWidth = 420;
    float panelHeight = 520;
    float dialogWidth = 640;
    float dialogHeight = 360;
    float buttonSize = 96;
    float smallButtonSize = 64;
    float textButtonWidth = 220;
    float textButtonHeight = 56;
    float recipeButtonHeight = 34;
    float loadingBarWidth = 900;
    float loadingBarHeight = 26;
    int titleFontSize = 30;
    int bodyFontSize = 20;
    int smallBackpackWidth = 4;
    int smallBackpackHeight = 3;
    int largeBackpackWidth = 6;
    int largeBackpackHeight = 4;

    // Returns the start point of `mission`, the world origin (logged) when the layout has none.
    engine::Vector3 missionStart(int mission) const;
    // Returns structure `index` (campfire 0 .. shelter 4), the origin when the layout has none.
    engine::Vector3 structure(int index) const;
};
ENGINE_JSON_FIELDS(GamePlayLayout, referenceWidth, referenceHeight, missionStarts, mission1EndPoint,
                   mission1Tow, mission4EndPoint, endPointSize, introBoatPath, introBoatSpeed, introRock,
                   structures, dropPointAhead, sidePanelWidth, panelHeight, dialogWidth, dialogHeight,
                   buttonSize, smallButtonSize, textButtonWidth, textButtonHeight, recipeButtonHeight,
                   loadingBarWidth, loadingBarHeight, titleFontSize, bodyFontSize, smallBackpackWidth,
                   smallBackpackHeight, largeBackpackWidth, largeBackpackHeight)

// Returns the game scene's layout from its data file; the built-in values (logged) when the file is
// missing or damaged.
GamePlayLayout loadGamePlayLayout();
