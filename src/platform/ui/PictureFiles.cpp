/*
 * Registers the PNG files of a folder tree as named sprites and decodes each when its loader runs.
 * Registration only walks the directory; the pixels are read later through loadPictureFile, which
 * can also be called directly.
 */
#include "platform/ui/PictureFiles.h"

#include <stb_image.h>

#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> loadPictureFile(const std::filesystem::path& file, const std::string& name) {
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels per pixel whatever the file holds, which the copy
    // size below depends on.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::error("cannot read the picture " + file.string() + ": " + stbi_failure_reason());
        return nullptr;
    }
    auto sprite = Sprite::create(name, w, h);
    // The pixels must be copied before stb_image's buffer is freed.
    sprite->pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return sprite;
}

int registerPictureFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::warning("no pictures folder at " + folder.string() + "; plain colours stand in");
        return 0;
    }
    int found = 0;
    // A walk error ends the loop through ec, keeping the pictures registered so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".png") continue;
        std::filesystem::path relative = it->path().lexically_relative(folder);
        relative.replace_extension();
        std::string name = relative.generic_string();
        std::filesystem::path file = it->path();
        // Captured by value, because the loader outlives this iteration's variables.
        Resources::registerLoader<Sprite>(name, [file, name] { return loadPictureFile(file, name); });
        ++found;
    }
    return found;
}

}  // namespace engine
