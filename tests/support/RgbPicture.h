#pragma once
#include <stb_image.h>

#include <cstddef>
#include <filesystem>
#include <vector>

namespace support {

// A PNG read as 8-bit RGB rows, top row first.
struct RgbPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    // Reads the file; false (and the picture left empty) when it cannot be read as a picture.
    bool load(const std::filesystem::path& file) {
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
        if (!data) {
            width = height = 0;
            return false;
        }
        rgb.assign(data, data + static_cast<size_t>(width) * height * 3);
        stbi_image_free(data);
        return true;
    }
    // The three channels of pixel (x, y), x right and y down.
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

}  // namespace support
