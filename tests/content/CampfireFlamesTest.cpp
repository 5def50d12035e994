/*
 * Checks the moving parts of a campfire's fire: the flames change height, the embers rise and
 * start over, and both stop while the fire object is inactive. The fixture builds the objects and
 * has the scene's dressing add the flames, and the tests then sample heights and rises between
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "content/models/CampfireFlames.h"
#include "content/models/IslandModels.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

using engine::GameObject;

// A built campfire of the camp's structures, with its fire object as the station makes it.
class CampfireFlamesTest : public ::testing::Test {
protected:
    CampfireFlamesTest() {
        structures = GameObject::create("Structures");
        GameObject* campfire = GameObject::create("Campfire", &structures->transform());
        fire = GameObject::create("Fire", &campfire->transform());
        // The dressing is what puts CampfireFlames on the fire, so the named objects must be in
        // place before it and the component can be fetched only afterwards.
        models::dressGamePlayScene(nullptr, structures);
        flames = fire->getComponent<CampfireFlames>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }
    engine::Engine engine;
    GameObject* structures = nullptr;
    GameObject* fire = nullptr;
    CampfireFlames* flames = nullptr;
};

TEST_F(CampfireFlamesTest, TheCampfiresFireFlickersAndItsEmbersRiseAndComeBack) {
    ASSERT_NE(flames, nullptr) << "the campfire's fire is lit by the scene's dressing";
    EXPECT_NE(structures->transform().find("Campfire")->gameObject()->getComponent<engine::MeshRenderer>(),
              nullptr);
    std::array<float, CampfireFlames::kFlames> lowest, highest;
    // The starting values lie on the far side of the heights to be measured, so the first frame
    // replaces both.
    lowest.fill(10), highest.fill(0);
    std::array<bool, CampfireFlames::kEmbers> cameBack{};
    std::array<float, CampfireFlames::kEmbers> last{};
    for (int e = 0; e < CampfireFlames::kEmbers; ++e) last[e] = flames->emberRise(e);
    // Three seconds of frames, time enough for every ember to start over at least once.
    for (int f = 0; f < 180; ++f) {
        frames(1);
        for (int i = 0; i < CampfireFlames::kFlames; ++i) {
            lowest[i] = std::min(lowest[i], flames->flameHeight(i));
            highest[i] = std::max(highest[i], flames->flameHeight(i));
        }
        for (int e = 0; e < CampfireFlames::kEmbers; ++e) {
            const float rise = flames->emberRise(e);
            EXPECT_GE(rise, 0);
            EXPECT_LT(rise, 1);
            // A rise grows towards 1 and then begins again near 0, so a value below the previous
            // frame's, such as 0.02 after 0.97, means that the ember came back.
            if (rise < last[e]) cameBack[e] = true;
            last[e] = rise;
        }
    }
    for (int i = 0; i < CampfireFlames::kFlames; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(highest[i] - lowest[i], 0.3f) << "each tongue licks up and falls back";
        EXPECT_GT(lowest[i], 0.4f) << "and never goes out";
    }
    for (int e = 0; e < CampfireFlames::kEmbers; ++e) EXPECT_TRUE(cameBack[e]) << "ember " << e;
}

TEST_F(CampfireFlamesTest, AFireThatIsOutStandsStill) {
    ASSERT_NE(flames, nullptr);
    frames(3);
    fire->setActive(false);
    // Read after the fire is switched off, so that the next 20 frames must leave exactly these
    // values.
    const float height = flames->flameHeight(0), rise = flames->emberRise(0);
    frames(20);
    EXPECT_EQ(flames->flameHeight(0), height);
    EXPECT_EQ(flames->emberRise(0), rise);
    fire->setActive(true);
    frames(20);
    EXPECT_NE(flames->emberRise(0), rise) << "lit again, it moves again";
}

}  // namespace
