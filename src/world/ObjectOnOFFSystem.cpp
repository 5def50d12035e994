/*
 * Collects the animals once at the start, then periodically compares each one's distance to the
 * camera and switches its object accordingly; without a camera nothing changes.
 */
#include "world/ObjectOnOFFSystem.h"

#include "platform/core/Time.h"

void ObjectOnOFFSystem::start() {
    Objs.clear();
    for (engine::Animal* animal : engine::GameObject::findObjectsOfType<engine::Animal>(true))
        Objs.emplace_back(animal);
    check();
}

void ObjectOnOFFSystem::update() {
    if (engine::Time::frameCount() % kEveryFrames == 0) check();
}

void ObjectOnOFFSystem::check() {
    engine::GameObject* camera = _MainCamera.get();
    if (!camera) return;
    const engine::Vector3 eye = camera->transform().position();
    for (const auto& entry : Objs) {
        engine::Animal* animal = entry.get();
        if (!animal) continue;
        distances = engine::Vector3::distance(animal->transform().position(), eye);
        // The bound is inclusive: 200 units stays active, 200.5 does not.
        animal->gameObject()->setActive(distances <= kReach);
    }
}
