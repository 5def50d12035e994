#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class LookAtEnemy;

// The aiming rig of a character: picks the nearest enemy within `maxRange` every frame and hands
// it to each LookAtEnemy below it; a press of the left Control key shoots the selected enemy while
// an arm is on target.
class AimManager : public engine::Behaviour {
public:
    static constexpr engine::TypeName<AimManager> kTypeName{"AimManager"};

    std::vector<engine::Ref<LookAtEnemy>> lookAtEnemies;
    std::vector<engine::Ref<engine::GameObject>> enemiesList;
    engine::Ref<engine::GameObject> closestEnemy;
    float maxRange = 1000;

    // Kills the selected enemy (Enemy::Die) and drops it from the list, when it exists and an arm
    // is on target (LookAtEnemy::canShoot); else does nothing.
    void Shoot();
    // Selects the nearest listed enemy closer than maxRange (keeping the last selection when none
    // is) and hands the selection to every part.
    void ClosestEnemy();

    void start() override;
    void update() override;
};
