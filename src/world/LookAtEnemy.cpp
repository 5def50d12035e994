/*
 * Each update picks one of three cases: turn towards the enemy inside maxAngle, return to rest
 * beyond maxAngleReset or without an enemy, or leave pose and arm flags untouched. With the
 * default 45 and 90 degrees, an enemy at 60 changes nothing.
 */
#include "world/LookAtEnemy.h"

#include "platform/core/Time.h"
#include "world/Rotations.h"

float LookAtEnemy::angleTo(const engine::GameObject& looker) const {
    const engine::GameObject* target = enemy.get();
    // A lost target counts as directly behind, the widest angle there is.
    if (!target) return 180;
    return rotations::angle(target->transform().position() - looker.transform().position(),
                            looker.transform().forward());
}

bool LookAtEnemy::EnemyInFieldOfView(const engine::GameObject& looker) const {
    return enemy && angleTo(looker) < maxAngle;
}

bool LookAtEnemy::EnemyInFieldOfViewNoResetPoint(const engine::GameObject& looker) const {
    return enemy && angleTo(looker) < maxAngleReset;
}

void LookAtEnemy::setArmFlags(bool on) {
    if (leftArm) canShootLeft = on;
    if (rightArm) canShootRight = on;
}

void LookAtEnemy::update() {
    // Reads the flags before this update sets them, so canShoot follows a change one update later.
    if (isArm()) canShoot = canShootLeft || canShootRight;
    const engine::GameObject& looker = fovStartPoint ? *fovStartPoint.get() : *gameObject();
    const float step = lookSpeed * engine::Time::deltaTime();
    engine::Transform& t = transform();
    if (enemy && EnemyInFieldOfView(looker)) {
        engine::Vector3 direction = enemy->transform().position() - t.position();
        // Without the height difference the part turns only about the vertical axis.
        if (!canLean) direction.y = 0;
        targetRotation = rotations::lookRotation(direction, engine::Vector3::up());
        lookAt = rotations::rotateTowards(t.rotation(), targetRotation, step);
        t.setRotation(lookAt);
        setArmFlags(true);
    } else if (!enemy || !EnemyInFieldOfViewNoResetPoint(looker)) {
        const engine::Quaternion rest = isArm() ? engine::Quaternion::euler(90, 0, 0) : engine::Quaternion{};
        t.setLocalRotation(rotations::rotateTowards(t.localRotation(), rest, step));
        setArmFlags(false);
    }
}
