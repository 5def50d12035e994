#pragma once
#include <memory>
#include <vector>

#include "platform/ui/Sprite.h"

// The six prize pictures of the daily wheel, in prize order (1 apple, 2 meat, 3 coconut, 4 wood,
// 5 stone, 6 metal): the built-in pictures "Spin/Apple" ... "Spin/Metal".
std::vector<std::shared_ptr<engine::Sprite>> wheelPictures();

// Registers plain stand-ins for the wheel's pictures (its prizes, "Spin/Wheel" and "Spin/Pointer")
// that no one else has registered.
void registerMenuPictures();
