/*
 * Adds four console commands that walk the player, report a position, fire the weapon in hand and
 * turn the view. A walk is a closed loop: each pass measures the distance left, turns the view to
 * the goal, pushes the stick straight forward and runs one app frame, so all steering comes from
 * the heading. Because a frame can replace the scene, the walk keeps its objects in handles and
 * asks them again on each pass. Looking and walking share one helper that turns the camera rig, or
 * the player itself when a walk finds no rig.
 */
#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/App.h"
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/physics/Collider.h"
#include "services/Canvas3d_Handler.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kDegrees = 180.0f / 3.14159265358979f;
// A walk gives up after this long without getting closer.
constexpr float kStuckSeconds = 1.5f;
// Counted in frames, not wall time: at 60 fps this allows 36000 passes. A walk that uses them up
// is reported as blocked, like one that got stuck.
constexpr float kLongestWalkSeconds = 600;

std::string atLine(Vector3 p) {
    return "at " + formatFloat(p.x) + " " + formatFloat(p.y) + " " + formatFloat(p.z);
}

// Height is left out, so a goal above or below the ground the player stands on can still be
// reached.
float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// How far across a collider reaches from its object, on the level.
float acrossOf(const engine::Collider& c) {
    const Vector3 s = c.transform().lossyScale();
    switch (c.shape) {
        case engine::ColliderShape::Sphere:
            return c.radius * std::fabs(s.x);
        case engine::ColliderShape::Capsule:
            // An upright capsule (direction 1, the y axis) reaches its radius sideways; a lying
            // one reaches half its length.
            return c.direction == 1 ? c.radius : c.height / 2;
        default:
            // The wider of the two level sides counts, halved: size 2 by 1 with scale 3 by 1 gives
            // max(6, 1) / 2 = 3.
            return std::max(c.size.x * std::fabs(s.x), c.size.z * std::fabs(s.z)) / 2;
    }
}

// Where a walk to an object ends: close enough to touch it and to reach it with a tool, or just
// inside its trigger.
float reachOf(const GameObject& target, float playerRadius) {
    // The least reach, which also serves an object without colliders: a player radius of 0.5 gives
    // 0.9.
    float reach = playerRadius + 0.4f;
    // The widest collider decides. With a player radius of 0.5 and a box reaching 1, a solid one
    // stops the walk at 1.9, a trigger at 1.4, where the player's edge is 0.1 inside it.
    for (const engine::Collider* c : target.getComponentsInChildren<engine::Collider>())
        reach = std::max(reach, acrossOf(*c) + playerRadius + (c->isTrigger ? -0.1f : 0.4f));
    return reach;
}

// The point of `target` to aim at: the middle of its first solid collider, else its position.
Vector3 aimPoint(const GameObject& target) {
    for (const engine::Collider* c : target.getComponentsInChildren<engine::Collider>())
        if (!c->isTrigger) return c->transform().transformPoint(c->center);
    return target.transform().position();
}

// Turns the camera (and with it the player) to look from the player's eyes at `point`.
void face(engine::CameraRig* rig, GameObject& player, Vector3 point, bool pitchToo) {
    const Vector3 from = player.transform().position() + Vector3::up() * (rig ? rig->eyeHeight : 1.6f);
    const Vector3 d = point - from;
    // Straight above or below the eyes (standing on a chest, say): keep the heading, look up or down.
    const bool plumb = std::hypot(d.x, d.z) < 1e-4f;
    // With no level direction, atan2(0, 0) would give heading 0 and swing the view round. Without
    // a rig or a pitch to set there is nothing left to turn, and returning here also lets the next
    // line use the rig in the plumb case.
    if (plumb && (!rig || !pitchToo)) return;
    // The heading is measured from +z towards +x, hence x before z: a point straight along +x
    // gives 90.
    const float yaw = plumb ? rig->yaw() : std::atan2(d.x, d.z) * kDegrees;
    if (!rig) {
        player.transform().setRotation(engine::Quaternion::euler(0, yaw, 0));
        return;
    }
    // Pitch is negative upwards: a point 1 ahead and 1 above the eyes gives -45.
    const float pitch = pitchToo ? -std::atan2(d.y, std::hypot(d.x, d.z)) * kDegrees : rig->pitch();
    // The rig takes changes, not angles, and the vertical one is current minus wanted: going from
    // pitch 10 to -45 passes 55.
    rig->look({yaw - rig->yaw(), rig->pitch() - pitch});
    rig->lateUpdate();  // the player turns with the view at once
}

// The walking player, held by handles: a scene change under the walk takes them all away.
struct Walker {
    engine::Ref<GameObject> player;
    engine::Ref<engine::PlayerMovement> movement;
    engine::Ref<engine::CameraRig> rig;

