#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Language.h"

namespace engine {

class GameObject;
class Transform;

// The drawing of house ads: a persistent root object with a canvas above every other UI.
GameObject* createAdCanvas(const std::string& name);
// A labelled panel "Panel" under `parent`, anchored between anchorMin and anchorMax with `size`
// beyond them and the pivot at `pivot`; `label` redraws in each language.
GameObject* addAdPanel(Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                       Color color, const Caption& label, int fontSize);

}  // namespace engine
