#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A picture for UI images: a name, a pixel size and, when loaded from a file or drawn in code,
// its RGBA pixels (8 bits per channel, rows from the top). Sprites are shared resources:
// Resources::load<Sprite>("Icons/Wood").
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, or empty
    float pixelsPerUnit = 100;
    // Borders for sliced drawing, in pixels.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    // A new sprite without pixels.
    static std::shared_ptr<Sprite> create(std::string name, int width, int height);
    // A new sprite of one colour, with pixels.
    static std::shared_ptr<Sprite> solid(std::string name, int width, int height, Color color);
    // The shared sprite at a resource path (see Resources::load), nullptr with a log line if none.
    static std::shared_ptr<Sprite> load(const std::string& path);

    bool hasPixels() const {
        return !pixels.empty() && pixels.size() == static_cast<size_t>(width) * height * 4;
    }
    // The colour at (x, y) counted from the top-left; clear outside or without pixels.
    Color pixel(int x, int y) const;
};

}  // namespace engine
