/*
 * Follows the game from one scene to the next: mission changes with their fade and loading screen,
 * the way to the main menu, the interlude after mission 4, and the missions that lead into each
 * other. A test stores the mission and tutorial keys, enters the scene, triggers the change
 * through the controller or by moving the player, and then steps frames until a new controller or
 * a named scene appears. References taken from the old scene belong to it, so the tests fetch the
 * controller again after a load.
 */
#include <gmock/gmock.h>

#include "GamePlayFixture.h"
#include "gameplay/TowedPartner.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/TutorialSceneHandler.h"
#include "persistence/PrefKeys.h"
#include "platform/packages/character/PlayerMovement.h"

namespace {

using engine::GameObject;

// Walks the player into mission 4's end point.
void reachMission4EndPoint(GameController& c) {
    GameObject* setup = scene_layout::missionSetup(c.world().Missions.get(), 4);
    GameObject* endPoint = setup->transform().find("EndPoint")->gameObject();
    // This only moves the player. The mission ends once the caller steps the engine and the end
    // point notices the arrival.
    c.player().PlayerObj->getComponent<engine::PlayerMovement>()->teleport(endPoint->transform().position());
}

TEST_F(GamePlayTest, AMissionChangeFadesThenShowsTheLoadingScreenThenLoads) {
    keys::mission.set(6);
    keys::tutorial2.set("Yes");
    enter();
    GameController& c = gc();
    c.EndResultNextMission();
    EXPECT_TRUE(shown(c.dialogs().Fadebackground));
    // The two runs bracket the fade: no loading screen at 1.4 s, but one at 1.6 s.
    run(1.4);
    EXPECT_FALSE(shown(c.dialogs().LoadingImage));
    run(0.2);
    ASSERT_TRUE(shown(c.dialogs().LoadingImage));
    const std::string picture = c.dialogs().LoadingImage->spriteName();
    EXPECT_THAT(picture, testing::AnyOf("Loading/1", "Loading/2", "Loading/3", "Loading/4"));
    // The hint belongs to the picture. The last character of the sprite name gives its number, so
    // "Loading/3" must come with hint 3, whichever picture was chosen.
    EXPECT_EQ(c.dialogs().HintTextLoading->text, GameController::loadingHint(picture.back() - '0'));
    const double took = runUntilNewController(3);
    // The loading screen may already have been up for about 0.1 s when the timing starts, so a 2 s
    // wait can measure as 1.9 s; the lower bound allows for that.
    EXPECT_GT(took, 1.85) << "the load starts 2 s after the loading screen shows";
    EXPECT_LT(took, 2.2);
    EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(GamePlayTest, TheLoadingBarFollowsTheLoadUpToFull) {
    enter();
    GameController& c = gc();
    c.startRoutine(c.LoadingFun("MainMenu"));
    run(2.0);
    // Starting below any real fill makes the first reading count as a change. After that only
    // changes are kept, so the list holds the steps of the bar rather than one entry per frame.
    float last = -1;
    std::vector<float> fills;
    // The bar belongs to the game scene, so it is read only while that scene is still current. The
    // last reading before the switch must be a full bar.
    while (sceneName() == "GamePlay") {
        const float fill = c.dialogs().LoadingFill->fillAmount();
        if (fill != last) fills.push_back(fill);
        last = fill;
        engine.frame(kFrame);
    }
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(GamePlayTest, AfterTheLastMissionTheNextSceneChangeGoesToTheMainMenu) {
    // Both keys are needed to describe a finished game: the mission stays at 25 and the
    // last-mission key says that it has been completed.
    keys::mission.set(25);
    keys::lastMission.set(25);
    keys::tutorial2.set("Yes");
    enter();
    gc().GernericFun("TaskDone");
    EXPECT_GT(runUntilScene("MainMenu", 6), 0);
}

TEST_F(GamePlayTest, LeavingAPausedGameForTheMenuReachesTheMenu) {
    // The pause dialog stops game time 2 s after it opens; the way out may be pressed before or after.
    for (double pausedFor : {3.0, 1.0}) {
        SCOPED_TRACE(pausedFor);
        keys::mission.set(8);
        keys::tutorial2.set("Yes");
        enter();
        GameController& c = gc();
        c.GernericFun("Pause");
        // Frames are counted instead of game seconds, since game time stops in the first round.
        // 180 frames go past the 2 s mark and leave the scale at 0; 60 frames leave it at 1 with
        // the pause still pending.
        for (int frame = 0; frame < static_cast<int>(pausedFor * 60); ++frame) engine.frame(kFrame);
        EXPECT_EQ(engine::Time::timeScale(), pausedFor > 2 ? 0 : 1);
        c.GernericFun("MainMenu");
        EXPECT_FALSE(shown(c.dialogs().PasueDlg));
        for (int frame = 0; frame < 6 * 60 && sceneName() != "MainMenu"; ++frame) engine.frame(kFrame);
        EXPECT_EQ(sceneName(), "MainMenu");
        // In the second round the pending pause would fall due while the game is leaving, so this
        // also catches a late stop carried over into the menu.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the menu runs in normal time";
    }
}

TEST_F(GamePlayTest, Mission4EndsInTheInterludeOnceAndTheInterludeReturnsToTheGame) {
    keys::mission.set(4);
    keys::tutorial2.set("Yes");
    enter();
    reachMission4EndPoint(gc());
    run(0.1);
    // The mission is raised on arrival, before any scene change, so the interlude already runs
    // with mission 5 stored.
    EXPECT_EQ(keys::mission.get(), 5);
    EXPECT_TRUE(shown(gc().dialogs().Fadebackground));
    ASSERT_GT(runUntilScene("TutorialScene", 6), 0);
    // "No" records that the interlude has been shown and needn't be shown again.
    EXPECT_EQ(keys::tutorialScene.get(), "No");

    auto* interlude = GameObject::findObjectOfType<TutorialSceneHandler>();
    ASSERT_NE(interlude, nullptr);
    std::vector<std::string> names;
    const double from = engine::Time::time();
    while (engine::Time::time() - from < 14.05) {
        const std::string& text = interlude->Descripatons->text;
        // Text is sampled every frame, but an entry is added only when it differs from the
        // previous one. Each caption thus appears once, in order, however long it stays up.
        if (!text.empty() && (names.empty() || names.back() != text)) names.push_back(text);
        engine.frame(kFrame);
    }
    EXPECT_THAT(names, testing::ElementsAre("纤维", "木头", "石头", "金属", "岩石", "椰子"));
    EXPECT_TRUE(interlude->LoadingImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(interlude->LoadingFill->fillAmount(), 0) << "the load starts 0.3 + 13.3 + 0.5 s in";
    run(0.1);
    EXPECT_TRUE(sceneName() == "GamePlay" || interlude->LoadingFill->fillAmount() > 0);
    // Zero is accepted here, unlike in the other waits, because the load may have finished during
    // the run above.
    ASSERT_GE(runUntilScene("GamePlay", 1), 0);
    EXPECT_EQ(keys::mission.get(), 5);

    gc().EndResultNextMission();
    EXPECT_GT(runUntilNewController(6), 0);
    EXPECT_EQ(sceneName(), "GamePlay") << "the interlude shows once per slot";
}

TEST_F(GamePlayTest, Mission4OnASlotThatSawTheInterludeGoesStraightBackToTheGame) {
    keys::mission.set(4);
    keys::tutorial2.set("Yes");
    keys::tutorialScene.set("No");
    enter();
    reachMission4EndPoint(gc());
    EXPECT_GT(runUntilNewController(6), 0);
    EXPECT_EQ(sceneName(), "GamePlay");
    EXPECT_EQ(keys::mission.get(), 5);
    EXPECT_FALSE(EndPointsController::tutorialscenefor);
}

TEST_F(GamePlayTest, LoadingHintsOutsideOneToFiveLeaveTheHint) {
    enter(kWithoutWorld);
    GameController& c = gc();
    c.dialogs().HintTextLoading->text = "before";
    // These are the values just outside both ends of the range, plus a negative one. The marker
    // text would be overwritten by any hint, even an empty one.
    for (int val : {0, 6, -1}) {
        c.HintsLoading(val);
        EXPECT_EQ(c.dialogs().HintTextLoading->text, "before") << val;
    }
    c.HintsLoading(5);
    EXPECT_EQ(c.dialogs().HintTextLoading->text,
              "提示：-纤维！它有助于制造绳索。寻找纤维的好来源是在开阔地上。");
    c.HintsLoading(2);
    EXPECT_EQ(c.dialogs().HintTextLoading->text, "提示：-椰子！吃椰子解渴。你可以割椰子树得到椰子。");
}

TEST_F(GamePlayTest, TheStoryPauseAndTaskButtons) {
    keys::mission.set(8);
    keys::tutorial2.set("Yes");
    enter(kWithoutWorld);
    GameController& c = gc();
    // Calls the operation by its name as a string, so the name has to stay registered; the calls
    // below go to the method directly.
    ASSERT_TRUE(c.callOperation("GernericFun", std::string("Pause")));
    EXPECT_TRUE(shown(c.dialogs().PasueDlg));
    // Stops time by hand instead of waiting 2 s for the dialog to do it, so that Resume has
    // something to restore. The same is done for Skip below.
    engine::Time::setTimeScale(0);
    c.GernericFun("Resume");
    EXPECT_FALSE(shown(c.dialogs().PasueDlg));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    engine::Time::setTimeScale(0);
    c.GernericFun("Skip");
    EXPECT_FALSE(shown(c.dialogs().StoryPannel));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    c.dialogs().TaskDoneDlg->setActive(true);
    c.GernericFun("TaskDone");
    EXPECT_FALSE(shown(c.dialogs().TaskDoneDlg));
    EXPECT_TRUE(shown(c.dialogs().Fadebackground));
}

TEST_F(GamePlayTest, Mission1IsSwumByTowingThePartnerAshore) {
    keys::mission.set(1);
    enter();
    GameController& c = gc();
    GameObject* setup = scene_layout::missionSetup(c.world().Missions.get(), 1);
    GameObject* shore = setup->transform().find("EndPoint")->gameObject();
    GameObject* way = setup->transform().find("WayAshore")->gameObject();
    GameObject* partner = setup->transform().find(TowedPartner::kTowName)->gameObject();
    auto* swim = c.player().PlayerObj->getComponent<engine::PlayerMovement>();
    EXPECT_FALSE(way->activeSelf());

    // The partner has to be reached before the shore. The short run lets the tow begin, and the
    // next jump then shows her following to within 3 units.
    swim->teleport(partner->transform().position());
    run(0.1);
    EXPECT_TRUE(way->activeSelf()) << "reaching the partner marks the way ashore";
    swim->teleport(shore->transform().position());
    run(0.1);
    EXPECT_LT(engine::Vector3::distance(partner->transform().position(), shore->transform().position()), 3)
        << "she is towed along";
    run(0.1);
    EXPECT_EQ(keys::mission.get(), 2);
    EXPECT_FALSE(shown(c.hud().Canvess));
    EXPECT_GT(runUntilNewController(6), 0);
}

TEST_F(GamePlayTest, TheIntroBoatStrikesTheRockAndTheSlotMovesToMission1) {
    enter();
    // No mission was stored, so a fresh slot starts at 0, the intro. The limit of 40 s leaves room
    // for the whole boat ride.
    ASSERT_EQ(keys::mission.get(), 0);
    ASSERT_GT(runUntilNewController(40), 0);
    EXPECT_EQ(keys::mission.get(), 1);
    run(0.1);
    EXPECT_TRUE(gc().player().PlayerObj->activeSelf());
    EXPECT_TRUE(scene_layout::missionSetup(gc().world().Missions.get(), 1)->activeSelf());
}

}  // namespace
