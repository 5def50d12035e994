/*
 * The constructor binds ResetScene by name through a shared static table, and the call loads scene
 * 0.
 */
#include "world/Reset.h"

#include "platform/core/Scene.h"

const engine::ClassOperations<Reset>& Reset::classOperations() {
    using Ops = engine::ClassOperations<Reset>;
    static const Ops ops{
        Ops::op("ResetScene", &Reset::ResetScene),
    };
    return ops;
}

Reset::Reset() {
    bindOperations(classOperations());
}

void Reset::ResetScene() {
    engine::SceneManager::loadScene(0);
}
