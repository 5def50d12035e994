/*
 * Checks what the main menu shows right after it starts, before a click. Preferences are stored
 * first, then the scene is loaded and run for one frame, and the widgets, music, cursor and engine
 * settings are compared with what was stored. A parameterised test does this for an untouched
 * install and for one with changed settings; the others cover the daily button and the random
 * choice of loading picture and hint.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontEndFixture.h"
#include "frontend/MainMenuController.h"
#include "frontend/TimeCounter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/data/PreferenceStore.h"
#include "platform/packages/device/Application.h"
#include "platform/packages/device/Cursor.h"
#include "platform/packages/device/QualitySettings.h"
#include "services/SoundManager.h"

namespace {

using engine::GameObject;
using engine::Prefs;

class MainMenuStartTest : public FrontEndFixture {
protected:
    // Loads the scene anew on each call, so preferences and the random seed must be set
    // beforehand, and a pointer from an earlier call belongs to the replaced scene.
    MainMenuController* startMenu() {
        enter("MainMenu");
        return GameObject::findObjectOfType<MainMenuController>(true);
    }
};

// The store function runs inside the test body, and the fields after it are what the menu must
// then show. It is a plain function pointer, so its lambdas cannot capture.
struct StoredSettings {
    const char* name;
    void (*store)();
    int quality;
    float volume;
    bool musicOn;
    bool firstPerson;
    bool autoPickUp;
    bool dailyInteractable;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const StoredSettings& c, std::ostream* os) { *os << c.name; }
};

class MainMenuSettingsTest : public MainMenuStartTest,
                             public ::testing::WithParamInterface<StoredSettings> {};

TEST_P(MainMenuSettingsTest, TheStartShowsTheStoredSettingsAndWritesNothing) {
    const StoredSettings& c = GetParam();
    c.store();
    const auto stored = Prefs::store().entries();
    // A scale other than 1 makes the check below prove that the start resets it.
    engine::Time::setTimeScale(0.5f);
    MainMenuController* menu = startMenu();
    ASSERT_NE(menu, nullptr);

    EXPECT_EQ(engine::QualitySettings::level(), c.quality);
    // Levels count from 1 and dropdown entries from 0, so level 4 is entry 3.
    EXPECT_EQ(menu->dropdwn->value(), c.quality - 1);
    EXPECT_FLOAT_EQ(menu->Volumeslider->value(), c.volume);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    engine::AudioSource* music = SoundManager::Instance()->audio_source.get();
    EXPECT_FLOAT_EQ(music->volume(), c.volume);
    EXPECT_EQ(music->isPlaying(), c.musicOn);
    // Entry 0 stands for music on, while the control and pick-up handlers below use 1 for first
    // person and auto.
    EXPECT_EQ(menu->SoundHandler->value(), c.musicOn ? 0 : 1);
    EXPECT_EQ(menu->BirdSound->activeSelf(), c.musicOn);
    EXPECT_EQ(menu->ControlHandler->value(), c.firstPerson ? 1 : 0);
    EXPECT_EQ(menu->FPSbutton->activeSelf(), c.firstPerson);
    EXPECT_EQ(menu->TPSbutton->activeSelf(), !c.firstPerson);
    EXPECT_EQ(menu->PickItemHandler->value(), c.autoPickUp ? 1 : 0);
    EXPECT_EQ(menu->DailyRewardButton->interactable(), c.dailyInteractable);

    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::Cursor::lockState(), engine::Cursor::LockMode::None);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_TRUE(engine::Application::screenNeverSleeps());
    EXPECT_EQ(menu->Timeobj.get(), menu->gameObject()->getComponent<TimeCounter>());

    auto after = Prefs::store().entries();
    // This key is left out of the count, so a start that adds it still passes.
    std::erase_if(after, [](const engine::PrefEntry& e) { return e.key == "isAdsPlay"; });
    EXPECT_EQ(after.size(), stored.size()) << "the start only reads";
}

INSTANTIATE_TEST_SUITE_P(
    Stored, MainMenuSettingsTest,
    ::testing::Values(StoredSettings{"FreshInstall", [] {}, 1, 0.7f, true, false, false, true},
                      StoredSettings{"EverythingChanged",
                                     [] {
                                         Prefs::setInt("Graphic", 4);
                                         Prefs::setFloat("Volume", 0.3f);
                                         Prefs::setInt("sound", 1);
                                         Prefs::setString("Mode", "First");
                                         Prefs::setString("PickItemMode", "Auto");
                                         Prefs::setString("DailyReward", "false");
                                         // Today's date keeps the reward spent; with an earlier
                                         // day the start would give it back and enable the button.
                                         Prefs::setString("DailyRewardDate", engine::Clock::now().dateText());
                                     },
                                     4, 0.3f, false, true, true, false}),
    [](const ::testing::TestParamInfo<StoredSettings>& info) { return std::string(info.param.name); });

TEST_F(MainMenuStartTest, ADailyRewardThatIsNeitherFalseNorTrueLeavesTheButtonAsBuilt) {
    Prefs::setString("DailyReward", "true");
    EXPECT_TRUE(startMenu()->DailyRewardButton->interactable());
    Prefs::setString("DailyReward", "maybe");
    MainMenuController* menu = startMenu();
    EXPECT_TRUE(menu->DailyRewardButton->interactable());
}

TEST_F(MainMenuStartTest, TheLoadingPictureAndHintAgreeAndNeverUseTheFifth) {
    const std::string fifthHint = "提示：-纤维！它有助于制造绳索。寻找纤维的好来源是在开阔地上。";
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        engine::Random::seed(seed);
        MainMenuController* menu = startMenu();
        ASSERT_EQ(menu->loadings.size(), 5u);
        const std::string picture = menu->LoadingImage->spriteName();
        // The length check proves that the number is a single digit, so the last character is all
        // of it: Loading/3 gives 3.
        ASSERT_EQ(picture.size(), std::string("Loading/1").size()) << picture;
        const int n = picture.back() - '0';
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 4) << "seed " << seed;
        const std::string hint = menu->HintTextLoading->text;
        EXPECT_NE(hint, fifthHint);
        // Writes the hint for n over the text. If the text stays the same, the start had used one
        // number for both picture and hint.
        menu->HintsLoading(n);
        EXPECT_EQ(menu->HintTextLoading->text, hint) << "picture " << n << " goes with hint " << n;
    }
}

}  // namespace
