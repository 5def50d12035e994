#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

// A rope of hinged segments: when it starts, its object gets a kinematic rigid body (`RBody`) and
// each child in order is hinged, with its spring on and colliding with its neighbours, to the
// child before it (the first child to `RBody`).
class Ropes : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Ropes> kTypeName{"Ropes"};

    engine::Ref<engine::Rigidbody> RBody;

    void start() override;
};
