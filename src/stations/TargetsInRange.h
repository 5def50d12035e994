#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PickUpItem;

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// The player's pick-up trigger. In the automatic mode ("PickItemMode" is "Auto") a ground item
// is collected the moment it enters; otherwise it is listed in `targets` and the controller's
// Pickup_Button is shown, and each press of that button collects the oldest entry.
class TargetsInRange : public engine::Behaviour {
public:
    static constexpr engine::TypeName<TargetsInRange> kTypeName{"TargetsInRange"};

    // Registers PickItemsFromGround as an operation reachable by name (the pick-up button's).
    TargetsInRange();

    // Ground items in reach, in order of entry; an item that entered twice is listed twice.
    std::vector<engine::Ref<PickUpItem>> targets;

    // A ground item entering: picked up at once in the automatic mode (with the first-pick-up help
    // allowed), otherwise listed and the pick-up button shown. Other objects are ignored.
    void onTriggerEnter(engine::Collider& other) override;
    // Any collider walking out hides the pick-up button; in the manual mode it is also unlisted. A
    // listed ground item that is taken away (picked up, destroyed) is only unlisted: the button
    // stays while other entries remain.
    void onTriggerExit(engine::Collider& other) override;

    // Appends the ground item `obj` stands for to `targets`; an object without one is ignored.
    void AddTarget(engine::GameObject* obj);
    // Removes the first entry for the ground item `obj` stands for; nothing when it is not listed.
    void RemoveTarget(engine::GameObject* obj);
    // Collects the oldest entry and unlists it (an entry whose ground item is gone is only
    // unlisted), then shows the pick-up button while entries remain and hides it otherwise. An empty
    // list changes nothing.
    void PickItemsFromGround();

    // Returns the ground item an object in reach stands for: a PickUpItem on the object or the
    // nearest ancestor that has one; nullptr when there is none.
    static PickUpItem* groundItemOf(engine::GameObject* obj);

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<TargetsInRange>& classOperations();
};
