/*
 * Generates the blood overlay's colour picture and its normal map in code. Both read the same
 * field from reach(), so the bumps line up with the splashes. The field is built from hashed noise
 * on first use and then kept, and with no random seed involved it has the same shape on each run.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "world/BloodScreenEffect.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 288;

// Repeatable noise value in 0..1 for a grid point. The arithmetic is unsigned so that overflow
// wraps instead of being undefined, also for negative coordinates.
float hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Blends the hashes of the four surrounding grid points. floor() is needed because a plain cast
// would round negative coordinates towards zero and pick the wrong cell.
float valueNoise(float x, float y) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = smooth(x - ix), fy = smooth(y - iy);
    float a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1), d = hash(ix + 1, iy + 1);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

// The five amplitudes, 0.5 down to 0.03125, sum to 0.96875, so the result stays below 1 without
// being normalised.
float fractal(float x, float y) {
    float sum = 0, amp = 0.5f, freq = 1;
    for (int o = 0; o < 5; ++o) {
        sum += valueNoise(x * freq, y * freq) * amp;
        freq *= 2.1f;
        amp *= 0.5f;
    }
    return sum;
}

// How far in from the edges the blood reaches at each texel: 1 at the rim, falling to 0 towards
// the middle, with ragged splashes and a few drips running down from the top.
const std::vector<float>& reach() {
    static const std::vector<float> field = [] {
        std::vector<float> f(static_cast<size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float u = (x + 0.5f) / kWidth - 0.5f, v = (y + 0.5f) / kHeight - 0.5f;
                // Stretched distance from the centre: 0 in the middle, about 0.93 at the side
                // edges, 1.17 at the top and bottom, and 1.5 in the corners.
                float r = std::sqrt(u * u * 1.2f + v * v * 1.9f) * 1.7f;
                float n = fractal(x / 40.0f, y / 40.0f);
                float drip = 0;
                float column = valueNoise(x / 9.0f, 3.7f);
                // The noise row is fixed, so a column keeps one value over its whole height. At
                // 0.82 its drip starts at 0.35 and runs out 35% of the way down.
                if (column > 0.72f)
                    drip = std::max(0.0f, (column - 0.72f) * 3.5f - (y / static_cast<float>(kHeight)));
                float value = (r - 0.45f) * 1.6f + (n - 0.5f) * 0.8f + drip;
                f[static_cast<size_t>(y) * kWidth + x] = std::clamp(value, 0.0f, 1.0f);
            }
        return f;
    }();
    return field;
}

uint8_t byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

std::shared_ptr<const engine::Sprite> bloodPicture() {
    static const std::shared_ptr<const engine::Sprite> picture =
        engine::Sprite::drawnWhenShown("Blood", kWidth, kHeight, [](std::vector<uint8_t>& rgba) {
            const std::vector<float>& f = reach();
            for (size_t i = 0; i < f.size(); ++i) {
                float a = f[i];
                // Stays 0 until the alpha passes about 0.17. At alpha 0.5 it is 0.4, which lowers
                // red from 0.557 to 0.449.
                float dark = std::clamp(a * 1.2f - 0.2f, 0.0f, 1.0f);
                // #8E1B1B in the splashes, darker towards the rim.
                rgba[i * 4 + 0] = byte(0.557f - 0.27f * dark);
                rgba[i * 4 + 1] = byte(0.106f - 0.06f * dark);
                rgba[i * 4 + 2] = byte(0.106f - 0.06f * dark);
                rgba[i * 4 + 3] = byte(a);
            }
        });
    return picture;
}

std::shared_ptr<const engine::Sprite> bloodNormalMap() {
    static const std::shared_ptr<const engine::Sprite> map =
        engine::Sprite::drawnWhenShown("Blood Normals", kWidth, kHeight, [](std::vector<uint8_t>& rgba) {
            const std::vector<float>& f = reach();
            // Clamps the coordinates, so border texels use themselves in place of a neighbour
            // outside the picture.
            auto at = [&](int x, int y) {
                x = std::clamp(x, 0, kWidth - 1);
                y = std::clamp(y, 0, kHeight - 1);
                return f[static_cast<size_t>(y) * kWidth + x];
            };
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    // Slope from the neighbours on both sides, scaled by 6 to make the relief
                    // steeper.
                    float dx = (at(x + 1, y) - at(x - 1, y)) * 6, dy = (at(x, y + 1) - at(x, y - 1)) * 6;
                    float len = std::sqrt(dx * dx + dy * dy + 1);
                    size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
                    // Packs each component from -1..1 into a byte; where the field is flat the
                    // texel is 128, 128, 255.
                    rgba[i + 0] = byte(-dx / len * 0.5f + 0.5f);
                    rgba[i + 1] = byte(-dy / len * 0.5f + 0.5f);
                    rgba[i + 2] = byte(1 / len * 0.5f + 0.5f);
                    rgba[i + 3] = 255;
                }
        });
    return map;
}
