#pragma once
#include <optional>
#include <string_view>

#include "platform/ui/Language.h"

namespace engine {
class Dropdown;
class GameObject;
class Slider;
}  // namespace engine

// The settings both scenes change the same way, each stored the moment it changes.

// Music on or off: the bird ambience `birds` shows or hides with it, the game music starts or
// stops, and "sound" stores 0 (on) or 1 (off).
void switchMusic(bool on, engine::GameObject* birds);

// The bird ambience `birds` follows the music settings: when `decides` it is shown exactly while
// the music is on ("sound" 0) and the volume above 0, and either way it plays at the stored volume.
void applyAmbience(engine::GameObject* birds, bool decides);

// The volume slider's value becomes the shared audio source's volume and is stored in "Volume";
// returns it (nullopt, changing nothing, without a slider).
std::optional<float> storeVolume(const engine::Slider* slider);

// Returns the quality level (1..5) that an option object of the quality dropdown stands for,
// "Item 0: Fast" to "Item 4: Fantastic"; 0 for any other name.
int qualityLevelForOption(std::string_view optionName);

// The quality level stored in "Graphic", held to the dropdown's 1..5: a stored value outside them
// (a hand-edited or damaged save) reads as the nearest, which is stored back with a log line.
int storedQualityLevel();

// The stored volume, 0..1; a value outside it (or not a number) is stored back as the nearest
// bound (the default for not a number), with a log line.
float storedVolume();

// True when the stored control mode is the third-person view ("Mode" is "Second", as it reads
// while absent): the camera and both settings panels follow this one reading.
bool thirdPersonStored();

// The quality dropdown's change in either scene: when the dropdown's object is active, the picked
// option (the selected object) sets the quality level and stores it in "Graphic"; without a picked
// option the stored level is set again and the dropdown goes back to it, storing nothing.
void applyQualityChoice(engine::Dropdown* dropdown);

// The language a start shows: `chosen` (the command line's, for this session only) when given, else
// the stored choice ("Language"), else `system` (the locale's), else Chinese. Stores nothing.
engine::Language startLanguage(std::optional<engine::Language> chosen,
                               std::optional<engine::Language> system);

// The language choice in either scene's settings (and the console's): "zh" or "en" is stored in
// "Language" and flushed at once, and every open text is redrawn in it. False, changing nothing,
// for any other code.
bool chooseLanguage(std::string_view code);
