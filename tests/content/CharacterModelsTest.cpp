/*
 * Checks the characters' figures from the outside: a test moves the player, switches or fires a
 * weapon, does damage or swaps a material, steps the engine, and then reads the animator's state,
 * the pose angles or the renderers. The fixture connects one dressed figure to the player's
 * movement, weapons and vitals, and two tests add a second figure of their own. What a test
 * changes shows on the figure only once a frame has run, so a frames() or walkFrames() call
 * belongs between an action and its check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/models/CharacterModels.h"
#include "content/models/CharacterTextures.h"
#include "content/models/IslandModels.h"
#include "gameplay/Animator.h"
#include "gameplay/ModelLook.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeightField.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "world/CharacterAnimation.h"
#include "world/CharacterPose.h"
#include "world/LookAtEnemy.h"

namespace {

using engine::GameObject;

// A player on open level ground (no terrain) with the axe, the knife and the bow in the slots
// the game uses, and the character "Eric" dressed on it in his shirt.
class CharacterModelsTest : public ::testing::Test {
protected:
    CharacterModelsTest() {
        player = GameObject::create("Player");
        movement = player->addComponent<engine::PlayerMovement>();
        vitals = player->addComponent<engine::Vitals>();
        GameObject* rack = GameObject::create("Weapons", &player->transform());
        weapons = rack->addComponent<engine::WeaponManager>();
        // Slot 0 is left unset here; the swing test switches to it for bare hands.
        for (const auto& [name, slot] : {std::pair{"Knife", 1}, std::pair{"Bow", 8}, std::pair{"Axe", 15}}) {
            GameObject* tool = GameObject::create(name, &rack->transform());
            auto* weapon = tool->addComponent<engine::Weapon>();
            weapon->haveWeapon = true;
            weapons->setSlot(slot, weapon);
            // The tools start switched off, so a test that has not chosen a slot fires with bare
            // hands.
            tool->setActive(false);
        }
        // The tests keep a share in this material and swap its mainTexture later to change the
        // clothes of the figure already dressed.
        clothes = std::make_shared<Material>();
        clothes->mainTexture = std::make_shared<Texture>(Texture{"Eric Shirt"});
        model = GameObject::create("Eric", &player->transform());
        character_models::dress(*model, "Eric", {movement, weapons, vitals, clothes});
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }
    // The move is asked for again before every frame, because the figure goes back to Idle within
    // two frames once the requests stop.
    void walkFrames(int n, bool running) {
        movement->setRunning(running);
        for (int i = 0; i < n; ++i) {
            movement->move({0, 1});
            frames(1);
        }
    }
    Animator& animator() { return *model->getComponent<Animator>(); }
    const CharacterPoseAngles& pose() { return model->getComponent<CharacterPose>()->angles(); }
    // Gives null both for a path that does not exist and for an object without a renderer, so a
    // test can assert on the result.
    engine::MeshRenderer* part(const char* path) {
        engine::Transform* t = model->transform().find(path);
        return t ? t->gameObject()->getComponent<engine::MeshRenderer>() : nullptr;
    }

    engine::Engine engine;
    GameObject* player = nullptr;
    GameObject* model = nullptr;
    engine::PlayerMovement* movement = nullptr;
    engine::Vitals* vitals = nullptr;
    engine::WeaponManager* weapons = nullptr;
    std::shared_ptr<Material> clothes;
};

TEST_F(CharacterModelsTest, TheStateFollowsHowThePlayerMovesAndTheLegsSwingWithIt) {
    struct Case {
        const char* what;
        int frames;
        bool moving, running;
        const char* state;
        bool legsSwing;
    };
    const std::vector<Case> cases = {
        {"standing", 10, false, false, "Idle", false},
        {"walking", 20, true, false, "Walk", true},
        {"running", 20, true, true, "Run", true},
        {"stopped again", 2, false, false, "Idle", false},
    };
    // One player goes through all the cases without a reset, so their order matters: the last one
    // checks that a run ends in Idle and with legs at rest after just two frames.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float widest = 0;
        for (int i = 0; i < c.frames; ++i) {
            if (c.moving) {
                walkFrames(1, c.running);
            } else {
                frames(1);
            }
            widest = std::max(widest, std::fabs(pose().leftLeg));
        }
        EXPECT_EQ(animator().currentState(), c.state);
        if (c.legsSwing) {
            EXPECT_GT(widest, 15) << "the legs swing";
            // Both legs have the same angle with opposite signs, which is why following the left
            // one is enough above.
            EXPECT_FLOAT_EQ(pose().leftLeg, -pose().rightLeg) << "in turn";
        } else {
            EXPECT_FLOAT_EQ(pose().leftLeg, 0) << "at rest";
        }
    }
    const float run = model->getComponent<CharacterAnimation>()->groundSpeed();
    EXPECT_NEAR(run, 0, 1e-4) << "standing still at the end";
}

TEST_F(CharacterModelsTest, AFigureThatIsNotDrawnKeepsItsStateButIsPosedOnlyOnceDrawnAgain) {
    // This single renderer decides for the whole figure: with it disabled, the legs are no longer
    // posed either.
    engine::MeshRenderer* sleeve = part("RightArm/RightArmSwing");
    ASSERT_NE(sleeve, nullptr);
    sleeve->setEnabled(false);  // as the figure is from the player's eyes
    walkFrames(20, false);
    EXPECT_EQ(animator().currentState(), "Walk");
    EXPECT_FLOAT_EQ(pose().leftLeg, 0) << "not posed";
    sleeve->setEnabled(true);
    // One frame is enough, since the state went on following the player while the figure was
    // hidden.
    walkFrames(1, false);
    EXPECT_NE(pose().leftLeg, 0) << "posed in its stride at once";
}

TEST_F(CharacterModelsTest, InDeepWaterTheCharacterSwimsAndInTheAirItFalls) {
    struct Case {
        float ground;  // the height of flat ground under the water's surface at 0
        bool jump;
        const char* state;
    };
    // Ground at -5 lies under five units of water, so the player swims. At 0.5 it rises above the
    // surface, and the same steps give a walk, or a fall after a jump.
    for (const Case& c : {Case{-5, false, "Swim"}, Case{0.5f, true, "Fall"}, Case{0.5f, false, "Walk"}}) {
        SCOPED_TRACE(c.state);
        auto field = std::make_shared<engine::HeightField>();
        // 21 points spaced 2 apart span 40 units, from -20 to 20 both ways, which keeps the player
        // at the origin well inside the field.
        field->columns = field->rows = 21;
        field->cellSize = 2;
        field->origin = {-20, 0, -20};
        field->heights.assign(21 * 21, c.ground);
        engine::Physics::setTerrain(field);
        movement->teleport({0, 0, 0});
        // Lets the player settle after the teleport, so that a jump starts from the ground.
        frames(2);
        if (c.jump) movement->jump();
        // Both start beyond the opposite end of the angles' range, so the first sample replaces
        // them.
        float lowest = 360, highest = -360;
        for (int i = 0; i < 12; ++i) {
            walkFrames(1, false);
            lowest = std::min(lowest, pose().rightArm);
            highest = std::max(highest, pose().rightArm);
        }
        EXPECT_EQ(animator().currentState(), c.state);
        if (c.jump) {
            EXPECT_GT(pose().rightArmOut, 45) << "arms out to the sides";
        } else {
            EXPECT_GT(highest - lowest, 10) << "the arms swing or pull";
        }
        // The terrain is set for the physics as a whole, so it is taken away before the next case
        // or test. The second that follows keeps a fall or swim from running on into the next
        // case.
        engine::Physics::setTerrain(nullptr);
        frames(60);
    }
}

TEST_F(CharacterModelsTest, ASwingPlaysTheHitOfTheWeaponInHandAndReturns) {
    struct Case {
        int slot;
        const char* hit;
        const char* tool;  // the model in the hand, "" for none
    };
    for (const Case& c :
         {Case{15, "Chop", "Axe"}, Case{1, "Stab", "Knife"}, Case{8, "Shoot", "Bow"}, Case{0, "Punch", ""}}) {
        SCOPED_TRACE(c.hit);
        ASSERT_TRUE(weapons->switchToSlot(c.slot));
        frames(2);
        EXPECT_EQ(animator().currentState(), "TakeOut");
        // A second outlasts the TakeOut state, so the shot below starts from Idle.
        frames(60);
        EXPECT_EQ(animator().currentState(), "Idle") << "the switch is over";
        engine::MeshRenderer* inHand = part("RightArm/RightArmSwing/ToolInHand/ToolModel");
        ASSERT_NE(inHand, nullptr);
        // With bare hands the renderer in the hand stays and just has no mesh, so the check for
        // the renderer above holds for slot 0 too.
        EXPECT_EQ(inHand->mesh, *c.tool ? models::mesh(c.tool) : nullptr);

        weapons->fire();
        frames(1);
        EXPECT_EQ(animator().currentState(), c.hit);
        float furthest = 0;
        const float length = animator().stateLength(c.hit);
        // Stops just short of the hit's end, so that it must still be playing afterwards. For a
        // hit of one second, the frame after fire() and these 58 make 59 of 60, and the four
        // frames below carry it past the end.
        for (int i = 0; i < static_cast<int>(length * 60) - 2; ++i) {
            frames(1);
            // Swinging the arm forward or up makes its angle negative, so the furthest point is
            // the minimum.
            furthest = std::min(furthest, pose().rightArm);
        }
        EXPECT_LT(furthest, -70) << "the right arm swings forward or up";
        EXPECT_EQ(animator().currentState(), c.hit);
        frames(4);
        EXPECT_EQ(animator().currentState(), "Idle");
        EXPECT_EQ(pose(), CharacterPoseAngles{}) << "back at rest";
    }
}

TEST_F(CharacterModelsTest, DamagePlaysAFlinchUnlessASwingIsUnderWay) {
    vitals->damage(10);
    frames(1);
    EXPECT_EQ(animator().currentState(), "Hurt");
    // Gives the flinch half a second to pass, so that the swing starts without it.
    frames(30);
    weapons->fire();
    frames(1);
    // The damage must come after the swing has begun; the swing's state then has to survive it.
    vitals->damage(10);
    frames(1);
    EXPECT_EQ(animator().currentState(), "Punch");
}

TEST_F(CharacterModelsTest, TheClothesWearTheTextureOfTheModelsMaterial) {
    // Looks the parts up anew at each call. A missing part or material is listed as "none", so the
    // comparison shows which one failed instead of reading through a null pointer.
    auto clothing = [&] {
        std::vector<std::string> textures;
        for (const char* path : {"Torso", "LeftArm/LeftArmSwing", "RightArm/RightArmSwing"}) {
            engine::MeshRenderer* r = part(path);
            textures.push_back(r && r->material ? r->material->texture : "none");
        }
        return textures;
    };
    using Textures = std::vector<std::string>;
    const Textures shirt(3, "Textures/Eric Shirt"), outfit(3, "Textures/Eric Outfit");
    EXPECT_EQ(clothing(), shirt);
    clothes->mainTexture = std::make_shared<Texture>(Texture{"Eric Outfit"});
    // The figure takes up the new texture during a frame, not at the moment of the assignment.
    frames(1);
    EXPECT_EQ(clothing(), outfit);
    EXPECT_FALSE(part("Hips")->material) << "the trousers are not clothes of the outfit";

    clothes->mainTexture = std::make_shared<Texture>(Texture{"Pirate Hat"});
    frames(1);
    EXPECT_EQ(clothing(), outfit) << "an outfit without a picture leaves the clothes as they were";
}

TEST_F(CharacterModelsTest, ArmsOfAnAimingRigHangAtRestAndPointWhereTheRigAims) {
    // Sophia with the aiming rig's arm bones, whose rest is turned a quarter round.
    GameObject* sophia = GameObject::create("Sophia", &player->transform());
    for (const auto& [name, x] : {std::pair{"LeftArm", -0.25f}, std::pair{"RightArm", 0.25f}}) {
        GameObject* bone = GameObject::create(name, &sophia->transform());
        bone->transform().setLocalPosition({x, 1.35f, 0});
        auto* aim = bone->addComponent<LookAtEnemy>();
        aim->fovStartPoint = sophia;
        (x < 0 ? aim->leftArm : aim->rightArm) = true;
    }
    character_models::dress(*sophia, "Sophia", {movement, weapons, vitals, clothes});
    // A second for the aiming bones to come to rest; no enemy is set yet.
    frames(60);
    auto along = [&](const char* arm) {
        engine::Transform* t = sophia->transform().find(std::string(arm) + "/Shoulder/" + arm + "Swing");
        // An arm hangs along its own negative y axis, so turning that vector by the arm's rotation
        // shows where it points in the world: y near -1 is straight down and z near 1 straight
        // ahead.
        return t ? t->rotation() * engine::Vector3{0, -1, 0} : engine::Vector3{};
    };
    for (const char* arm : {"LeftArm", "RightArm"}) {
        SCOPED_TRACE(arm);
        EXPECT_NEAR(along(arm).y, -1, 1e-3) << "hanging down";
    }
    GameObject* target = GameObject::create("Target");
    // The target has the right bone's x and y and lies 8 units ahead, so an exact aim points along
    // (0, 0, 1).
    target->transform().setPosition({0.25f, 1.35f, 8});
    for (engine::Transform* bone :
         {sophia->transform().find("LeftArm"), sophia->transform().find("RightArm")})
        bone->gameObject()->getComponent<LookAtEnemy>()->enemy = target;
    // The arms take time to turn to a new enemy, so they get two seconds before the check.
    frames(120);
    EXPECT_GT(along("RightArm").z, 0.99f) << "pointing ahead at the target";
}

TEST_F(CharacterModelsTest, TheFirstPersonArmsChopUpAndDownThroughTheViewInTheShownModelsClothes) {
    GameObject* camera = GameObject::create("Main Camera");
    GameObject* sophia = GameObject::create("Sophia", &player->transform());
    sophia->setActive(false);
    auto sophiasClothes = std::make_shared<Material>();
    sophiasClothes->mainTexture = std::make_shared<Texture>(Texture{"Sophia Outfit"});
    // Each model is listed with its own clothes. The sleeves follow the model that is active,
    // which is Eric here since Sophia was switched off above.
    GameObject* arms = character_models::dressFirstPersonArms(*camera, {movement, weapons, vitals, clothes},
                                                              {{model, clothes}, {sophia, sophiasClothes}});
    auto* view = arms->getComponent<CharacterPose>();
    frames(1);
    EXPECT_FLOAT_EQ(view->angles().rightArm, CharacterPoseAngles::kHandsDown) << "bare hands out of sight";
    ASSERT_TRUE(weapons->switchToSlot(15));
    frames(60);
    EXPECT_EQ(view->angles(), CharacterPoseAngles{}) << "at rest, the axe held up in front";
    auto sleeve = [&] {
        return arms->transform()
            .find("Arms/RightArm/RightArmSwing")
            ->gameObject()
            ->getComponent<engine::MeshRenderer>();
    };
    EXPECT_EQ(sleeve()->material->texture, "Textures/Eric Shirt");

    weapons->fire();
    float highest = 0, lowest = 0;
    // The 40 frames must cover the whole chop, as the pose is compared with rest straight
    // afterwards.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        // A raised arm has a negative angle, so the highest point is the minimum and the lowest
        // the maximum. Both start from 0, the angle at rest.
        highest = std::min(highest, view->angles().rightArm);
        lowest = std::max(lowest, view->angles().rightArm);
    }
    EXPECT_LT(highest, -90) << "raised up out of sight";
    EXPECT_GT(lowest, 30) << "and struck down through the view";
    EXPECT_EQ(view->angles(), CharacterPoseAngles{});

    // Both models are switched before the frame runs, so just one of them is active when the
    // sleeves are updated.
    model->setActive(false);
    sophia->setActive(true);
    frames(1);
    EXPECT_EQ(sleeve()->material->texture, "Textures/Sophia Outfit") << "the sleeves of the model on show";
}

TEST_F(CharacterModelsTest, EveryOutfitPictureIsPaintedAndTheyDiffer) {
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (const char* name : {"Eric Shirt", "Eric Outfit", "Sophia Shirt", "Sophia Outfit"}) {
        SCOPED_TRACE(name);
        auto sprite = character_textures::paint(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->hasPixels());
        // Each picture is compared with all those before it, which makes six comparisons for the
        // four names.
        for (const auto& other : pictures) EXPECT_NE(sprite->pixels, other->pixels);
        pictures.push_back(sprite);
    }
    // A name without a picture gives null, the case in which the clothes keep their earlier
    // texture.
    EXPECT_EQ(character_textures::paint("Pirate Hat"), nullptr);
}

}  // namespace
