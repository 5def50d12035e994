#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

// Small services the screens of both scenes share.

// Plays the interface click on the current sound manager; silent when there is none.
void playClickSound();

// Returns the pictures of the built-in folder `folder` ("Loading" gives "Loading/1",
// "Loading/2", ... up to the first number that has none), in that order.
std::vector<std::shared_ptr<engine::Sprite>> loadFolderPictures(const std::string& folder);

// Shows or hides `object` when it is set; does nothing when it is not.
template <class Handle>
void setShown(const Handle& object, bool shown) {
    if (object) object->setActive(shown);
}
