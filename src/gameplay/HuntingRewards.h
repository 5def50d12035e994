#pragma once
#include <optional>
#include <string>

#include "platform/core/Math.h"

// What an animal the player kills asks of the game scene: the counted hunts, its meat and rawhide
// and the wear of the weapon in hand. The game scene's controller provides it as a part of its
// scene, so the kill hand-over asks the animal's scene for it instead of for the controller.
class HuntingRewards {
public:
    // An animal the player killed, by name; meat and rawhide that do not fit into the backpack lie
    // on the ground at `where` (beside the player without one).
    virtual void animalKilled(const std::string& animalName, std::optional<engine::Vector3> where) = 0;

protected:
    ~HuntingRewards() = default;
};
