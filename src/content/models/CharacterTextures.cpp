#include "content/models/CharacterTextures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "content/models/IslandModels.h"
#include "platform/data/Resources.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

using engine::Color;
using models::hex;

namespace character_textures {

namespace {

Color scaled(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, 1};
}

// A fixed grain per texel, -1 to 1: cloth and leather are never one flat colour.
float grain(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffff) / 32767.5f - 1;
}

// The front half's horizontal coordinate, 0 at its centre line; -1 for the back half.
int fromCentre(int x) {
    return x < kSize / 2 ? std::abs(x - kSize / 4) : -1;
}

bool front(int x) {
    return x < kSize / 2;
}

// A light blue-grey check shirt with a V neck, a row of buttons and a breast pocket.
Color ericShirt(int x, int y) {
    const Color base = hex(0x3F6E8C), band = hex(0x33607C), cross = hex(0x2A4F68);
    const bool bx = x % 8 < 2, by = y % 8 < 2;
    Color c = bx && by ? cross : (bx || by ? band : base);
    const int d = fromCentre(x);
    if (front(x)) {
        if (y < 10 && d < 10 - y) return hex(0xE0B08A);  // the neck in the V
        if (d == 0 && y > 12 && y % 9 == 4) return hex(0xF2E6C9);
        if (x >= 4 && x <= 11 && (y == 16 || y == 26 || ((x == 4 || x == 11) && y > 16 && y < 26)))
            return cross;
    }
    if (y >= 60) c = cross;
    return scaled(c, 1 + 0.05f * grain(x, y));
}

// A terracotta shirt with cream stripes and a round cream collar.
Color sophiaShirt(int x, int y) {
    Color c = (y % 11) < 3 ? hex(0xF2E6C9) : hex(0xB5453A);
    const int d = fromCentre(x);
    if (front(x)) {
        const int r = d * d + y * y;
        if (r < 36) return hex(0xE0B08A);
        if (r < 90) return hex(0xF2E6C9);
    }
    if (y >= 61) c = hex(0x8E2F27);
    return scaled(c, 1 + 0.05f * grain(x, y));
}

// A leather jacket: a shaggy fur collar, a laced seam down the front, stitched edges and a belt
// with a metal buckle.
Color ericOutfit(int x, int y) {
    const Color leather = hex(0x6E4A2A), dark = hex(0x4A3019), fur = hex(0xE8DCC0);
    const int shag = 6 + static_cast<int>(3 * (grain(x, 0) + 1));
    if (y < shag) return scaled(fur, 1 + 0.08f * grain(x, y));
    const int d = fromCentre(x);
    if (y >= 52 && y < 58) {
        if (front(x) && d < 4) return (d == 3 || y == 52 || y == 57) ? hex(0xA7ADB3) : dark;
        return scaled(hex(0x3A2616), 1 + 0.05f * grain(x, y));
    }
    if (front(x)) {
        if (d == 0) return dark;
        if (d <= 3 && y % 6 == (d + 1) % 6) return hex(0xC8A96A);  // laces across the seam
        if ((d == 12 || d == 13) && y % 4 < 2) return scaled(leather, 1.35f);
    } else if ((x == 34 || x == 61) && y % 4 < 2) {
        return scaled(leather, 1.35f);
    }
    return scaled(leather, 1 + 0.12f * grain(x / 2, y / 2));
}

// A hide tunic with darker patches, fur trim at the neck and the hem, laces and a leather sash.
Color sophiaOutfit(int x, int y) {
    const Color hide = hex(0xB08A5A), patch = hex(0x8A6A42), fur = hex(0xF4F1E8);
    const int shag = 5 + static_cast<int>(2.5f * (grain(x, 1) + 1));
    if (y < shag || y > 58 - static_cast<int>(2 * (grain(x, 2) + 1)))
        return scaled(fur, 1 + 0.08f * grain(x, y));
    const int d = fromCentre(x);
    // A sash from the left shoulder to the right hip, on both halves.
    const int sash = (x % (kSize / 2)) - (y * 30 / kSize);
    if (sash >= -3 && sash <= 3) return scaled(hex(0x6E4A2A), 1 + 0.06f * grain(x, y));
    if (front(x) && d <= 2 && y < 30 && (y + d) % 5 == 0) return hex(0x4A3019);
    const float blot = std::sin(x * 0.45f) * std::cos(y * 0.37f) + 0.4f * std::sin((x + y) * 0.9f);
    Color c = blot > 0.7f ? patch : hide;
    return scaled(c, 1 + 0.07f * grain(x, y));
}

struct Look {
    const char* name;
    Color (*paint)(int x, int y);
};

constexpr Look kLooks[] = {
    {"Eric Shirt", ericShirt},
    {"Eric Outfit", ericOutfit},
    {"Sophia Shirt", sophiaShirt},
    {"Sophia Outfit", sophiaOutfit},
};

uint8_t byte(float v) {
    return static_cast<uint8_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255));
}

}  // namespace

std::shared_ptr<engine::Sprite> paint(const std::string& name) {
    for (const Look& look : kLooks) {
        if (name != look.name) continue;
        auto sprite = engine::Sprite::create("Textures/" + name, kSize, kSize);
        sprite->pixels.resize(static_cast<size_t>(kSize) * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Color c = look.paint(x, y);
                uint8_t* p = &sprite->pixels[(static_cast<size_t>(y) * kSize + x) * 4];
                p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = 255;
            }
        return sprite;
    }
    return nullptr;
}

void registerAll() {
    static const bool registered = [] {
        for (const Look& look : kLooks) {
            const std::string name = look.name;
            engine::Resources::registerLoader<engine::Sprite>("Textures/" + name,
                                                              [name] { return paint(name); });
            engine::Resources::registerLoader<engine::Material>("Materials/" + name, [name] {
                auto m = std::make_shared<engine::Material>();
                m->name = name;
                m->texture = "Textures/" + name;
                return m;
            });
        }
        return true;
    }();
    (void)registered;
}

}  // namespace character_textures
