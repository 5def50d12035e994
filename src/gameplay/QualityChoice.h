#pragma once
#include <string_view>

namespace engine {
class Dropdown;
}

// Returns the quality level (1..5) that an option object of the quality dropdown stands for,
// "Item 0: Fast" to "Item 4: Fantastic"; 0 for any other name.
int qualityLevelForOption(std::string_view optionName);

// The quality dropdown's change in either scene: when the dropdown's object is active, the picked
// option (the selected object) sets the quality level and stores it in "Graphic"; without a picked
// option the stored level is set again and the dropdown goes back to it, storing nothing.
void applyQualityChoice(engine::Dropdown* dropdown);
