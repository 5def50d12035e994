#pragma once
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Collider;
}

// A mission's end point: a trigger volume named "EndPoint" that ends mission 1 or 4 the first time
// the player walks into it.
class EndPointsController : public engine::Behaviour {
public:
    static constexpr engine::TypeName<EndPointsController> kTypeName{"EndPointsController"};

    EndPointsController();

    engine::Ref<engine::GameObject> CanvesControl;  // hidden when mission 1 ends
    bool flag = true;                               // armed until the end point has fired

    // True when the next scene change should show the tutorial scene.
    static inline engine::ClassWide<bool> tutorialscenefor{false};

    // The player entering an armed "EndPoint" ends mission 1 or 4; anything else changes nothing.
    void onTriggerEnter(engine::Collider& other) override;
    // Raises the slot's mission by one and starts the scene change.
    void EndResult();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<EndPointsController>& classOperations();
};
