/*
 * Builds sprites and reads their pixels. Sizes are fixed at creation, with negative ones raised to
 * 0. Pixels are either filled at once or left to a stored drawing, which the first hasPixels() or
 * pixel() call runs.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Resources.h"

namespace engine {
namespace {
// Clamping first keeps the cast from wrapping; 0.5 gives 127.5, which rounds to 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}
}  // namespace

std::shared_ptr<Sprite> Sprite::create(std::string name, int width, int height) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = std::max(0, width);
    s->height = std::max(0, height);
    return s;
}

std::shared_ptr<Sprite> Sprite::solid(std::string name, int width, int height, Color color) {
    auto s = create(std::move(name), width, height);
    s->pixels.resize(static_cast<size_t>(s->width) * s->height * 4);
    for (size_t i = 0; i < s->pixels.size(); i += 4) {
        s->pixels[i] = toByte(color.r);
        s->pixels[i + 1] = toByte(color.g);
        s->pixels[i + 2] = toByte(color.b);
        s->pixels[i + 3] = toByte(color.a);
    }
    return s;
}

std::shared_ptr<Sprite> Sprite::drawnWhenShown(std::string name, int width, int height, Drawing draw) {
    auto s = create(std::move(name), width, height);
    s->drawing_ = std::move(draw);
    return s;
}

void Sprite::drawNow() const {
    // The drawing is taken out before it runs, so a hasPixels() call from inside it does not start
    // it again.
    const Drawing draw = std::move(drawing_);
    drawing_ = nullptr;
    pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    draw(pixels);
}

std::shared_ptr<Sprite> Sprite::load(const std::string& path) {
    return Resources::load<Sprite>(path);
}

Color Sprite::pixel(int x, int y) const {
    if (!hasPixels() || x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    // Four bytes per pixel, row by row: in a width of 10, (3, 2) starts at byte 92.
    size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
}

}  // namespace engine