    // Why the walk cannot go on, or nullptr while the player who set out walks in this scene.
    const char* stopped() const {
        // Ask this after every frame, before using the player or the movement. The rig is not
        // checked, since a walk can go on without one.
        GameObject* p = player.get();
        if (!p || !movement) return "the scene changed";
        if (!p->activeInHierarchy()) return "the player left play";
        return nullptr;
    }
};

bool findWalker(ConsoleContext& ctx, Walker& w) {
    w.player = GameObject::findWithTag("Player");
    if (!w.player) return ctx.fail("no active player in this scene");
    w.movement = w.player->getComponent<engine::PlayerMovement>();
    if (!w.movement) return ctx.fail("the player cannot walk");
    w.rig = GameObject::findObjectOfType<engine::CameraRig>();
    return true;
}

bool walkCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.empty() || args.size() > 3) return false;
    std::optional<float> x, z, speed;
    engine::Ref<GameObject> target;
    // Two leading numbers are taken as a point, so "walk 5 8" goes to X 5, Z 8 and never means a
    // target named 5 at speed 8. If only the first word is a number, x stays set but the goal
    // comes from the target.
    if (args.size() >= 2 && (x = parseFloatWord(args[0].text)) && (z = parseFloatWord(args[1].text))) {
        if (args.size() == 3 && !(speed = parseFloatWord(args[2].text)))
            return ctx.fail("walk needs a speed above 0, not " + quoteText(args[2].text));
    } else {
        if (args.size() > 2) return false;
        TargetLookup t = resolveTarget(args[0].text);
        if (!t.object) return ctx.fail(t.error);
        target = t.object;
        if (args.size() == 2 && !(speed = parseFloatWord(args[1].text)))
            return ctx.fail("walk needs a speed above 0, not " + quoteText(args[1].text));
    }
    // The negated test refuses NaN as well as zero and negative speeds.
    if (speed && !(*speed > 0)) return ctx.fail("walk needs a speed above 0");
    Walker w;
    if (!findWalker(ctx, w)) return false;
    // This reference is for the setup before the first frame; later calls go through the handle,
    // and both speeds are copied below for the loop.
    engine::PlayerMovement& m = *w.movement;
    const bool run = speed && *speed > m.speed;
    // The stick scales the chosen gait. With speeds 4 and 10, asking for 2 walks at 0.5, asking
    // for 8 runs at 0.8, and anything above 10 runs at a full stick. No speed means a full walk.
    const float stick = speed ? std::min(1.0f, *speed / (run ? m.runSpeed : m.speed)) : 1.0f;
    const float stop = target ? reachOf(*target, m.radius) : 0.25f;
    const float walkSpeed = m.speed, runSpeed = m.runSpeed;

    const int fps = std::max(1, ctx.app.options().fps);
    const int limit = static_cast<int>(kLongestWalkSeconds * static_cast<float>(fps));
    const int stuckFrames = static_cast<int>(kStuckSeconds * static_cast<float>(fps));
    float best = 1e30f;
    int sinceBest = 0;
    bool arrived = false, gone = false;
    m.setRunning(run);
    for (int frame = 0; frame < limit; ++frame) {
        // Each frame may end the scene (a mission done, the player dead): nothing from before it
        // is read unless its handle still holds.
        if (w.stopped()) break;
        if (target && !target.get()) {
            gone = true;
            break;
        }
        GameObject& player = *w.player;
        // Read again on each pass, so a moving target is followed. The 0 height of a typed point
        // has no effect: the distance is level and the pitch is left alone.
        const Vector3 goal = target ? target->transform().position() : Vector3{*x, 0, *z};
        const float left = flatDistance(player.transform().position(), goal);
        if (left <= stop) {
            arrived = true;
            break;
        }
        // Only a gain of more than 0.01 moves the mark, so jitter against a wall does not count,
        // while slow steps add up until they do. At 60 fps the 91st pass in a row without a gain
        // ends the walk.
        if (left < best - 0.01f) {
            best = left;
            sinceBest = 0;
        } else if (++sinceBest > stuckFrames) {
            break;
        }
        // Must come before the move, which only ever pushes forward.
        face(w.rig.get(), player, goal, false);
        // Slow down on the last stretch so as not to overshoot a point.
        const float pace = (run ? runSpeed : walkSpeed) * stick / static_cast<float>(fps);
        // Near the goal the stick is set so that one frame ends half the stop distance from it. At
        // 10 fps, speed 10 and a full stick, with 0.6 left and a stop of 0.25, it is 0.475,
        // leaving 0.125. The lower bound on the pace avoids dividing by zero.
        w.movement->move({0, std::min(stick, stick * (left - stop * 0.5f) / std::max(pace, 1e-4f))});
        ctx.app.runFrames(1);
    }
    // Asked again because the last frame run may have ended the scene. The player is then looked
    // up afresh by tag, as the handle may hold nothing.
    if (const char* why = w.stopped()) {
        ctx.out << "walk ended: " << why << '\n';
        if (GameObject* player = GameObject::findWithTag("Player"))
            ctx.out << atLine(player->transform().position()) << '\n';
        return true;
    }
    w.movement->setRunning(false);
    GameObject& player = *w.player;
    if (!arrived && !gone) {
        engine::Collider* blocker = w.movement->lastBlocker();
        ctx.out << "blocked" << (blocker ? " by " + quoteText(blocker->gameObject()->name()) : std::string())
                << '\n';
    }
    // Only a target gets this final turn, now with pitch, so the view rests on its solid middle; a
    // typed point keeps the walking view.
    if (arrived && target) face(w.rig.get(), player, aimPoint(*target), true);
    ctx.out << atLine(player.transform().position()) << '\n';
    return true;
}

