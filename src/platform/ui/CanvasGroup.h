#pragma once
#include "platform/core/Component.h"

namespace engine {

class GameObject;

// Settings for a whole subtree of UI: its alpha, whether its widgets take input, and whether it
// receives raycasts at all. With ignoreParentGroups the groups above it stop counting.
class CanvasGroup : public Component {
public:
    static constexpr TypeName<CanvasGroup> kTypeName{"CanvasGroup"};

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // True when every enabled group on `object` and above it (up to one that ignores its
    // parents) is interactable.
    static bool allowsInteraction(const GameObject* object);
    // True when every enabled group on `object` and above it lets raycasts through to it.
    static bool allowsRaycasts(const GameObject* object);
    // The product of the alphas of the enabled groups on `object` and above it.
    static float combinedAlpha(const GameObject* object);
};

}  // namespace engine
