#pragma once
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

// A body part of an aiming rig (torso, head, an arm) that turns towards its enemy while the enemy
// lies within `maxAngle` of the forward axis of `fovStartPoint`, turns back to rest once the enemy
// is beyond `maxAngleReset` (or gone), and holds still between the two. Arms report whether they
// are on target.
class LookAtEnemy : public engine::Behaviour {
public:
    static constexpr engine::TypeName<LookAtEnemy> kTypeName{"LookAtEnemy"};

    engine::Ref<engine::GameObject> enemy;
    // The point whose position and forward axis define the cones; the part itself when none.
    engine::Ref<engine::GameObject> fovStartPoint;
    float lookSpeed = 200;
    float maxAngle = 45;
    float maxAngleReset = 90;
    bool canLean = false;
    bool leftArm = false;
    bool rightArm = false;
    // At least one arm is on target (the arm that ticked last decides).
    static inline engine::ClassWide<bool> canShoot;
    bool canShootLeft = false;
    bool canShootRight = false;
    engine::Quaternion lookAt;
    engine::Quaternion targetRotation;

    // True when the enemy lies less than maxAngle from the looker's forward axis.
    bool EnemyInFieldOfView(const engine::GameObject& looker) const;
    // True when the enemy lies less than maxAngleReset from the looker's forward axis.
    bool EnemyInFieldOfViewNoResetPoint(const engine::GameObject& looker) const;

    void update() override;

private:
    float angleTo(const engine::GameObject& looker) const;
    bool isArm() const { return leftArm || rightArm; }
    void setArmFlags(bool on);
};
