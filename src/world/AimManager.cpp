/*
 * Each frame runs from the key press to the choice of target to the parts that aim at it, with
 * `closestEnemy` carrying the choice over to the next frame. The enemy list is filled once in
 * start(), so enemies created later are not in it.
 */
#include "world/AimManager.h"

#include "platform/input/Input.h"
#include "world/Enemy.h"
#include "world/LookAtEnemy.h"

void AimManager::start() {
    lookAtEnemies.clear();
    for (LookAtEnemy* part : gameObject()->getComponentsInChildren<LookAtEnemy>(true))
        lookAtEnemies.emplace_back(part);
    for (Enemy* enemy : engine::GameObject::findObjectsOfType<Enemy>())
        enemiesList.emplace_back(enemy->gameObject());
}

void AimManager::update() {
    // Shooting comes first, so it hits the target the parts were given last frame.
    if (engine::Input::getKeyDown(engine::KeyCode::LeftControl)) Shoot();
    ClosestEnemy();
}

void AimManager::ClosestEnemy() {
    float best = maxRange;
    const engine::Vector3 at = transform().position();
    for (const auto& entry : enemiesList) {
        engine::GameObject* enemy = entry.get();
        if (!enemy) continue;
        const float d = engine::Vector3::distance(enemy->transform().position(), at);
        if (d < best) {
            closestEnemy = enemy;
            best = d;
        }
    }
    for (const auto& part : lookAtEnemies)
        if (LookAtEnemy* p = part.get()) p->enemy = closestEnemy;
}

void AimManager::Shoot() {
    engine::GameObject* target = closestEnemy.get();
    if (!target || !LookAtEnemy::canShoot) return;
    // Unlisted before it dies, so the ClosestEnemy() call later in this update cannot pick it from
    // the list again.
    std::erase_if(enemiesList,
                  [target](const engine::Ref<engine::GameObject>& e) { return e.get() == target; });
    if (Enemy* enemy = target->getComponent<Enemy>()) enemy->Die();
}
