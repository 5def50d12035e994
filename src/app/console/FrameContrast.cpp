/*
 * Measures how far text stands out in a rendered frame by comparing two captures pixel by pixel.
 * glyphContrast keeps the pixels that changed, rates each with contrastRatio and reduces the
 * ratings to one median; the ratio works on luminance from linear light, not on raw bytes.
 */
#include "app/console/FrameContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Undoes the sRGB curve, because channels can only be weighted and summed as linear light: byte
// 128 gives about 0.216, not 0.5.
float linear(uint8_t channel) {
    const float c = static_cast<float>(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(const uint8_t* rgb) {
    return 0.2126f * linear(rgb[0]) + 0.7152f * linear(rgb[1]) + 0.0722f * linear(rgb[2]);
}

int difference(const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

}  // namespace

float contrastRatio(const uint8_t* a, const uint8_t* b) {
    const float la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::optional<float> glyphContrast(const engine::FramePixels& withTexts, const engine::FramePixels& without,
                                   PixelBox box) {
    // One index addresses both captures below, so their sizes must match.
    if (withTexts.width != without.width || withTexts.height != without.height) return std::nullopt;
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.right = std::min(box.right, withTexts.width);
    box.bottom = std::min(box.bottom, withTexts.height);
    struct Glyph {
        int strength;
        float contrast;
    };
    std::vector<Glyph> glyphs;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const size_t at = (static_cast<size_t>(y) * withTexts.width + x) * 4;
            const uint8_t* drawn = &withTexts.rgba[at];
            const uint8_t* behind = &without.rgba[at];
            const int d = difference(drawn, behind);
            if (d > 24) glyphs.push_back({d, contrastRatio(drawn, behind)});
        }
    if (glyphs.empty()) return std::nullopt;
    // The glyphs' cores, not their anti-aliased edges: the tenth that differs most.
    std::sort(glyphs.begin(), glyphs.end(),
              [](const Glyph& a, const Glyph& b) { return a.strength > b.strength; });
    // Rounds up so that one pixel is left at least: 7 keep 1, 25 keep 3.
    glyphs.resize((glyphs.size() + 9) / 10);
    std::vector<float> contrasts;
    for (const Glyph& g : glyphs) contrasts.push_back(g.contrast);
    std::nth_element(contrasts.begin(), contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() / 2),
                     contrasts.end());
    return contrasts[contrasts.size() / 2];
}
