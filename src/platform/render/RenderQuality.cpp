#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <array>

#include "platform/packages/device/QualitySettings.h"

namespace engine {

RenderQuality RenderQuality::forLevel(int level) {
    // Level 1 is the default; it has to hold 60 frames a second on a software renderer.
    static const std::array<RenderQuality, 6> kLevels{{
        {90, false, 0, 0.6f, 0.5f, false},
        {140, false, 0, 0.8f, 0.75f, false},
        {180, false, 0, 1.0f, 1.0f, true},
        {220, true, 1024, 1.0f, 1.0f, true},
        {260, true, 2048, 1.0f, 1.0f, true},
        {320, true, 2048, 1.0f, 1.5f, true},
    }};
    return kLevels[static_cast<size_t>(std::clamp(level, 0, 5))];
}

RenderQuality RenderQuality::current() {
    return forLevel(QualitySettings::level());
}

}  // namespace engine
