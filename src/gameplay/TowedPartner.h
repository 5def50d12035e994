#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// The partner adrift in the sea of mission 1, on an object named "Linda": when the player swims
// into her she is fastened to the player's water tube (`joint`) and towed along, and the way to the
// shore (`Next`) shows.
class TowedPartner : public engine::Behaviour {
public:
    // The console knows it by its former name.
    static constexpr engine::TypeName<TowedPartner> kTypeName{"MissionControl"};

    TowedPartner();

    static constexpr std::string_view kTowName = "Linda";

    engine::Ref<engine::Rigidbody> joint;  // the body she is fastened to
    engine::Ref<engine::GameObject> Next;  // shown once she is reached

    // The player reaching the object at mission 1 moves it to `joint`, shows `joint` and `Next`,
    // hides the object's minimap marker and fastens it on the next timer tick; anything else, or
    // a second arrival, changes nothing.
    void onTriggerEnter(engine::Collider& other) override;
    // Makes the object's body dynamic and fastens it to `joint` with its hinge (added when it has
    // none): free to turn about the upright, sprung back in line, and pulled along by the physics
    // step wherever `joint` goes. Without `joint` nothing is fastened (logged).
    void JoinWithWatertube();

    // True once the object has been reached.
    bool reached() const { return reached_; }

private:
    bool reached_ = false;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<TowedPartner>& classOperations();
};
