#pragma once
#include <string>

#include "platform/data/Resources.h"
#include "platform/ui/Sprite.h"

namespace support {

// Makes sure the loading screens' pictures "Loading/1" to "Loading/5" exist, as plain squares.
inline void registerLoadingPictures() {
    for (int n = 1; n <= 5; ++n) {
        const std::string path = "Loading/" + std::to_string(n);
        if (!engine::Resources::exists(path))
            engine::Resources::registerLoader<engine::Sprite>(
                path, [path] { return engine::Sprite::solid(path, 4, 4, engine::Color::white()); });
    }
}

}  // namespace support
