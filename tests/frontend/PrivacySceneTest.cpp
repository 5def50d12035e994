/*
 * Checks the privacy scene that comes before the main menu. Without a stored consent it shows the
 * terms and waits; accepting stores "Yes", swaps the dialog for the loading picture and starts the
 * timed load. With consent already stored, that load begins at once. The tests measure simulated
 * time and allow a few frames for the load itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "content/SceneList.h"
#include "frontend/PrivacyController.h"
#include "platform/core/GameObject.h"
#include "platform/data/PreferenceStore.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/device/Application.h"
#include "platform/ui/Image.h"
#include "services/SoundManager.h"

namespace {

using engine::GameObject;

class PrivacySceneTest : public FrontEndFixture {
protected:
    PrivacyController* controller() { return GameObject::findObjectOfType<PrivacyController>(true); }
};

TEST_F(PrivacySceneTest, FirstRunWaitsForTheAcceptThenLoadsTheMenuBehindAnInterstitial) {
    enter(kPrivacySceneName);
    PrivacyController* privacy = controller();
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->termsDialog->activeSelf());
    EXPECT_FALSE(privacy->Loading->activeSelf());
    const std::string picture = privacy->Loading->getComponent<engine::Image>()->spriteName();
    // rfind from position 0 finds a match only at the very start, so this is a prefix test.
    EXPECT_EQ(picture.rfind("Loading/", 0), 0u) << picture;

    // Left alone, the dialog stays; by now the first interstitial has loaded.
    run(3);
    ASSERT_EQ(sceneName(), kPrivacySceneName);
    EXPECT_FALSE(engine::Prefs::hasKey("Privcy"));
    EXPECT_EQ(interstitialsShown(), 0);

    press("Canvas/PrivacyDialog/AcceptButton");
    EXPECT_EQ(engine::Prefs::getString("Privcy"), "Yes");
    EXPECT_FALSE(privacy->termsDialog->activeSelf());
    EXPECT_TRUE(privacy->Loading->activeSelf());
    EXPECT_EQ(takeOneShots(), std::vector<std::string>{"Click"});

    // The two runs bracket the ad's moment at 0.75 s: none after 0.7 s, one after 0.8 s.
    run(0.7);
    EXPECT_EQ(interstitialsShown(), 0) << "the ad is offered only 0.75 s in";
    run(0.1);
    EXPECT_EQ(interstitialsShown(), 1);

    // Adds the 0.8 s already run since the press, so the bounds apply to the whole wait of 2.25 s.
    const double took = 0.8 + runUntilScene("MainMenu");
    EXPECT_GE(took, 2.25);
    EXPECT_LE(took, 2.25 + 6 * kFrame) << "the load itself takes a few frames, no more";
}

TEST_F(PrivacySceneTest, LaterRunsSkipTheDialogAndLoadAtOnce) {
    engine::Prefs::setString("Privcy", "Yes");
    enter(kPrivacySceneName);
    PrivacyController* privacy = controller();
    ASSERT_NE(privacy, nullptr);
    EXPECT_FALSE(privacy->termsDialog->activeSelf());
    EXPECT_TRUE(privacy->Loading->activeSelf());

    const double took = runUntilScene("MainMenu");
    // Timed from after the scene was entered, not from a press, so up to two frames less still
    // pass.
    EXPECT_GE(took, 2.25 - 2 * kFrame);
    EXPECT_LE(took, 2.25 + 6 * kFrame);
    EXPECT_TRUE(takeOneShots().empty()) << "nothing was pressed";
}

// Reading the policy or the terms is not consent: the dialog stays up and no key is written.
TEST_F(PrivacySceneTest, LinksOpenTheirTargetsAndStoreNothing) {
    enter(kPrivacySceneName);
    press("Canvas/PrivacyDialog/PrivacyPolicyLink");
    press("Canvas/PrivacyDialog/TermsLink");
    const std::vector<std::string> links = engine::Application::takeOpenedLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_NE(links[0], links[1]);
    for (const std::string& link : links) EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
    EXPECT_EQ(takeOneShots().size(), 2u);
    EXPECT_FALSE(engine::Prefs::hasKey("Privcy"));
    EXPECT_TRUE(controller()->termsDialog->activeSelf());
}

// Entering the menu must not leave a second manager beside the first.
TEST_F(PrivacySceneTest, TheSoundManagerFromTheFirstSceneLastsIntoTheMenu) {
    engine::Prefs::setString("Privcy", "Yes");
    enter(kPrivacySceneName);
    ASSERT_GT(runUntilScene("MainMenu"), 0);
    engine.frame(kFrame);
    EXPECT_EQ(GameObject::findObjectsOfType<SoundManager>(true).size(), 1u);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    // Living in the persistent scene is what carries the manager through a scene change.
    EXPECT_EQ(SoundManager::Instance()->gameObject()->scene(), &engine::SceneManager::persistentScene());
}

}  // namespace
