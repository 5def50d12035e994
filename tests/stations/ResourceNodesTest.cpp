/*
 * Checks what tool hits do to trees, rocks and palms. A hit goes through the installed delivery,
 * which matches the tool to the node's tag, and the node then pays out items, wears the tool and
 * counts towards the mission. Payment and wear are visible at once, while the fall or break, the
 * mission step and the removal come later, so the tests run frames between checks. Mission and
 * wear counters are static and are shared by all nodes in a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/GameController.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/packages/minimap/MinimapMarker.h"
#include "stations/CoconutCut.h"
#include "stations/NodeFixture.h"
#include "stations/StoneCut.h"
#include "stations/TreeCut.h"

namespace nodetest {
namespace {

using Nodes = NodeTest;

// Gives null for a node made with `body` false, as the rocks in this suite mostly are, so use it
// only on nodes made with a body.
engine::Rigidbody* bodyOf(engine::Component* node) {
    return node->getComponent<engine::Rigidbody>();
}
engine::Collider* colliderOf(engine::Component* node) {
    return node->getComponent<engine::Collider>();
}

// ---- hit delivery ----

TEST_F(Nodes, OnlyTheMatchingToolReachesEachKindOfNode) {
    struct Case {
        const char* tag;
        const char* tool;  // "" for bare hands
        bool reaches;
    };
    const std::vector<Case> cases = {
        {"Wood", "Axe", true},      {"Stone", "PickAxe", true}, {"Coconut", "Axe", true},
        {"Wood", "PickAxe", false}, {"Stone", "Axe", false},    {"Coconut", "PickAxe", false},
        {"Wood", "Knife", false},   {"Stone", "", false},       {"Coconut", "", false},
    };
    // An empty name falls through to nullptr, which the delivery takes as bare hands.
    auto toolNamed = [&](const std::string& name) -> engine::Weapon* {
        if (name == "Axe") return axe;
        if (name == "PickAxe") return pickAxe;
        if (name == "Knife") return knife;
        return nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " hit with \"" + c.tool + "\"");
        const std::string tag = c.tag;
        engine::Component* target = nullptr;
        // Each node type has its own hitcount member, so a pointer to it lets one check serve all
        // three.
        int* hits = nullptr;
        if (tag == "Wood") {
            auto* tree = node<TreeCut>(tag);
            target = tree, hits = &tree->hitcount;
        } else if (tag == "Stone") {
            auto* rock = node<StoneCut>(tag);
            target = rock, hits = &rock->hitcount;
        } else {
            auto* palm = node<CoconutCut>(tag);
            target = palm, hits = &palm->hitcount;
        }
        hit(target, toolNamed(c.tool));
        EXPECT_EQ(*hits, c.reaches ? 1 : 0);
    }
}

TEST_F(Nodes, ANodeUnderAnotherTagIsNotReached) {
    // Neither tool can work here: the axe does not go with the Stone tag, and the pickaxe does,
    // but the object carries no StoneCut to receive the hit.
    auto* tree = node<TreeCut>("Stone");
    hit(tree, axe);
    hit(tree, pickAxe);
    EXPECT_EQ(tree->hitcount, 0);
}

TEST_F(Nodes, InstallingTwiceStillDeliversEachHitOnce) {
    // The fixture has installed the delivery already, so this is the second time. A single
    // uninstall must undo both, and the fixture's destructor calls uninstall once more, so
    // repeating it has to be harmless.
    ResourceHitDelivery::install();
    auto* tree = node<TreeCut>("Wood");
    hit(tree, axe);
    EXPECT_EQ(tree->hitcount, 1);
    ResourceHitDelivery::uninstall();
    EXPECT_FALSE(ResourceHitDelivery::installed());
    hit(tree, axe);
    EXPECT_EQ(tree->hitcount, 1);
}

// ---- tree ----

TEST_F(Nodes, FiveHitsFellATreeTwoWoodEach) {
    auto* tree = node<TreeCut>("Wood");
    for (int i = 1; i <= 5; ++i) {
        hit(tree, axe);
        EXPECT_EQ(held("Wood"), 2 * i) << "after hit " << i;
        // Wear is counted per felled tree, not per hit, so the counter stays at 0 until the fifth
        // hit.
        EXPECT_EQ(ToolState::countaxe, i < 5 ? 0 : 1) << "after hit " << i;
    }
    EXPECT_TRUE(controller->hud().Wood_Animated->activeSelf());
    EXPECT_EQ(MissionState::MissionCountTree, 1);
    EXPECT_EQ(keys::axeCount.get(), 1);
    // One of the axe's five uses is gone, which leaves 1 - 1/5 = 0.8 of the gauge. The pickaxe
    // gauge must not move.
    EXPECT_FLOAT_EQ(controller->hud().Axe_Fill->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(controller->hud().PickAxe_Fill->fillAmount(), 1.0f);
}

TEST_F(Nodes, AFelledTreeFallsWithAPushAndIsGoneSixSecondsLater) {
    auto* tree = node<TreeCut>("Wood");
    engine::Ref<engine::GameObject> object = tree->gameObject();
    for (int i = 0; i < 5; ++i) hit(tree, axe);
    // The fifth hit only starts the fall. Right after it the body is still kinematic and the
    // collider not convex; both change within the next 0.2 s.
    EXPECT_TRUE(bodyOf(tree)->isKinematic);
    EXPECT_FALSE(colliderOf(tree)->convex);

    runSeconds(0.2f);
    EXPECT_FALSE(bodyOf(tree)->isKinematic);
    EXPECT_TRUE(colliderOf(tree)->convex);
    EXPECT_FLOAT_EQ(bodyOf(tree)->velocity.z, -200.0f);
    EXPECT_FLOAT_EQ(bodyOf(tree)->velocity.x, 0.0f);

    // Together with the 13 frames above this makes 344 frames, about 5.73 s after the last hit,
    // when the tree must still exist. The following 37 frames bring it to 6.35 s, past its
    // removal.
    runSeconds(5.5f);
    ASSERT_TRUE(object);
    runSeconds(0.6f);
    EXPECT_FALSE(object);
}

TEST_F(Nodes, HitsOnAFallingTreeOnlyPushItAgain) {
    auto* tree = node<TreeCut>("Wood");
    for (int i = 0; i < 5; ++i) hit(tree, axe);
    runSeconds(0.2f);
    hit(tree, axe);
    runSeconds(0.2f);
    // The hit is counted, but wood stays at the 10 from the first five hits, and neither wear nor
    // the mission counter moves.
    EXPECT_EQ(tree->hitcount, 6);
    EXPECT_EQ(held("Wood"), 10);
    EXPECT_EQ(ToolState::countaxe, 1);
    EXPECT_EQ(MissionState::MissionCountTree, 1);
    EXPECT_FLOAT_EQ(controller->hud().Axe_Fill->fillAmount(), 0.8f);
    // Two pushes of -200 add up because the body has neither gravity nor drag to change the speed
    // in between.
    EXPECT_FLOAT_EQ(bodyOf(tree)->velocity.z, -400.0f);
}

TEST_F(Nodes, ATreeHitCostsStaminaAndWithoutStaminaChangesNothing) {
    auto* tree = node<TreeCut>("Wood");
    vitals->setStamina(50);
    hit(tree, axe);
    EXPECT_NEAR(vitals->stamina(), 49.9f, 1e-4f);
    EXPECT_EQ(tree->hitcount, 1);

    // With no stamina left the tree ignores the hit altogether: the count stays at 1 and the wood
    // at the 2 units of the first hit.
    vitals->setStamina(0);
    hit(tree, axe);
    EXPECT_EQ(tree->hitcount, 1);
    EXPECT_EQ(held("Wood"), 2);
}

// ---- stone ----

TEST_F(Nodes, TheFirstTwoStoneHitsGiveNothingTheThirdBreaksTheRock) {
    auto* rock = node<StoneCut>("Stone", "Stone", false);
    engine::Ref<engine::GameObject> object = rock->gameObject();
    hit(rock, pickAxe);
    hit(rock, pickAxe);
    EXPECT_EQ(rock->hitcount, 2);
    EXPECT_EQ(held("Stone"), 0);
    EXPECT_FALSE(controller->hud().Stone_Animated->activeSelf());

    hit(rock, pickAxe);
    EXPECT_EQ(held("Stone"), 2);
    EXPECT_TRUE(controller->hud().Stone_Animated->activeSelf());
    EXPECT_EQ(ToolState::pickaxecount, 1);
    EXPECT_EQ(keys::pickAxeCount.get(), 1);
    EXPECT_EQ(MissionState::MissionCountStone, 1);
    EXPECT_FLOAT_EQ(controller->hud().PickAxe_Fill->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(controller->hud().Axe_Fill->fillAmount(), 1.0f);

    // About half a second after breaking, the rock is still there and still pays 2 stone for a
    // hit, but it adds no more wear or mission progress. It is gone by about 0.88 s.
    runSeconds(0.5f);
    hit(rock, pickAxe);
    EXPECT_EQ(held("Stone"), 4);
    EXPECT_EQ(ToolState::pickaxecount, 1);
    EXPECT_EQ(MissionState::MissionCountStone, 1);
    ASSERT_TRUE(object);
    runSeconds(0.35f);
    EXPECT_FALSE(object);
}

TEST_F(Nodes, PalmAndStoneHitsWithoutStaminaStillCountAndYield) {
    vitals->setStamina(0);
    auto* rock = node<StoneCut>("Stone", "Stone", false);
    auto* palm = node<CoconutCut>("Coconut");
    // Unlike a tree, a rock or palm does not need stamina: the third rock hit still pays 2 stone,
    // the palm hit pays 4 coconuts, and stamina stays at zero instead of going negative.
    for (int i = 0; i < 3; ++i) hit(rock, pickAxe);
    hit(palm, axe);
    EXPECT_EQ(rock->hitcount, 3);
    EXPECT_EQ(palm->hitcount, 1);
    EXPECT_EQ(held("Stone"), 2);
    EXPECT_EQ(held("Coconut"), 4);
    EXPECT_FLOAT_EQ(vitals->stamina(), 0.0f);
}

TEST_F(Nodes, ABrokenHintRockHidesItsMarkerOthersKeepTheirs) {
    // The two rocks differ only in their object name, and that name decides whether the marker is
    // hidden.
    auto* hint = node<StoneCut>("Stone", "Hint", false);
    auto* plain = node<StoneCut>("Stone", "Stone", false);
    auto* hintMarker = hint->gameObject()->addComponent<engine::MinimapMarker>();
    auto* plainMarker = plain->gameObject()->addComponent<engine::MinimapMarker>();
    for (int i = 0; i < 3; ++i) hit(hint, pickAxe), hit(plain, pickAxe);
    runSeconds(0.6f);
    EXPECT_TRUE(hintMarker->shown);
    // The marker goes between about 0.62 s and 0.78 s after the break. The wait must stay this
    // short, because the rock itself is removed soon afterwards and the marker pointers would then
    // dangle.
    runSeconds(0.15f);
    EXPECT_FALSE(hintMarker->shown);
    EXPECT_TRUE(plainMarker->shown);
}

// ---- palm ----

TEST_F(Nodes, ThreeHitsCutAPalmWearingTheAxeOnce) {
    auto* palm = node<CoconutCut>("Coconut");
    engine::Ref<engine::GameObject> object = palm->gameObject();
    // One hit more than the cut needs. The first three pay 2 wood and 4 coconuts each, giving 6
    // and 12; the fourth adds nothing, and the axe is worn once.
    for (int i = 0; i < 4; ++i) hit(palm, axe);
    EXPECT_EQ(held("Wood"), 6);
    EXPECT_EQ(held("Coconut"), 12);
    EXPECT_EQ(ToolState::countaxe, 1);
    EXPECT_EQ(keys::axeCount.get(), 1);
    EXPECT_EQ(MissionState::MissionCountTree, 1);
    EXPECT_FLOAT_EQ(controller->hud().Axe_Fill->fillAmount(), 0.8f);
    EXPECT_TRUE(controller->hud().Wood_Animated->activeSelf());
    EXPECT_TRUE(controller->hud().Cocnut_Animated->activeSelf());

    runSeconds(0.2f);
    EXPECT_FALSE(bodyOf(palm)->isKinematic);
    EXPECT_TRUE(colliderOf(palm)->convex);
    // A palm is released without a push, whereas a felled tree gets -200 along z.
    EXPECT_FLOAT_EQ(bodyOf(palm)->velocity.z, 0.0f);
    runSeconds(6.1f);
    EXPECT_FALSE(object);
}

TEST_F(Nodes, ThePalmsPopUpOperationsHideThePopUps) {
    auto* palm = node<CoconutCut>("Coconut");
    for (int i = 0; i < 3; ++i) hit(palm, axe);
    // Each operation hides only its own pop-up, so the coconut one must survive the first call.
    palm->callOperation("Wood");
    EXPECT_FALSE(controller->hud().Wood_Animated->activeSelf());
    EXPECT_TRUE(controller->hud().Cocnut_Animated->activeSelf());
    palm->callOperation("Coconut");
    EXPECT_FALSE(controller->hud().Cocnut_Animated->activeSelf());
}

// ---- missions ----

TEST_F(Nodes, AFellOrBreakCompletesOnlyTheTaskItFinishes) {
    enum Kind { Tree, Palm, Rock };
    struct Case {
        const char* what;
        Kind kind;
        int mission;
        int countBefore;
        bool completes;
    };
    // A task completes only when the count arrives exactly at its target: three trees or palms at
    // mission 5, five at 8, three rocks at 6 and ten at 10. The fourth tree at 5 is past the
    // target and completes nothing, and trees never advance a rock mission or rocks a tree
    // mission.
    const std::vector<Case> cases = {
        {"third tree at 5", Tree, 5, 2, true},   {"fourth tree at 5", Tree, 5, 3, false},
        {"second tree at 5", Tree, 5, 1, false}, {"fifth tree at 8", Tree, 8, 4, true},
        {"third palm at 5", Palm, 5, 2, true},   {"fifth palm at 8", Palm, 8, 4, true},
        {"third tree at 7", Tree, 7, 2, false},  {"third rock at 6", Rock, 6, 2, true},
        {"tenth rock at 10", Rock, 10, 9, true}, {"third rock at 10", Rock, 10, 2, false},
        {"third rock at 5", Rock, 5, 2, false},  {"third tree at 6", Tree, 6, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keys::mission.set(c.mission);
        controller->dialogs().TaskDoneDlg->setActive(false);
        // The counter starts one short of the node about to be cut, so a countBefore of 2 makes
        // this the third. The other counter is cleared so that an earlier case cannot affect this
        // one.
        MissionState::MissionCountTree = c.kind == Rock ? 0 : c.countBefore;
        MissionState::MissionCountStone = c.kind == Rock ? c.countBefore : 0;
        if (c.kind == Tree) {
            auto* tree = node<TreeCut>("Wood");
            for (int i = 0; i < 5; ++i) hit(tree, axe);
        } else if (c.kind == Palm) {
            auto* palm = node<CoconutCut>("Coconut");
            for (int i = 0; i < 3; ++i) hit(palm, axe);
        } else {
            auto* rock = node<StoneCut>("Stone", "Stone", false);
            for (int i = 0; i < 3; ++i) hit(rock, pickAxe);
        }
        // The last hit has already raised the counter, but the mission may only advance with the
        // fall or break. These 7 frames, about 0.12 s, end before it, and the next 43 reach about
        // 0.83 s, well after it.
        runSeconds(0.1f);
        EXPECT_EQ(keys::mission.get(), c.mission) << "no task completes before the fall or break";
        runSeconds(0.7f);
        EXPECT_EQ(keys::mission.get(), c.completes ? c.mission + 1 : c.mission);
        EXPECT_EQ(controller->dialogs().TaskDoneDlg->activeSelf(), c.completes);
    }
}

TEST_F(Nodes, AFallingTreeHitAgainDoesNotCompleteTheTaskTwice) {
    // The fixture starts at mission 5, so this tree is the third and moves the mission to 6. The
    // later hit must not raise it again.
    MissionState::MissionCountTree = 2;
    auto* tree = node<TreeCut>("Wood");
    for (int i = 0; i < 5; ++i) hit(tree, axe);
    runSeconds(0.3f);
    ASSERT_EQ(keys::mission.get(), 6);
    hit(tree, axe);
    runSeconds(0.3f);
    EXPECT_EQ(keys::mission.get(), 6);
}

// ---- tool wear ----

// Runs once Weapons_Reset breaks worn-out tools; until then it does nothing and this would fail.
TEST_F(Nodes, FiveFelledTreesWearTheAxeOutAndBreakIt) {
    keys::axeHave.set("Yes");
    controller->WeaponStates();
    for (int t = 0; t < 5; ++t) {
        auto* tree = node<TreeCut>("Wood");
        for (int i = 0; i < 5; ++i) hit(tree, axe);
        // The fifth tree breaks the axe and sets the counter back to 0, so counting up is checked
        // only for the first four.
        if (t < 4) {
            EXPECT_EQ(ToolState::countaxe, t + 1);
        }
    }
    EXPECT_EQ(keys::axeHave.get(), "No");
    EXPECT_EQ(keys::axeCount.get(), 0);
    EXPECT_EQ(ToolState::countaxe, 0);
    EXPECT_FALSE(controller->toolState().axeflag);
}

// ---- without a scene ----

TEST_F(Nodes, WithoutAControllerAHitCountsAndIsLogged) {
    auto* tree = node<TreeCut>("Wood");
    engine::GameObject::destroyImmediate(controller->gameObject());
    // Cleared so that nothing later in the test reaches the destroyed controller through the
    // fixture. The inventory hangs under the canvas, not the controller, so held still works
    // below.
    controller = nullptr;
    engine::LogCapture log;
    hit(tree, axe);
    EXPECT_EQ(tree->hitcount, 1);
    EXPECT_TRUE(log.contains("no game controller"));
    EXPECT_EQ(held("Wood"), 0);
}

}  // namespace
}  // namespace nodetest
