#include "platform/render/PostEffects.h"

#include "platform/core/GameObject.h"
#include "platform/render/ImageEffect.h"
#include "platform/ui/Camera.h"

namespace engine {

int runImageEffects(RenderImage& image) {
    Camera* camera = Camera::main();
    if (!camera) return 0;
    // The camera's effects as they are now, in a list kept for its room (an effect's call may add
    // components).
    static std::vector<ImageEffect*> effects;
    effects.clear();
    camera->gameObject()->forEachComponent<ImageEffect>([](ImageEffect* e) { effects.push_back(e); });
    int ran = 0;
    for (size_t i = 0; i < effects.size(); ++i) {
        ImageEffect* effect = effects[i];
        if (!effect->isActiveAndEnabled()) continue;
        detail::guardedCall(effect, "onRenderImage", [&] { effect->onRenderImage(image); });
        ++ran;
    }
    return ran;
}

}  // namespace engine
