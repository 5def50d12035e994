#include "world/Reset.h"

#include "platform/core/Scene.h"

Reset::Reset() {
    registerOperation("ResetScene", [this](const engine::OpArg&) { ResetScene(); });
}

void Reset::ResetScene() {
    engine::SceneManager::loadScene(0);
}