bool whereCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() > 1) return false;
    GameObject* object = nullptr;
    if (args.empty()) {
        object = GameObject::findWithTag("Player");
        if (!object) return ctx.fail("no active player in this scene");
    } else {
        TargetLookup t = resolveTarget(args[0].text);
        if (!t.object) return ctx.fail(t.error);
        object = t.object;
    }
    ctx.out << atLine(object->transform().position()) << '\n';
    return true;
}

bool fireCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    auto* weapons = GameObject::findObjectOfType<engine::WeaponManager>();
    if (!weapons) return ctx.fail("no weapon manager in this scene");
    if (weapons->isSwitching()) return ctx.fail("the weapon is still being taken out");
    // Named before the shot, so the printed line tells what was in hand when it was fired.
    const engine::Weapon* inHand = weapons->currentWeapon();
    const std::string with = inHand ? quoteText(inHand->name()) : "bare hands";
    engine::Collider* struck = weapons->fire();
    if (!struck)
        ctx.out << "fire " << with << " missed\n";
    else
        ctx.out << "fire " << with << " hit " << quoteText(struck->gameObject()->name()) << '\n';
    return true;
}

bool lookCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1 && args.size() != 2) return false;
    auto* rig = GameObject::findObjectOfType<engine::CameraRig>();
    if (!rig) return ctx.fail("no camera rig in this scene");
    if (args.size() == 1) {
        const TargetLookup t = resolveTarget(args[0].text);
        if (!t.object) return ctx.fail(t.error);
        GameObject* player = GameObject::findWithTag("Player");
        if (!player) return ctx.fail("no active player in this scene");
        // A widget kept on the screen over the world is looked at where it is kept.
        const auto* over = t.object->getComponentInChildren<Canvas3d_Handler>(true);
        face(rig, *player, over ? over->anchorPoint() : t.object->transform().position(), true);
    } else {
        auto yaw = parseFloatWord(args[0].text), pitch = parseFloatWord(args[1].text);
        if (!yaw || !pitch) return ctx.fail("look needs a heading and a pitch in degrees");
        // Turns the wanted angles into changes: from heading 30 and pitch 0, "look 90 10" passes
        // 60 and -10.
        rig->look({*yaw - rig->yaw(), rig->pitch() - *pitch});
        rig->lateUpdate();
    }
    // Printed from the rig rather than from the words typed, so the line shows where the view
    // really ended up.
    ctx.out << "look " << formatFloat(rig->yaw()) << " " << formatFloat(rig->pitch()) << '\n';
    return true;
}

}  // namespace

void addWalkCommands(ConsoleCommandTable& table) {
    // Each entry gives the usage, the function, the help text and an example, in that order.
    table["walk"] = {"walk X Z [SPEED] | walk TARGET [SPEED]", walkCommand,
                     "Walks the player over the ground to a point or up to an object (running above walking "
                     "speed) until there or blocked; prints blocked by NAME when stopped, then at X Y Z.",
                     "walk *EndPoint 8"};
    table["where"] = {"where [TARGET]", whereCommand, "Prints at X Y Z: where the player (or the target) is.",
                      "where *Tree"};
    table["fire"] = {
        "fire", fireCommand,
        "Swings or shoots the weapon in hand where the camera looks; prints fire WEAPON hit NAME "
        "or fire WEAPON missed.",
        "fire"};
    table["look"] = {
        "look YAW PITCH | look TARGET", lookCommand,
        "Turns the camera (and the player) to a heading and pitch in degrees, or to look from the eyes at "
        "the target; prints look YAW PITCH.",
        "look 90 10"};
}
