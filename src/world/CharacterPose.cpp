/*
 * Computes joint angles from animation state and writes them to the model's parts. The two static
 * pose functions are pure: they map state, progress and stride to angles, first the walk cycle,
 * then a timed action that overrides the arms. start() caches the joints, and lateUpdate() picks
 * the view, compares the result with the last pose and calls apply() only on a change. The tool's
 * mesh is handled separately by showTool(), keyed on the weapon in hand.
 */
#include "world/CharacterPose.h"

#include <cmath>
#include <initializer_list>

#include "platform/core/GameObject.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/render/MeshRenderer.h"
#include "world/CharacterAnimation.h"

namespace cs = character_states;

namespace {

constexpr float kTwoPi = 6.2831853f;

struct Key {
    float at;
    float value;
};

// The value of a curve through `keys` (by increasing `at`) at `t`, eased between two keys.
float curve(std::initializer_list<Key> keys, float t) {
    // Needs at least one key. Times before the first or after the last key hold the end values.
    const Key* previous = keys.begin();
    if (t <= previous->at) return previous->value;
    for (const Key* k = keys.begin() + 1; k != keys.end(); previous = k, ++k) {
        if (t > k->at) continue;
        const float u = (t - previous->at) / (k->at - previous->at);
        // Smoothstep between the two keys, so motion slows to a stop at each one: halfway from
        // -165 to -35 gives -100, a quarter of the way about -145.
        return previous->value + (k->value - previous->value) * u * u * (3 - 2 * u);
    }
    return previous->value;
}

// Legs and arms swinging in turn, by `degrees` at the legs, over a step of `step` units.
void stepCycle(CharacterPoseAngles& p, float stride, float step, float legs, float arms) {
    // One full sine covers `step` units, so the pose follows distance rather than time and freezes
    // when the player stops. Each arm moves against the leg on its side.
    const float s = std::sin(stride * kTwoPi / step);
    p.leftLeg = legs * s;
    p.rightLeg = -legs * s;
    p.leftArm = -arms * s;
    p.rightArm = arms * s;
}

engine::Transform* findPart(engine::GameObject& model, const char* name) {
    engine::Transform* found = nullptr;
    model.visit(true, [&](engine::GameObject& g) {
        if (g.name() == name) found = &g.transform();
        // Returns false once a match is found; a model without the part leaves the result null.
        return found == nullptr;
    });
    return found;
}

}  // namespace

