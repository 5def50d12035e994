#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class Gathering;

namespace engine {
class Vitals;
}

// What the tree, stone and palm components share: the player's stamina, the scene's gathering
// (yields, pop-ups and gauges), and the fall of a used-up node.
namespace nodes {

// Stamina one hit on a node costs.
inline constexpr float kHitStamina = 0.1f;
// How much of a tool gauge one felled tree, palm or broken stone takes.
inline constexpr float kGaugeStep = 0.2f;

// Returns the player's vitals: those the scene's gathering knows, else those of the object tagged
// "Player"; nullptr when the scene has no player character.
engine::Vitals* playerVitals(const engine::GameObject& node);
// True while the player has stamina left; true as well when there is no player character to ask.
bool playerHasStamina(const engine::GameObject& node);
// Takes `amount` of the player's stamina while there is any; no player character changes nothing.
void spendStamina(const engine::GameObject& node, float amount);

// Books a tree or palm felled with the axe: one more axe use (stored for the slot), one more
// felled tree for the mission counter, and the axe gauge of `gathering` (when there is one) worn
// by one step.
void recordFelledByAxe(Gathering* gathering);

// Lets `node` fall: its mesh colliders become convex, its rigid body dynamic, pushed by `impulse`
// when given; the node is destroyed `removeAfter` seconds later. Parts it lacks are skipped.
void fall(engine::GameObject& node, bool push, float removeAfter);

// Completes the task, through the mission progress of `node`'s scene, when a felled tree or palm
// finishes it: mission 5 with 3 felled, mission 8 with 5 felled. Returns whether it did.
bool checkTreeTask(const engine::GameObject& node);
// Completes the task when a broken stone finishes it: mission 6 with 3 broken, mission 10 with 10.
// Returns whether it did.
bool checkStoneTask(const engine::GameObject& node);

}  // namespace nodes
