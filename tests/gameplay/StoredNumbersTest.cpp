/*
 * Feeds the game stored numbers outside their range and checks that they are brought back into it.
 * One group loads the scene with a single bad key and compares the key, the log and the active
 * mission; the others play on from an extreme value, where adding one to the largest int would
 * overflow. Keys are written before the scene is entered, because the clamping happens on load.
 */
#include <gmock/gmock.h>

#include <limits>

#include "PlayFixture.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/StoredRange.h"
#include "platform/core/Log.h"

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// A slot whose stored numbers lie outside what the game can reach (a damaged or hand-edited save).
class StoredNumbersTest : public PlayTest {};

struct StoredCase {
    const char* name;
    // Points at the shared key object itself, so the test can tell by address whether a row is
    // about the mission.
    const IntKey* key;
    int stored;
    int loaded;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class StoredNumberOnLoad : public StoredNumbersTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredNumberOnLoad, IsClampedWithALogLineOrLeftAloneInRange) {
    const StoredCase& c = GetParam();
    keys::axeHave.set("Yes");
    c.key->set(c.stored);
    // Other keys are tried at mission 8. A mission row must keep its own value, or the number
    // under test would be overwritten here.
    if (c.key != &keys::mission) keys::mission.set(8);
    keys::tutorial2.set("Yes");
    engine::LogCapture log;
    enter(kWithoutWorld);
    EXPECT_EQ(c.key->get(), c.loaded);
    // The log line and the change go together: clamping must be reported, and a value in range
    // must stay silent.
    EXPECT_EQ(log.contains("is outside"), c.stored != c.loaded);
    // Read again after loading, so a mission stored as 26 is checked against the setup of mission
    // 25.
    const int mission = keys::mission.get();
    EXPECT_TRUE(scene_layout::missionSetup(gc().world().Missions.get(), mission)->activeSelf());
}

// Upper limits differ by key: 25 for the mission, 5 for axe uses and 4 for bow uses. The lower
// limit is 0 throughout. In-range rows, such as 3 axe uses, guard against clamping too much.
INSTANTIATE_TEST_SUITE_P(Keys, StoredNumberOnLoad,
                         testing::Values(StoredCase{"MissionAtTheLargestInt", &keys::mission, kMaxInt, 25},
                                         StoredCase{"MissionAfterTheLast", &keys::mission, 26, 25},
                                         StoredCase{"NegativeMission", &keys::mission, -3, 0},
                                         StoredCase{"LastMissionKept", &keys::mission, 25, 25},
                                         StoredCase{"NegativeAxeUses", &keys::axeCount, -4, 0},
                                         StoredCase{"AxeUsesAtTheLargestInt", &keys::axeCount, kMaxInt, 5},
                                         StoredCase{"AxeUsesInRange", &keys::axeCount, 3, 3},
                                         StoredCase{"NegativeKnifeUses", &keys::knifeCount, -1, 0},
                                         StoredCase{"BowUsesPastWornOut", &keys::bowCount, 9, 4},
                                         StoredCase{"NegativePickAxeUses", &keys::pickAxeCount, -7, 0},
                                         StoredCase{"NegativeTaskCounter", &keys::allCounter, -2, 0}),
                         [](const testing::TestParamInfo<StoredCase>& info) {
                             return std::string(info.param.name);
                         });

// Loading cuts the count to 5, so felling one more tree wears the axe out: it is gone and its
// count starts again at 0.
TEST_F(StoredNumbersTest, AnAxeStoredAtTheLargestUseCountBreaksAtTheNextTree) {
    keys::axeHave.set("Yes");
    keys::axeCount.set(kMaxInt);
    play(8);
    weapons().switchToSlot(15);
    run(0.4);
    fellTree();
    EXPECT_EQ(keys::axeHave.get(), "No");
    EXPECT_EQ(keys::axeCount.get(), 0);
}

// One more kill must count as reaching the goal. A wrapped counter would turn negative and leave
// the task open.
TEST_F(StoredNumbersTest, ATaskCounterAtTheLargestIntCompletesTheTaskInsteadOfWrapping) {
    keys::allCounter.set(kMaxInt);
    play(13);
    kill("Rabbit");
    EXPECT_EQ(keys::mission.get(), 14);
    EXPECT_EQ(keys::allCounter.get(), 0);
}

TEST_F(StoredNumbersTest, RaisingTheMissionNeverGoesPastTheLastOrWrapsRound) {
    // Covers an ordinary step, the step onto the last mission, and values at or past it. 26 comes
    // back down to 25, and the largest int must be caught before one is added.
    const std::pair<int, int> cases[] = {{0, 1}, {3, 4}, {24, 25}, {25, 25}, {26, 25}, {kMaxInt, 25}};
    for (const auto& [stored, raised] : cases) {
        keys::mission.set(stored);
        EXPECT_EQ(raiseMission(), raised) << stored;
        EXPECT_EQ(keys::mission.get(), raised) << stored;
    }
}

TEST_F(StoredNumbersTest, CompletingTheLastMissionLeadsToTheMenuNotToAMission26) {
    play(25);
    // The mission stays at 25, and the last-mission key is what marks the game as finished and
    // sends the next scene change to the menu.
    gc().OpenTaskDone();  // as any task completion does, e.g. a structure built at mission 25
    EXPECT_EQ(keys::mission.get(), 25);
    EXPECT_EQ(keys::lastMission.get(), 25);
    EXPECT_TRUE(shown(gc().dialogs().TaskDoneDlg));
    gc().GernericFun("TaskDone");
    EXPECT_GT(runUntilScene("MainMenu", 6), 0);
    EXPECT_EQ(keys::mission.get(), 25);
}

}  // namespace
