#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A picture for UI images: a name, a pixel size and, when loaded from a file or drawn in code,
// its RGBA pixels (8 bits per channel, rows from the top). Sprites are shared resources:
// Resources::load<Sprite>("Icons/Wood"). A picture drawn in code may be drawn only when it is first
// shown (see drawnWhenShown), so that a game that shows nothing (the console) draws nothing.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    // width * height * 4 bytes, or empty. Ask hasPixels() or pixel() first: they draw a picture
    // that waits to be drawn.
    mutable std::vector<uint8_t> pixels;
    float pixelsPerUnit = 100;
    // Borders for sliced drawing, in pixels.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    // A new sprite without pixels.
    static std::shared_ptr<Sprite> create(std::string name, int width, int height);
    // A new sprite of one colour, with pixels.
    static std::shared_ptr<Sprite> solid(std::string name, int width, int height, Color color);
    // The shared sprite at a resource path (see Resources::load), nullptr with a log line if none.
    static std::shared_ptr<Sprite> load(const std::string& path);
    // A new sprite whose pixels `draw` fills (handed width * height * 4 bytes of clear pixels) when
    // they are first asked for.
    using Drawing = std::function<void(std::vector<uint8_t>& rgba)>;
    static std::shared_ptr<Sprite> drawnWhenShown(std::string name, int width, int height, Drawing draw);

    // Whether it has its pixels, drawing them first when they wait to be drawn.
    bool hasPixels() const {
        if (drawing_) drawNow();
        return !pixels.empty() && pixels.size() == static_cast<size_t>(width) * height * 4;
    }
    // Whether its pixels wait to be drawn: nothing has asked for them yet.
    bool waitsToBeDrawn() const { return static_cast<bool>(drawing_); }
    // The colour at (x, y) counted from the top-left; clear outside or without pixels.
    Color pixel(int x, int y) const;

private:
    void drawNow() const;
    mutable Drawing drawing_;
};

}  // namespace engine
