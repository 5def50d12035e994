#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Marks a target of the aiming rig.
class Enemy : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Enemy> kTypeName{"Enemy"};

    // The object removed when the enemy dies (its own, or the whole body it belongs to).
    engine::Ref<engine::GameObject> me;

    // Destroys `me`; nothing when it is gone already.
    void Die();
};
