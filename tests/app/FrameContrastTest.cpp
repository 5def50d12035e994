/*
 * Paints small frames in memory and measures contrast on them. contrastRatio compares two colours;
 * glyphContrast takes the same scene drawn with and without a text, treats the pixels that differ
 * inside a box as the text, and measures them against the frame without it. It gives no result
 * when nothing differs there or when the frames differ in size.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "app/console/FrameContrast.h"

namespace {

using Rgb = std::array<uint8_t, 3>;

// A w x h frame of one colour.
engine::FramePixels frame(int w, int h, Rgb colour) {
    engine::FramePixels f;
    f.width = w, f.height = h;
    // Four bytes a pixel, row after row, with full alpha; paint relies on this layout for its
    // index.
    for (int i = 0; i < w * h; ++i) f.rgba.insert(f.rgba.end(), {colour[0], colour[1], colour[2], 255});
    return f;
}

// Right and bottom are exclusive, so {4, 2, 8, 8} covers 4 by 6 pixels. Nothing is clipped here:
// the box must lie inside the frame. Alpha stays as it was.
void paint(engine::FramePixels& f, PixelBox box, Rgb colour) {
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            for (int c = 0; c < 3; ++c) f.rgba[(static_cast<size_t>(y) * f.width + x) * 4 + c] = colour[c];
}

TEST(FrameContrastTest, RatiosFollowRelativeLuminance) {
    const Rgb black{0, 0, 0}, white{255, 255, 255}, grey{119, 119, 119};
    // White has luminance 1 and black 0, and 0.05 is added to each: 1.05 / 0.05 = 21. The order of
    // the colours does not matter.
    EXPECT_NEAR(contrastRatio(black.data(), white.data()), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(white.data(), black.data()), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(grey.data(), grey.data()), 1.0f, 1e-6f);
    EXPECT_NEAR(contrastRatio(grey.data(), white.data()), 4.48f, 0.02f);  // the classic borderline grey
}

TEST(FrameContrastTest, GlyphsAreMeasuredAgainstWhatIsDrawnBehindThem) {
    const Rgb panel{31, 26, 20}, cream{242, 230, 201}, darkGrey{50, 50, 50}, sand{217, 199, 153};
    struct Case {
        const char* what;
        Rgb ground, ink;
        float low, high;
    };
    const Case cases[] = {
        {"cream on the dark panel", panel, cream, 13, 16},
        {"dark grey on the dark panel", panel, darkGrey, 1.2f, 1.5f},
        {"dark on a sand button", sand, panel, 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::FramePixels without = frame(20, 10, c.ground), with = without;
        paint(with, {4, 2, 8, 8}, c.ink);  // a "glyph" stroke
        const auto measured = glyphContrast(with, without, {0, 0, 20, 10});
        ASSERT_TRUE(measured);
        EXPECT_GE(*measured, c.low);
        EXPECT_LE(*measured, c.high);
    }
}

TEST(FrameContrastTest, AntiAliasedEdgesDoNotLowerTheMeasure) {
    const Rgb ground{31, 26, 20}, ink{242, 230, 201}, edge{120, 112, 95};
    engine::FramePixels without = frame(30, 10, ground), with = without;
    // The edge colour covers 26 by 6 = 156 pixels and the ink then replaces 20 of them, leaving
    // 136 edge pixels. A mean over all changed pixels would land near the edge colour, yet the
    // result must be the ink's own ratio.
    paint(with, {2, 2, 28, 8}, edge);  // many half-covered pixels around
    paint(with, {10, 4, 20, 6}, ink);  // the glyphs' cores
    const auto measured = glyphContrast(with, without, {0, 0, 30, 10});
    ASSERT_TRUE(measured);
    EXPECT_NEAR(*measured, contrastRatio(ink.data(), ground.data()), 0.01f);
}

TEST(FrameContrastTest, NothingToMeasureWhereTheTextDrawsNothing) {
    const engine::FramePixels same = frame(10, 10, {90, 90, 90});
    EXPECT_FALSE(glyphContrast(same, same, {0, 0, 10, 10}));
    engine::FramePixels with = same;
    paint(with, {0, 0, 2, 2}, {255, 255, 255});
    EXPECT_FALSE(glyphContrast(with, same, {5, 5, 10, 10})) << "the difference lies outside the box";
    // Clipped, the box covers pixels 0 to 2 each way and so still holds the painted 2 by 2 square.
    EXPECT_TRUE(glyphContrast(with, same, {-5, -5, 3, 3})) << "a box past the edge is clipped to the frame";
    EXPECT_FALSE(glyphContrast(with, frame(8, 8, {90, 90, 90}), {0, 0, 10, 10})) << "frames of two sizes";
}

}  // namespace
