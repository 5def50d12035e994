/*
 * Walks a player over generated terrain, through water, into walls and past trees, and checks
 * where the player and the third-person camera end up. Each test sets the terrain with ground,
 * then calls spawn, which settles the player on it, and then moves time on with walk or run in
 * frames of a sixtieth of a second. The fixture's `walker` and `vitals` point at the player
 * spawned last. The terrain is held statically by Physics, outside the engine object of the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeightField.h"
#include "platform/packages/character/CameraKeepOut.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/touch/RunButton.h"
#include "platform/packages/touch/TouchControls.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

namespace {

using engine::GameObject;
using engine::HeightField;
using engine::Physics;
using engine::PlayerMovement;
using engine::Vector3;

// A player facing +z on a terrain whose height is `height(x, z)`, 200 x 200 around the origin.
class PlayerMovementTest : public ::testing::Test {
protected:
    // Samples `height` row by row, x running fastest, at 101 points 2 apart: from -100 to -100 +
    // 100 * 2 = 100. The terrain knows only these points, so a step in the function falls
    // somewhere between two of them.
    template <class F>
    void ground(F height) {
        auto field = std::make_shared<HeightField>();
        field->columns = field->rows = 101;
        field->cellSize = 2;
        field->origin = {-100, 0, -100};
        for (int r = 0; r < field->rows; ++r)
            for (int c = 0; c < field->columns; ++c)
                field->heights.push_back(height(field->origin.x + c * 2.0f, field->origin.z + r * 2.0f));
        Physics::setTerrain(field);
    }
    // Needs the terrain to be set already. The capsule's centre is half its height up, which puts
    // the object's position at the feet, so at().y can be compared directly with the ground. The
    // six frames after the teleport let the player settle before a test measures anything.
    PlayerMovement* spawn(Vector3 at) {
        GameObject* player = GameObject::create("Player");
        walker = player->addComponent<PlayerMovement>();
        engine::addCapsuleCollider(player, walker->radius, walker->height)->center = {0, walker->height / 2,
                                                                                      0};
        vitals = player->addComponent<engine::Vitals>();
        walker->teleport(at);
        run(0.1f);
        return walker;
    }
    // Walks forward (and `sideways`) for `s` seconds.
    void walk(float s, float sideways = 0) {
        // The move is given again before each frame. The count is cut to whole frames: 0.4 s gives
        // 24.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            walker->move({sideways, 1});
            engine.frame(1.0f / 60);
        }
    }
    void run(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.frame(1.0f / 60);
    }
    Vector3 at() const { return walker->transform().position(); }
    // The terrain would otherwise outlive the test and still be there for the next one.
    ~PlayerMovementTest() override { Physics::setTerrain(nullptr); }

    engine::Engine engine;
    PlayerMovement* walker = nullptr;
    engine::Vitals* vitals = nullptr;
};

TEST_F(PlayerMovementTest, WalksUpAGentleSlopeOnTheGroundButNotUpACliff) {
    // The slope meets the flat part without a step: at z = 10 it has reached 1 + 10 * 0.3 = 4.
    // From z = 20 on it climbs 3 for each unit forward.
    ground([](float, float z) { return z < 10 ? 1 + z * 0.3f : (z < 20 ? 4 : 4 + (z - 20) * 3); });
    spawn({0, 0, 0});
    EXPECT_NEAR(at().y, 1, 1e-3) << "put on the ground";
    walk(2);
    EXPECT_NEAR(at().z, 10, 0.2f);
    EXPECT_NEAR(at().y, Physics::groundHeight(at().x, at().z).value(), 0.05f);
    // At the pace just measured, 10 units in 2 s, four more seconds would lead to z = 30 if
    // nothing stopped the player.
    walk(4);
    EXPECT_LT(at().z, 21) << "the cliff beyond z = 20 is too steep";
    EXPECT_TRUE(walker->wasBlocked());
    EXPECT_NEAR(at().y, 4, 0.3f);
}

TEST_F(PlayerMovementTest, SlidesAlongAWallAndStepsOverLowThings) {
    ground([](float, float) { return 0.5f; });
    GameObject* wall = GameObject::create("Wall");
    // The wall fills z from 4.5 to 5.5 and y from 0 to 4, too high to step over.
    wall->transform().setPosition({0, 2, 5});
    engine::addBoxCollider(wall, {20, 4, 1});
    GameObject* kerb = GameObject::create("Kerb");
    // The kerb fills z from 1.5 to 2.5, across the path to the wall, and its top is at y = 0.7.
    kerb->transform().setPosition({0, 0.6f, 2});
    engine::addBoxCollider(kerb, {20, 0.2f, 1});  // top 0.2 above the ground
    spawn({0, 0, 0});
    walk(0.4f);
    EXPECT_NEAR(at().y, 0.7f, 0.05f) << "stands on the kerb";
    walk(2, 1);  // forward and to the right, into the wall at an angle
    // 5 - 0.5 is the near face of the wall; the player's middle must stay a radius short of it,
    // with 0.05 of tolerance.
    EXPECT_LT(at().z, 5 - 0.5f - walker->radius + 0.05f) << "not through the wall";
    EXPECT_GT(at().x, 3) << "slid along it";
    // The kerb was stepped over and so must not be named as the blocker.
    EXPECT_EQ(walker->lastBlocker(), wall->getComponent<engine::Collider>());
}

TEST_F(PlayerMovementTest, SwimsAtTheSurfaceOfDeepWaterAndWalksOutOnTheShore) {
    ground([](float, float z) { return -3 + z * 0.3f; });  // the shore line at z = 10
    // The bed here is at -3 - 3 = -6, deep enough to swim.
    spawn({0, 0, -10});
    EXPECT_TRUE(walker->isSwimming());
    EXPECT_NEAR(at().y, walker->waterLevel - walker->floatDepth, 1e-3);
    const float start = at().z;
    walk(1);
    // After exactly one second the distance covered equals the speed.
    EXPECT_NEAR(at().z - start, walker->swimSpeed, 0.1f) << "at swimming speed";
    // Long enough to swim the rest of the way to z = 10 and go on up the shore on foot.
    walk(8);
    EXPECT_FALSE(walker->isSwimming());
    EXPECT_GT(at().y, 0) << "out of the water";
}

TEST_F(PlayerMovementTest, JumpsUpAndLandsAndRunningCostsStamina) {
    ground([](float, float) { return 0; });
    spawn({0, 0, 0});
    walker->jump();
    run(0.2f);
    EXPECT_GT(at().y, 0.5f);
    EXPECT_FALSE(walker->isGrounded());
    run(1.5f);
    EXPECT_TRUE(walker->isGrounded());
    // Exact, with no tolerance: landing must put the player on the ground height itself, not near
    // it.
    EXPECT_EQ(at().y, 0);

    const float full = vitals->stamina();
    walker->setRunning(true);
    const float z0 = at().z;
    walk(1);
    EXPECT_NEAR(at().z - z0, walker->runSpeed, 0.2f);
    EXPECT_LT(vitals->stamina(), full);
    // Running stays switched on, so the drop to walking speed comes from the empty stamina alone.
    vitals->setStamina(0);
    const float z1 = at().z;
    walk(1);
    EXPECT_NEAR(at().z - z1, walker->speed, 0.2f) << "out of stamina it walks";
}

TEST_F(PlayerMovementTest, TheRunButtonRunsWhileHeldAndFromATapUntilTheNextTap) {
    ground([](float, float) { return 0; });
    enum class Touch { None, Held, Tap, TwoTaps, HeldThenLetGo, TapFromTheConsole };
    // `runs` is whether the player moves at running speed after the touch, `latched` whether the
    // button keeps running on without a finger. A held button runs without being latched.
    struct Case {
        const char* name;
        Touch touch;
        bool runs;
        bool latched;
    };
    const Case cases[] = {
        {"untouched", Touch::None, false, false},
        {"held down", Touch::Held, true, false},
        {"tapped", Touch::Tap, true, true},
        {"tapped twice", Touch::TwoTaps, false, false},
        {"held a second and let go", Touch::HeldThenLetGo, false, false},
        {"tapped through the touch controls", Touch::TapFromTheConsole, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spawn({0, 0, 0});
        GameObject* object = GameObject::create("Button-Run");
        auto* image = object->addComponent<engine::Image>();
        auto* button = object->addComponent<engine::RunButton>();
        walker->runButton = button;
        engine::PointerEventData finger;
        // Press and release come with no frame between them, so the touch lasts no time at all and
        // counts as a tap.
        auto tap = [&] {
            button->onPointerDown(finger);
            button->onPointerUp(finger);
        };
        switch (c.touch) {
            case Touch::None:
                break;
            case Touch::Held:
                button->onPointerDown(finger);
                break;
            case Touch::Tap:
                tap();
                break;
            case Touch::TwoTaps:
                tap();
                run(0.5f);
                tap();
                break;
            case Touch::HeldThenLetGo:
                button->onPointerDown(finger);
                // A second is too long for a tap, so letting go ends the run instead of latching
                // it.
                run(1);
                button->onPointerUp(finger);
                break;
            case Touch::TapFromTheConsole:
                // Names the button by its object, so only one object of this name may exist; each
                // case destroys its own at the end.
                engine::TouchControls::press("Button-Run");
                run(0.1f);
                break;
        }
        // The touch may have cost stamina already. Starting again from 100 makes the check below
        // speak only of the second walked here.
        vitals->setStamina(100);
        const float z0 = at().z;
        walk(1);
        EXPECT_NEAR(at().z - z0, c.runs ? walker->runSpeed : walker->speed, 0.2f);
        EXPECT_EQ(vitals->stamina() < 100, c.runs) << "running, and only running, costs stamina";
        EXPECT_EQ(button->latched(), c.latched);
        // The colour follows the latch, not the finger: a button that is merely held down keeps
        // its idle colour.
        EXPECT_EQ(image->color, c.latched ? button->latchedColor : button->idleColor);
        // The next case spawns a new player and button, and the old ones must not stand in its
        // way.
        GameObject::destroyImmediate(walker->gameObject());
        GameObject::destroyImmediate(object);
    }
}

TEST_F(PlayerMovementTest, TheThirdPersonCameraStaysAboveTheGroundAndInFrontOfWalls) {
    ground([](float, float z) { return z < -2 ? 3.0f : 0.0f; });  // a bank rising behind the player
    spawn({0, 0, 0});
    auto* rig = GameObject::create("Camera")->addComponent<engine::CameraRig>();
    rig->target = walker->gameObject();
    rig->setThirdPerson(true);
    rig->setZoomDistance(6);
    rig->look({0, 20});  // looking up a little: the camera drops behind and below the eyes
    run(0.1f);
    // From here on `at` is the camera's position and hides the fixture's at(), which gives the
    // player's.
    Vector3 at = rig->transform().position();
    EXPECT_GE(at.y, Physics::groundHeight(at.x, at.z).value() + 0.29f) << "out of the bank";

    rig->look({0, -20});
    GameObject* wall = GameObject::create("Wall");
    // The wall fills z from -1.6 to -1.4, well within the zoom distance of 6, so the camera has to
    // come forward of -1.4 while staying behind the player at 0.
    wall->transform().setPosition({0, 1.5f, -1.5f});
    engine::addBoxCollider(wall, {6, 4, 0.2f});
    run(0.1f);
    at = rig->transform().position();
    EXPECT_GT(at.z, -1.4f) << "in front of the wall behind the player";
    EXPECT_LT(at.z, 0);
}

}  // namespace

TEST_F(PlayerMovementTest, TheThirdPersonCameraKeepsOutOfATreesCanopyStandingOrFelled) {
    // The player at the origin faces +z and looks down at 30 degrees, so the camera rises behind
    // them to 4.1 above the ground, 4.3 back. Each case puts a canopy (a cone of radius 2, its base
    // 3 up its tree and its tip 3 higher) somewhere, and says how far back the camera may be.
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 turn;  // degrees
        // Bounds on the distance behind the player at which the camera may come to rest.
        float nearest, farthest;
    };
    // The way back rises from about 1.6 up, at 30 degrees. It reaches height 3 some 2.4 back, and
    // the standing canopy's base begins at 4.5 - 2 = 2.5 back, hence the limit of 2.6. The felled
    // tree is turned so that its canopy lies along x with its base at x = 0, centred 3 back and
    // 2.5 up; with radius 2 it begins about 1 back, hence 1.5.
    const std::vector<Case> cases{
        {"no canopy near the way back", {6, 0, -5}, {}, 4.2f, 4.4f},
        {"a standing canopy where the camera would be", {0, 0, -4.5f}, {}, 1.5f, 2.6f},
        {"a felled canopy lying across the way back", {-3, 2.5f, -3}, {0, 0, -90}, 0.3f, 1.5f},
    };
    ground([](float, float) { return 0.0f; });
    spawn({0, 0, 0});
    auto* rig = GameObject::create("Camera")->addComponent<engine::CameraRig>();
    rig->target = walker->gameObject();
    rig->setThirdPerson(true);
    rig->setZoomDistance(5);
    rig->look({0, -30});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* tree = GameObject::create("Tree");
        tree->transform().setPosition(c.at);
        tree->transform().setRotation(engine::Quaternion::euler(c.turn.x, c.turn.y, c.turn.z));
        auto* canopy = tree->addComponent<engine::CameraKeepOut>();
        canopy->base = {0, 3, 0};
        canopy->radius = 2;
        canopy->height = 3;
        run(0.1f);
        const Vector3 camera = rig->transform().position();
        // The player stands at the origin facing +z, so the distance back is the camera's z with
        // its sign turned.
        const float back = -camera.z;
        EXPECT_GE(back, c.nearest);
        EXPECT_LE(back, c.farthest);
        EXPECT_FALSE(canopy->contains(camera, 0)) << "the camera is inside the canopy";
        // The rig and the player serve all the cases; only the tree changes, and one left standing
        // would block the next case.
        GameObject::destroyImmediate(tree);
    }
}

TEST_F(PlayerMovementTest, ACanopyRuledOutOfTheCamerasWayHasNoPointOfTheWayInside) {
    // Seeded ways past canopies of every shape, size, scale and tilt: wherever a point of the way
    // lies inside the grown cone, the quick test must not have ruled the canopy out.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    // Maps a draw from 0 to 1 onto the range from lo to hi.
    auto span = [&](float lo, float hi) { return lo + (hi - lo) * unit(random); };
    int touching = 0;
    for (int trial = 0; trial < 400; ++trial) {
        GameObject* tree = GameObject::create("Tree");
        tree->transform().setPosition({span(-3, 3), span(-2, 4), span(-3, 3)});
        // The language does not fix the order in which these three arguments are drawn, so another
        // compiler may run different trials from the same seed.
        tree->transform().setRotation(engine::Quaternion::euler(span(-90, 90), span(0, 360), span(-90, 90)));
        const float s = span(0.3f, 3);
        // x and z share one scale, so the cone stays round, while its height is stretched or
        // squashed by 0.5 to 2 on top of that.
        tree->transform().setLocalScale({s, s * span(0.5f, 2), s});
        auto* canopy = tree->addComponent<engine::CameraKeepOut>();
        canopy->base = {span(-1, 1), span(0, 4), span(-1, 1)};
        canopy->radius = span(0.2f, 3);
        canopy->height = span(0.2f, 4);
        const float margin = span(0, 0.5f);
        const Vector3 from{span(-6, 6), span(-2, 6), span(-6, 6)};
        const Vector3 to{span(-6, 6), span(-2, 6), span(-6, 6)};
        bool inside = false;
        // Tests 201 points, both ends included, and stops at the first one inside. A brush that
        // falls between two points goes unnoticed, which only means that the trial checks nothing.
        for (int i = 0; i <= 200 && !inside; ++i)
            inside = canopy->contains(from + (to - from) * (static_cast<float>(i) / 200), margin);
        // The check goes one way only: mayTouchSegment may say yes to a way that misses the
        // canopy, but never no to one that enters it.
        if (inside) {
            ++touching;
            EXPECT_TRUE(canopy->mayTouchSegment(from, to, margin)) << "trial " << trial;
        }
        GameObject::destroyImmediate(tree);
    }
    EXPECT_GT(touching, 40) << "too few ways met a canopy for the check to mean anything";
}
