/*
 * Checks the minimap's tutorial step, its full map panel and the list of markers. The tutorial
 * flag and the marker list are reached through static calls, not through one map, so a test can
 * affect the next unless that state is put back. Operations are called both by name, through
 * callOperation, and directly, and must act alike.
 */
#include <algorithm>

#include "PackagesFixture.h"
#include "platform/core/ClassWide.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/packages/minimap/MinimapMarker.h"

namespace packagestest {
namespace {

using engine::GameObject;
using engine::Minimap;
using engine::MinimapMarker;

class MinimapTest : public PackagesTest {
protected:
    // The first test relies on the flag being set as at process start, so whatever a test changed
    // class-wide is reset here.
    void TearDown() override { engine::resetClassWideState(); }
};

TEST_F(MinimapTest, TheTutorialStepRunsItsHooksOnlyWhileTheFlagIsSet) {
    EXPECT_TRUE(Minimap::tutorialFlag());  // as the process starts
    Minimap* map = GameObject::create("MiniMap")->addComponent<Minimap>();
    int steps = 0;
    // The hook clears the flag itself: the first call brings `steps` to 1, and the direct call
    // after it finds the flag off and leaves it at 1.
    map->onTutorialStep.add([&](Minimap&) {
        ++steps;
        Minimap::setTutorialFlag(false);
    });
    EXPECT_TRUE(map->callOperation("TutorialStep"));
    map->tutorialStep();
    EXPECT_EQ(steps, 1);
    Minimap::setTutorialFlag(true);
    map->tutorialStep();
    EXPECT_EQ(steps, 2);
}

TEST_F(MinimapTest, TheFullMapOpensAndClosesByItsOperationsWithItsPanel) {
    Minimap* map = GameObject::create("MiniMap")->addComponent<Minimap>();
    GameObject* panel = GameObject::create("FullMap");
    // The panel starts hidden to agree with the map, which starts closed.
    panel->setActive(false);
    map->fullMapPanel = panel;
    EXPECT_FALSE(map->fullMapShown());
    map->callOperation("ToggleFullMap");
    EXPECT_TRUE(map->fullMapShown());
    EXPECT_TRUE(panel->activeSelf());
    // Opening a map that is already open must leave it open, unlike a toggle.
    map->callOperation("OpenFullMap");
    EXPECT_TRUE(map->fullMapShown());
    EXPECT_TRUE(panel->activeSelf());
    map->callOperation("CloseFullMap");
    EXPECT_FALSE(map->fullMapShown());
    EXPECT_FALSE(panel->activeSelf());
    map->callOperation("ToggleFullMap");
    map->callOperation("ToggleFullMap");
    EXPECT_FALSE(panel->activeSelf()) << "a second toggle closes it";
}

TEST_F(MinimapTest, EveryLiveMarkerIsListedOldestFirstAndADestroyedOneLeavesTheList) {
    auto* first = GameObject::create("Goal")->addComponent<MinimapMarker>();
    GameObject* second = GameObject::create("Camp");
    auto* secondMarker = second->addComponent<MinimapMarker>();
    auto* third = GameObject::create("Shore")->addComponent<MinimapMarker>();
    // Gives the marker's index, or the size of the list when it is absent.
    auto listed = [](MinimapMarker* m) {
        const auto& all = MinimapMarker::all();
        return std::find(all.begin(), all.end(), m) - all.begin();
    };
    EXPECT_LT(listed(first), listed(secondMarker));
    EXPECT_LT(listed(secondMarker), listed(third));
    GameObject::destroyImmediate(second);
    // The pointer is only compared here, never followed, since its marker has been destroyed.
    EXPECT_EQ(listed(secondMarker), static_cast<long>(MinimapMarker::all().size())) << "no dangling marker";
    EXPECT_LT(listed(first), listed(third));
}

TEST_F(MinimapTest, HidingAMarkerTakesItOffTheMap) {
    GameObject* hint = GameObject::create("Hint");
    // The marker sits on a child, so hideMarker(hint) has to look below the object it is given.
    GameObject::create("Icon", &hint->transform())->addComponent<MinimapMarker>();
    GameObject* tree = GameObject::create("Tree");
    tree->addComponent<MinimapMarker>();
    GameObject* bare = GameObject::create("Bare");
    EXPECT_EQ(Minimap::shownMarkers().size(), 2u);

    EXPECT_TRUE(Minimap::hideMarker(hint));
    // False tells the caller that there was no marker to hide, and null is accepted the same way.
    EXPECT_FALSE(Minimap::hideMarker(bare));
    EXPECT_FALSE(Minimap::hideMarker(nullptr));
    auto shown = Minimap::shownMarkers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->gameObject(), tree);
}

}  // namespace
}  // namespace packagestest