CharacterPoseAngles CharacterPoseAngles::of(const std::string& state, float progress, float stride,
                                            const std::string& base) {
    CharacterPoseAngles p;
    // Timed states are not movement states, so during a chop the legs take the base state and keep
    // walking.
    const std::string& legs =
        state == cs::Swim || state == cs::Fall || state == cs::Walk || state == cs::Run ? state : base;
    if (legs == cs::Walk) {
        stepCycle(p, stride, 1.6f, 28, 22);
    } else if (legs == cs::Run) {
        stepCycle(p, stride, 2.4f, 45, 42);
    } else if (legs == cs::Swim) {
        // Arms pull round in turn, legs kick small and quick.
        const float phase = std::fmod(stride * 360 / 2.0f, 360.0f);
        p.leftArm = -phase;
        p.rightArm = -std::fmod(phase + 180, 360.0f);
        p.leftLeg = 15 * std::sin(stride * kTwoPi / 0.8f);
        p.rightLeg = -p.leftLeg;
    } else if (legs == cs::Fall) {
        // The z angles are mirrored: negative on the left and positive on the right spreads the
        // arms, and the opposite signs, as in the flinch below, bring them in.
        p.leftArmOut = -60;
        p.rightArmOut = 60;
        p.leftLeg = -20;
        p.rightLeg = 10;
    }
    const float t = progress;
    if (state == cs::Chop || state == cs::Pick) {
        // Both hands raise the tool overhead, bring it down hard and recover.
        p.rightArm = curve({{0, p.rightArm}, {0.4f, -165}, {0.58f, -35}, {1, 0}}, t);
        p.leftArm = curve({{0, p.leftArm}, {0.4f, -140}, {0.58f, -30}, {1, 0}}, t);
        p.leftArmOut = curve({{0, 0}, {0.4f, 20}, {0.58f, 25}, {1, 0}}, t);
        p.tool = curve({{0, 0}, {0.4f, -20}, {0.58f, 10}, {1, 0}}, t);
    } else if (state == cs::Stab || state == cs::Punch) {
        // Draw back, thrust forward, return.
        p.rightArm = curve({{0, p.rightArm}, {0.3f, 30}, {0.5f, -85}, {1, 0}}, t);
        p.rightArmOut = curve({{0, 0}, {0.5f, -10}, {1, 0}}, t);
    } else if (state == cs::Shoot) {
        // The bow arm goes out in front, the string hand draws back, lets go and both come down.
        p.leftArm = curve({{0, p.leftArm}, {0.25f, -90}, {0.8f, -90}, {1, 0}}, t);
        // The release is the short stretch from 0.6 to 0.65; the left arm and the tool hold still
        // until 0.8, past the release.
        p.rightArm = curve({{0, p.rightArm}, {0.25f, -90}, {0.6f, -75}, {0.65f, -95}, {1, 0}}, t);
        p.rightArmOut = curve({{0, 0}, {0.25f, -20}, {0.6f, 15}, {0.65f, -10}, {1, 0}}, t);
        p.tool = curve({{0, 0}, {0.25f, 90}, {0.8f, 90}, {1, 0}}, t);
    } else if (state == cs::TakeOut) {
        // Reach back over the shoulder for the tool and bring it round to the front.
        p.rightArm = curve({{0, p.rightArm}, {0.45f, -150}, {1, 0}}, t);
        p.rightArmOut = curve({{0, 0}, {0.45f, 30}, {1, 0}}, t);
    } else if (state == cs::Hurt) {
        // A flinch: both arms come up to shield the face.
        p.leftArm = curve({{0, p.leftArm}, {0.3f, -70}, {1, 0}}, t);
        p.rightArm = curve({{0, p.rightArm}, {0.3f, -70}, {1, 0}}, t);
        p.leftArmOut = curve({{0, 0}, {0.3f, 25}, {1, 0}}, t);
        p.rightArmOut = curve({{0, 0}, {0.3f, -25}, {1, 0}}, t);
    }
    return p;
}

CharacterPoseAngles CharacterPoseAngles::firstPerson(const std::string& state, float progress, float stride,
                                                     const std::string& base, bool armed) {
    CharacterPoseAngles p;
    // The angle that every action below returns to: 0 with a weapon, 75 without. A bare-handed
    // punch therefore rises from 75 to 25, thrusts to -12 and sinks back to 75.
    const float rest = armed ? 0.0f : kHandsDown;
    const std::string& moving = state == cs::Walk || state == cs::Run ? state : base;
    p.rightArm = rest;
    if (moving == cs::Walk || moving == cs::Run) {
        const float bob = moving == cs::Run ? 7.0f : 3.5f;
        // The bob is added to the rest angle; running doubles its size and stretches its cycle
        // from 0.8 to 1.2 units.
        p.rightArm += bob * std::sin(stride * kTwoPi / (moving == cs::Run ? 1.2f : 0.8f));
    } else if (moving == cs::Swim || moving == cs::Fall) {
        // Swimming and falling lower the hand even when a weapon is held.
        p.rightArm = kHandsDown;
    }
    const float t = progress;
    if (state == cs::Chop || state == cs::Pick) {
        // Unlike the full figure's chop, this one has an extra key at 0.75 that lingers low in the
        // view before the arm returns to rest.
        p.rightArm = curve({{0, p.rightArm}, {0.4f, -105}, {0.58f, 50}, {0.75f, 40}, {1, rest}}, t);
        p.tool = curve({{0, 0}, {0.4f, -25}, {0.58f, 20}, {1, 0}}, t);
    } else if (state == cs::Stab || state == cs::Punch) {
        p.rightArm = curve({{0, p.rightArm}, {0.3f, 25}, {0.5f, -12}, {1, rest}}, t);
        p.rightArmOut = curve({{0, 0}, {0.3f, 10}, {0.5f, -15}, {1, 0}}, t);
    } else if (state == cs::Shoot) {
        p.leftArm = curve({{0, 0}, {0.25f, -50}, {0.8f, -50}, {1, 0}}, t);
        p.rightArm = curve({{0, p.rightArm}, {0.25f, 10}, {0.6f, 18}, {0.65f, 5}, {1, rest}}, t);
        p.tool = curve({{0, 0}, {0.25f, 90}, {0.8f, 90}, {1, 0}}, t);
    } else if (state == cs::TakeOut) {
        p.rightArm = curve({{0, p.rightArm}, {0.3f, kHandsDown}, {0.6f, kHandsDown}, {1, rest}}, t);
    } else if (state == cs::Hurt) {
        p.rightArm = curve({{0, p.rightArm}, {0.3f, 25}, {1, rest}}, t);
    }
    return p;
}

