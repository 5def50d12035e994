#pragma once
#include <optional>
#include <string_view>

namespace engine {
class Dropdown;
class GameObject;
class Slider;
}  // namespace engine

// The settings both scenes change the same way, each stored the moment it changes.

// Music on or off: the bird ambience `birds` shows or hides with it, the game music starts or
// stops, and "sound" stores 0 (on) or 1 (off).
void switchMusic(bool on, engine::GameObject* birds);

// The volume slider's value becomes the shared audio source's volume and is stored in "Volume";
// returns it (nullopt, changing nothing, without a slider).
std::optional<float> storeVolume(const engine::Slider* slider);

// Returns the quality level (1..5) that an option object of the quality dropdown stands for,
// "Item 0: Fast" to "Item 4: Fantastic"; 0 for any other name.
int qualityLevelForOption(std::string_view optionName);

// The quality dropdown's change in either scene: when the dropdown's object is active, the picked
// option (the selected object) sets the quality level and stores it in "Graphic"; without a picked
// option the stored level is set again and the dropdown goes back to it, storing nothing.
void applyQualityChoice(engine::Dropdown* dropdown);
