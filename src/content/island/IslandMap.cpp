/*
 * Frames the island's land in a square and paints that square as a picture from above. mapFrameOf
 * finds the square, drawIslandMap fills it pixel by pixel, and MapFrame::toMap places world points
 * on it, so points match the picture only when both use the same frame and sea level. Height
 * decides between sea and land colours.
 */
#include "content/island/IslandMap.h"

#include <algorithm>
#include <cmath>

namespace island {

namespace {

constexpr float kSeaBand = 0.08f;  // the share of the map left to sea on each side of the land

engine::Color hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, 1};
}

// Clamping t lets callers pass raw ratios beyond 1. The result is opaque whatever the inputs'
// alpha.
engine::Color mix(engine::Color a, engine::Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The ground's own colour at (x, z), blended from the four samples of the field's colours
// around it.
engine::Color groundColour(const engine::HeightField& f, float x, float z) {
    // Without one colour per height sample the lookup below would read out of range, so the ground
    // gets a single colour.
    if (f.colors.size() != f.heights.size()) return hex(0x6A9A3A);
    const float gx = std::clamp((x - f.origin.x) / f.cellSize, 0.0f, static_cast<float>(f.columns - 1));
    const float gz = std::clamp((z - f.origin.z) / f.cellSize, 0.0f, static_cast<float>(f.rows - 1));
    // The cell stops one short of the last sample so that c + 1 and r + 1 exist. With 5 columns,
    // the far edge has gx = 4, c = 3 and u = 1, which takes the last column in full. The field
    // needs at least two columns and two rows.
    const int c = std::min(static_cast<int>(gx), f.columns - 2),
              r = std::min(static_cast<int>(gz), f.rows - 2);
    const float u = gx - static_cast<float>(c), v = gz - static_cast<float>(r);
    auto at = [&f](int col, int row) {
        return f.colors[static_cast<size_t>(row) * static_cast<size_t>(f.columns) + static_cast<size_t>(col)];
    };
    return mix(mix(at(c, r), at(c + 1, r), u), mix(at(c, r + 1), at(c + 1, r + 1), u), v);
}

// The clamp matters because shading can push a channel past 1, which would not fit in a byte.
uint8_t byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

engine::Vector2 MapFrame::toMap(float x, float z) const {
    return {(x - minX) / size, (z - minZ) / size};
}

MapFrame mapFrameOf(const engine::HeightField& terrain, float seaLevel) {
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (int r = 0; r < terrain.rows; ++r)
        for (int c = 0; c < terrain.columns; ++c) {
            // Ground exactly at sea level counts as sea, as it does when the map is drawn.
            if (terrain.heightAt(c, r) <= seaLevel) continue;
            const float x = terrain.origin.x + static_cast<float>(c) * terrain.cellSize;
            const float z = terrain.origin.z + static_cast<float>(r) * terrain.cellSize;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
        }
    // The bounds start inverted and stay so when no sample rises above the sea.
    if (minX > maxX) {
        minX = terrain.origin.x, maxX = terrain.origin.x + terrain.width();
        minZ = terrain.origin.z, maxZ = terrain.origin.z + terrain.depth();
    }
    // The longer side sets the square, and the floor of 1 keeps the size above zero, by which
    // toMap divides, when a single sample is land.
    const float land = std::max({maxX - minX, maxZ - minZ, 1.0f});
    // Land 84 m across gives 84 / 0.84 = 100 m, which leaves 8 m of sea at each end.
    const float size = land / (1 - 2 * kSeaBand);
    return {(minX + maxX) / 2 - size / 2, (minZ + maxZ) / 2 - size / 2, size};
}

std::shared_ptr<engine::Sprite> drawIslandMap(const engine::HeightField& terrain, const MapFrame& frame,
                                              float seaLevel, int pixels, const std::string& name) {
    pixels = std::max(pixels, 1);
    auto sprite = engine::Sprite::create(name, pixels, pixels);
    sprite->pixels.resize(static_cast<size_t>(pixels) * static_cast<size_t>(pixels) * 4);
    const engine::Color shallow = hex(0x3FA7B5), deep = hex(0x1B4F72), foam = hex(0xF4F1E8);
    const engine::Vector3 light = engine::Vector3{-1, 2.2f, 1}.normalized();  // from the north-west, high
    const float step = frame.size / static_cast<float>(pixels);
    const bool valid = terrain.isValid();
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            // Rows run from the top of the picture: the north edge of the frame.
            const float wx = frame.minX + (static_cast<float>(x) + 0.5f) * step;
            // Samples the pixel's centre, and subtracts because rows go down while z grows
            // upwards.
            const float wz = frame.minZ + frame.size - (static_cast<float>(y) + 0.5f) * step;
            const bool inside = valid && wx >= terrain.origin.x && wz >= terrain.origin.z &&
                                wx <= terrain.origin.x + terrain.width() &&
                                wz <= terrain.origin.z + terrain.depth();
            // Outside the field the depth counts as 100, which the clamp in mix turns into plain
            // deep sea.
            const float h = inside ? terrain.sampleHeight(wx, wz) - seaLevel : -100;
            engine::Color out;
            if (h <= 0) {
                const float depth = -h;
                out = mix(shallow, deep, depth / 5);
                // Foam is full at the waterline and gone at 0.35 deep; at 0.175 it is half the
                // colour.
                if (depth < 0.35f) out = mix(foam, out, depth / 0.35f);
            } else {
                const engine::Vector3 n = terrain.sampleNormal(wx, wz);
                // Light ranges from 0.78 on slopes turned away to 1.10 on slopes facing it.
                const float lit = 0.78f + 0.32f * std::max(0.0f, engine::Vector3::dot(n, light));
                const engine::Color g = groundColour(terrain, wx, wz);
                out = {g.r * lit, g.g * lit, g.b * lit, 1};
            }
            uint8_t* p = &sprite->pixels[(static_cast<size_t>(y) * static_cast<size_t>(pixels) +
                                          static_cast<size_t>(x)) *
                                         4];
            p[0] = byte(out.r), p[1] = byte(out.g), p[2] = byte(out.b), p[3] = 255;
        }
    return sprite;
}

}  // namespace island
