#pragma once
#include <optional>

#include "platform/render/Renderer.h"

// A rectangle of pixels, x and y from the top left, right and bottom exclusive.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The contrast ratio (1 to 21, on relative luminance) of two sRGB colours given as bytes.
float contrastRatio(const uint8_t* a, const uint8_t* b);

// How a text stands out from what is drawn behind it, measured on two captures of one frame, one
// with the texts and one without: over the pixels of `box` where the two differ (the glyphs), the
// median contrast between each pixel as drawn and the same pixel behind the text. Nothing when no
// pixel differs (the text is covered, or draws nothing there).
std::optional<float> glyphContrast(const engine::FramePixels& withTexts, const engine::FramePixels& without,
                                   PixelBox box);
