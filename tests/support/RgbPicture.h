#pragma once
#include <stb_image.h>

#include <algorithm>
#include <array>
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

// The picture boxed down to w x h (each output pixel the mean of its box).
inline RgbPicture shrink(const RgbPicture& p, int w, int h) {
    RgbPicture out;
    out.width = w, out.height = h;
    out.rgb.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = x * p.width / w, x1 = std::max(x0 + 1, (x + 1) * p.width / w);
            const int y0 = y * p.height / h, y1 = std::max(y0 + 1, (y + 1) * p.height / h);
            std::array<double, 3> sum{};
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx)
                    for (int c = 0; c < 3; ++c) sum[c] += p.at(xx, yy)[c];
            const double n = static_cast<double>((x1 - x0) * (y1 - y0));
            for (int c = 0; c < 3; ++c)
                out.rgb[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned char>(sum[c] / n);
        }
    return out;
}

}  // namespace support
