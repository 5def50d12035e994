#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// The mark an object leaves on the minimap and the full map, while shown.
class MinimapMarker : public Component {
public:
    static constexpr TypeName<MinimapMarker> kTypeName{"MinimapMarker"};

    MinimapMarker();
    ~MinimapMarker() override;

    // Every marker that exists now, oldest first (a map reads them each frame without a search).
    static const std::vector<MinimapMarker*>& all();

    // What the map draws for it (an icon name of the map's art).
    std::string icon;
    bool shown = true;
    // The missions it is shown during; during every mission when empty.
    std::vector<int> missions;
};

}  // namespace engine
