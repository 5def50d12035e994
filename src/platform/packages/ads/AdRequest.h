#pragma once

namespace engine {

// A request for one ad. House ads need nothing from it; it exists so that every load names a
// fresh request, as the ad network wants.
struct AdRequest {};

}  // namespace engine
