/*
 * Moves the player once a frame in a fixed order: take the input, choose a pace, slide the level
 * motion along colliders, refuse steep ground, and only then settle the height. Walls act on the
 * level part alone, while height comes from the terrain, standingHeight() and verticalSpeed_.
 * Requests from move() and jump() last for one update(), whereas setRunning() holds until it is
 * changed. grounded_ carries over from one frame to the next and decides whether a jump may start.
 */
#include "platform/packages/character/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/packages/touch/RunButton.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace engine {

namespace {

// A small gap left before a collider, so that the next cast does not begin in contact with it.
constexpr float kSkin = 0.02f;
constexpr float kDegrees = 3.14159265358979f / 180;

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void PlayerMovement::teleport(Vector3 position) {
    if (auto ground = Physics::groundHeight(position.x, position.z)) {
        const bool deep = waterLevel - *ground > swimDepth;
        // Only ever raises the position: with water at 0 and ground at -2 the player is put at
        // -1.2 or higher, and a place in the air is kept, to fall from.
        position.y = std::max(position.y, deep ? waterLevel - floatDepth : *ground);
    }
    transform().setPosition(position);
    lastMotion_ = {};
    // Without this, the speed of a fall before the teleport would carry on after it.
    verticalSpeed_ = 0;
}

// Moves `motion` (level) from `from`, sliding along what it meets; returns where it ends.
Vector3 PlayerMovement::slide(Vector3 from, Vector3 motion) {
    const Transform* self = transform().root();
    // The capsule is lifted by the step height, so that low things pass under it.
    const float lift = std::min(stepHeight, height - 2 * radius);
    // Up to three stretches, enough to slide along one wall and then another in a corner; motion
    // left after that is dropped.
    for (int i = 0; i < 3; ++i) {
        const float length = motion.magnitude();
        if (length < 1e-5f) break;
        const Vector3 dir = motion / length;
        auto hit = Physics::capsuleCast(from + Vector3::up() * lift, radius, height - lift, dir,
                                        length + kSkin, TriggerQuery::Ignore, self);
        // A surface that does not face the motion cannot hold it back. Without this test, a player
        // touching a wall could not walk along or away from it.
        if (!hit || Vector3::dot(hit->normal, dir) > -1e-3f) {
            from += motion;
            break;
        }
        blocked_ = true;
        blocker_ = hit->collider;
        // Never negative, since a hit closer than the skin would otherwise move the player
        // backwards.
        const float travel = std::max(0.0f, hit->distance - kSkin);
        from += dir * travel;
        Vector3 rest = motion - dir * travel;
        // Levelled so that a sloping face cannot turn the slide up or down; a purely vertical
        // normal leaves no direction to slide in.
        Vector3 normal = flat(hit->normal).normalized();
        if (normal == Vector3{}) break;
        // Takes out the part that points into the wall: a rest of (1, 0, 1) against normal (-1, 0,
        // 0) leaves (0, 0, 1).
        motion = rest - normal * Vector3::dot(rest, normal);
    }
    return from;
}

// The highest support under the player at `at`: the ground, or a solid top within a step.
float PlayerMovement::standingHeight(Vector3 at, float ground) const {
    const Transform* self = transform().root();
    // Thinner than the body, so that a wall touched at the side is not taken for a floor.
    const float probe = radius * 0.9f;
    // The bottom of the sphere starts one step above the feet and sweeps to one step below them. A
    // hit after 0.45 with the default step is therefore a top level with the feet.
    const Vector3 start{at.x, at.y + stepHeight + probe, at.z};
    if (auto hit =
            Physics::sphereCast(start, probe, Vector3{0, -1, 0}, stepHeight * 2, TriggerQuery::Ignore, self))
        if (hit->normal.y > std::cos(maxSlope * kDegrees))
            ground = std::max(ground, start.y - hit->distance - probe);
    return ground;
}

void PlayerMovement::update() {
    Vector2 input;
    if (hasWanted_)
        input = wanted_;
    else if (joystick && joystick->held())
        input = joystick->axis();
    // Used up here, so a caller of move() has to repeat it every frame.
    hasWanted_ = false;
    if (jumpButton && jumpButton->wentDown()) jumpWanted_ = true;
    const bool runHeld = running_ || (runButton && runButton->running());
    float m = input.magnitude();
    // Keeps diagonals from being faster, while a half-tilted stick still walks at half pace.
    if (m > 1) input = input / m, m = 1;

    const float dt = Time::deltaTime();
    Transform& t = transform();
    const Vector3 before = t.position();
    blocked_ = false;
    blocker_ = nullptr;

    const auto groundHere = Physics::groundHeight(before.x, before.z);
    // Judged where the frame starts, and sets the pace; the height is judged again where the
    // motion ends.
    swimming_ = groundHere && waterLevel - *groundHere > swimDepth;
    Vitals* vitals = gameObject()->getComponent<Vitals>();
    float pace = speed;
    if (swimming_) {
        pace = swimSpeed;
    } else if (runHeld && m > 0 && (!vitals || vitals->hasStamina())) {
        pace = runSpeed;
        // Charged only while there is input, so holding run on the spot is free. At 8 per second,
        // a full 100 lasts 12.5 seconds.
        if (vitals) vitals->reduceStamina(runStaminaPerSecond * dt);
    }
    const Vector3 forward = flat(t.forward()).normalized(), right = flat(t.right()).normalized();
    const Vector3 motion = (right * input.x + forward * input.y) * (pace * dt);

    if (!groundHere) {  // no ground at all: a level walk
        t.setPosition(before + motion);
        lastMotion_ = motion;
        jumpWanted_ = false;
        return;
    }

    Vector3 p = slide(before, motion);
    // Past the edge of the ground, the height at the start stands in.
    auto ground = Physics::groundHeight(p.x, p.z).value_or(*groundHere);
    // Too steep to climb: stay where the slope begins.
    if (!swimming_ && ground > *groundHere) {
        const float run = std::max(1e-4f, flat(p - before).magnitude());
        // A rise of 0.1 over a run of 0.08 is 1.25, above the 1.04 of 46 degrees, so the whole
        // move is undone.
        if ((ground - *groundHere) / run > std::tan(maxSlope * kDegrees)) {
            p = before;
            ground = *groundHere;
            blocked_ = true;
        }
    }
    const bool deep = waterLevel - ground > swimDepth;
    if (deep) {
        p.y = waterLevel - floatDepth;
        verticalSpeed_ = 0;
        grounded_ = false;
        jumpWanted_ = false;
    } else {
        const float support = standingHeight(p, ground);
        if (grounded_ && jumpWanted_) {
            verticalSpeed_ = jumpSpeed;
            // Cleared so that the step-down rule below does not pull the jumper back: the first
            // frame at 60 per second rises less than 0.09, well within a step.
            grounded_ = false;
        }
        // Dropped in the air too, so a press before landing is not saved up.
        jumpWanted_ = false;
        verticalSpeed_ += Physics::gravity().y * dt;
        p.y = before.y + verticalSpeed_ * dt;
        // Landing, walking down a slope or a step, or pushed up out of the ground.
        if (p.y <= support || (grounded_ && verticalSpeed_ <= 0 && p.y - support < stepHeight)) {
            p.y = support;
            verticalSpeed_ = 0;
            grounded_ = true;
        } else {
            grounded_ = false;
        }
    }
    t.setPosition(p);
    lastMotion_ = p - before;
}

}  // namespace engine
