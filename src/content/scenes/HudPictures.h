#pragma once
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

// The game scene's interface pictures, drawn in code: round control buttons with their icon
// ("Hud/Jump", "Hud/Bag", "Hud/Pause", ...), the bare icons of the weapons and vitals
// ("Hud/Icon/Axe", "Hud/Icon/Heart", ...), the tutorial's pointer arrows ("Hud/Pointer/Left",
// "Right", "Up", "Down": the way each points) and highlight ring ("Hud/Highlight"), the joystick's
// ring and knob, the look pad's hint, the minimap's frame and the marks on the maps
// ("Hud/Map/Player", "Hud/Map/Goal", "Hud/Map/Station"). Each picture is made once per process and
// shared from then on; its pixels are drawn when it is first shown.
namespace hud_pictures {

// Makes every "Hud/" picture loadable through Resources.
void registerHudPictures();

// The picture at `path` ("Hud/..."), its pixels drawn when it is first shown; nullptr for a path
// that names none.
std::shared_ptr<engine::Sprite> picture(const std::string& path);

}  // namespace hud_pictures
