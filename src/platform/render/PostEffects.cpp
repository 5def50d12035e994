/*
 * Runs the main camera's image effects over one frame, passing the same image to each in turn;
 * without a main camera nothing runs and the count is 0.
 */
#include "platform/render/PostEffects.h"

#include "platform/core/GameObject.h"
#include "platform/render/ImageEffect.h"
#include "platform/ui/Camera.h"

namespace engine {

int runImageEffects(RenderImage& image) {
    Camera* camera = Camera::main();
    if (!camera) return 0;
    int ran = 0;
    for (ImageEffect* effect : camera->gameObject()->getComponents<ImageEffect>()) {
        // Disabled effects are skipped and stay out of the count.
        if (!effect->isActiveAndEnabled()) continue;
        detail::guardedCall(effect, "onRenderImage", [&] { effect->onRenderImage(image); });
        ++ran;
    }
    return ran;
}

}  // namespace engine
