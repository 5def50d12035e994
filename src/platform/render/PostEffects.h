#pragma once

namespace engine {

class RenderImage;

// Hands `image` to each enabled image effect on the main camera's object, in component order.
// Returns how many effects ran.
int runImageEffects(RenderImage& image);

}  // namespace engine
