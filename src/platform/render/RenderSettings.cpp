/*
 * Keeps one shared set of settings, created on first use.
 */
#include "platform/render/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::reset() {
    // Assigns in place, so references from current() stay valid.
    current() = RenderSettings{};
}

}  // namespace engine
