/*
 * Moves an animal over the ground through four modes, resting, wandering, fleeing and tired, which
 * share one countdown, timer_. start() has to run first, since it fixes the home and the seed that
 * later choices draw on. Each update() settles the mode, takes a direction and pace from it, tests
 * the ground under the intended step and only then writes the transform. A frame that ends early
 * leaves speed_ at 0.
 */
#include "platform/packages/character/AnimalMotion.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/character/Animal.h"
#include "platform/physics/Physics.h"

namespace engine {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

float AnimalMotion::next() {
    // xorshift32: small, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits fit a float exactly, so the result runs from 0 to 1, both ends included.
    return static_cast<float>(state_ & 0xffffff) / static_cast<float>(0xffffff);
}

bool AnimalMotion::dry(Vector3 p) const {
    return dry(Physics::groundHeight(p.x, p.z));
}

bool AnimalMotion::dry(std::optional<float> ground) const {
    // Missing ground counts as dry. With water at 0, ground at 0.1 is still wet and 0.3 is dry.
    return !ground || *ground > waterLevel + 0.2f;
}

void AnimalMotion::pickWanderGoal() {
    for (int attempt = 0; attempt < 6; ++attempt) {
        const float angle = next() * 6.2831853f;
        // The square root spreads goals evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        const float r = wanderRadius * std::sqrt(next());
        const Vector3 goal = home_ + Vector3{std::cos(angle) * r, 0, std::sin(angle) * r};
        if (dry(goal)) {
            goal_ = goal;
            return;
        }
    }
    goal_ = home_;
}

void AnimalMotion::start() {
    home_ = transform().position();
    const auto bits = [](float f) {
        return static_cast<uint32_t>(static_cast<int32_t>(std::lround(f * 100)));
    };
    state_ = bits(home_.x) * 73856093u ^ bits(home_.z) * 19349663u ^ 0x9e3779b9u;
    // A zero state would stay zero through every shift and xor.
    if (state_ == 0) state_ = 1;
    if (!threat) threat = GameObject::findWithTag("Player");
    animal_ = gameObject()->getComponent<Animal>();
    timer_ = next() * restSeconds;
}

void AnimalMotion::update() {
    speed_ = 0;
    if (const Animal* animal = animal_.get(); animal && animal->isDead()) return;
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    Transform& t = transform();
    const Vector3 at = t.position();

    const GameObject* player = threat.get();
    const float away = player && player->activeInHierarchy()
                           ? Vector3::distance(flat(player->transform().position()), flat(at))
                           : 1e9f;
    // An absent or inactive threat counts as 1e9 away and so normally stops here too. The timer is
    // untouched, so the mode resumes where it stopped.
    if (away > activeDistance) return;
    const bool near = away < fleeDistance;
    // Fleeing is left out so that a close player does not refill the timer each frame, Tired so
    // that the rest must end before another flight.
    if (near && mode_ != Mode::Fleeing && mode_ != Mode::Tired) {
        mode_ = Mode::Fleeing;
        timer_ = fleeSeconds;
    }
    timer_ -= dt;

    Vector3 direction{};
    float pace = 0;
    switch (mode_) {
        case Mode::Resting:
            if (timer_ <= 0) {
                pickWanderGoal();
                mode_ = Mode::Wandering;
                // Gives up on a goal it cannot reach; 12 seconds at 1.2 units per second covers
                // 14.4 units.
                timer_ = 12;
            }
            break;
        case Mode::Wandering:
            direction = flat(goal_ - at);
            pace = walkSpeed;
            if (direction.magnitude() < 0.3f || timer_ <= 0) {
                mode_ = Mode::Resting;
                // Between half and one and a half times restSeconds: 1.25 to 3.75 for 2.5.
                timer_ = restSeconds * (0.5f + next());
                pace = 0;
            }
            break;
        case Mode::Fleeing:
            if (player) direction = flat(at - player->transform().position());
            pace = fleeSpeed;
            // Turned back towards home at the edge of its range, as a cornered animal dodges.
            if (Vector3::distance(flat(at), flat(home_)) > 2 * wanderRadius) direction = flat(home_ - at);
            if (timer_ <= 0) {
                mode_ = Mode::Tired;
                timer_ = restSeconds;
            }
            break;
        case Mode::Tired:
            if (timer_ <= 0) {
                mode_ = Mode::Resting;
                timer_ = 0;
            }
            break;
    }
    direction = direction.normalized();
    if (pace <= 0 || direction == Vector3{}) return;
    Vector3 p = at + direction * (pace * dt);
    std::optional<float> ground = Physics::groundHeight(p.x, p.z);
    if (!dry(ground)) {  // never into the sea: try along the shore, else stop and think again
        // A quarter turn on the level: heading (0, 0, 1) becomes (-1, 0, 0).
        const Vector3 side{-direction.z, 0, direction.x};
        p = at + side * (pace * dt);
        ground = Physics::groundHeight(p.x, p.z);
        if (!dry(ground)) {
            mode_ = Mode::Resting;
            timer_ = restSeconds;
            return;
        }
        direction = side;
    }
    if (ground) p.y = *ground;
    t.setPositionAndRotation(p, Quaternion::euler(0, std::atan2(direction.x, direction.z) * kDegrees, 0));
    stride_ += pace * dt;
    speed_ = pace;
}

}  // namespace engine