void CharacterPose::start() {
    engine::GameObject& model = *gameObject();
    // The joints are kept as plain pointers and are not looked up again, so these parts must
    // outlive this component's updates. A missing part stays null and apply() skips it.
    leftLeg_ = findPart(model, character_parts::LeftLeg);
    rightLeg_ = findPart(model, character_parts::RightLeg);
    leftArm_ = findPart(model, character_parts::LeftArm);
    rightArm_ = findPart(model, character_parts::RightArm);
    tool_ = findPart(model, character_parts::Tool);
    if (tool_) toolLook_ = tool_->gameObject()->getComponentInChildren<engine::MeshRenderer>(true);
    if (rightArm_) armLook_ = rightArm_->gameObject()->getComponent<engine::MeshRenderer>();
}

void CharacterPose::lateUpdate() {
    // Runs before the early returns, so the hand holds the right model even in frames where no
    // pose is applied.
    showTool();
    const Animator* a = animator.get();
    if (!a) return;
    // Nobody sees a figure whose arm is not drawn (the first-person arms from behind, the figure
    // from the eyes): it is posed afresh once it is drawn again.
    if (const engine::MeshRenderer* arm = armLook_.get(); arm && !arm->isActiveAndEnabled()) {
        // Forces a write on the next drawn frame, even if the pose then equals the last one shown.
        applied_ = false;
        return;
    }
    const CharacterAnimation* m = motion.get();
    // Without a motion source the stride stays 0, so walking and running stand at the start of
    // their cycle.
    const float stride = m ? m->stride() : 0.0f;
    const engine::WeaponManager* w = weapons.get();
    const CharacterPoseAngles pose =
        firstPersonView ? CharacterPoseAngles::firstPerson(a->currentState(), a->progress(), stride,
                                                           a->baseState(), w && w->currentWeapon())
                        : CharacterPoseAngles::of(a->currentState(), a->progress(), stride, a->baseState());
    if (applied_ && pose == shown_) return;
    apply(pose);
}

void CharacterPose::apply(const CharacterPoseAngles& pose) {
    if (leftLeg_) leftLeg_->setLocalEulerAngles({pose.leftLeg, 0, 0});
    if (rightLeg_) rightLeg_->setLocalEulerAngles({pose.rightLeg, 0, 0});
    if (leftArm_) leftArm_->setLocalEulerAngles({pose.leftArm, 0, pose.leftArmOut});
    if (rightArm_) rightArm_->setLocalEulerAngles({pose.rightArm, 0, pose.rightArmOut});
    if (tool_) tool_->setLocalEulerAngles({pose.tool, 0, 0});
    // Stored together with the flag, since the unchanged-pose test in lateUpdate() relies on both.
    shown_ = pose;
    applied_ = true;
}

void CharacterPose::showTool() {
    engine::MeshRenderer* look = toolLook_.get();
    if (!look) return;
    const engine::WeaponManager* w = weapons.get();
    const engine::Weapon* inHand = w ? w->currentWeapon() : nullptr;
    // Compares addresses only. The initial value matches no weapon and not null either, so the
    // first call gets past this and sets the mesh even for empty hands. Later edits to `toolLooks`
    // show only after the weapon changes.
    if (inHand == toolShownFor_) return;
    toolShownFor_ = inHand;
    std::shared_ptr<const engine::Mesh> mesh;
    if (inHand)
        for (const auto& [name, m] : toolLooks)
            if (name == inHand->name()) mesh = m;
    look->mesh = mesh;  // no mesh draws nothing
}
