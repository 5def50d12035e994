/*
 * Sends a death to the object `me` refers to, which may differ from the component's owner.
 */
#include "world/Enemy.h"

void Enemy::Die() {
    if (engine::GameObject* target = me.get()) engine::GameObject::destroy(target);
}
