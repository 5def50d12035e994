#pragma once
#include "platform/core/Component.h"

namespace engine {

// Base of behaviours that move their object by script (the player's controller, path followers).
// The colliders of an object with a mover, and of its descendants, count as a moving body: they
// report trigger contacts as a kinematic rigid body's colliders do.
class Mover : public Behaviour {
public:
    static constexpr TypeName<Mover> kTypeName{"Mover"};

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
