/*
 * Checks the settings dialog of the main menu: music, volume, graphics quality, control mode,
 * pick-up mode and the look of the switches. A test changes a control, then compares the stored
 * key, the live effect and the control itself. Entering the menu again stands in for a new start,
 * where the controls must be rebuilt from the stored keys. Values written straight into the store
 * show how the menu treats settings out of range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "FrontEndFixture.h"
#include "content/scenes/SwitchLook.h"
#include "frontend/MainMenuController.h"
#include "persistence/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/packages/device/QualitySettings.h"
#include "services/SoundManager.h"

namespace {

using engine::GameObject;

class MenuSettingsTest : public FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        startMenu();
    }
    // Loads the menu scene anew while the stored preferences stay. Earlier pointers into the scene
    // are stale afterwards, so menu is looked up again. A failed assertion here ends this helper
    // alone, not a test body that called it.
    void startMenu() {
        enter("MainMenu");
        menu = GameObject::findObjectOfType<MainMenuController>(true);
        ASSERT_NE(menu, nullptr);
        takeOneShots();
    }
    // Drops the click of the settings button, so a test sees just the sounds of its own steps.
    void openSettings() {
        press("Canvas/CloseThings/SettingsButton");
        takeOneShots();
    }
    engine::AudioSource& music() const { return *SoundManager::Instance()->audio_source.get(); }

    MainMenuController* menu = nullptr;
};

TEST_F(MenuSettingsTest, TheSettingsDialogOpensOverTheMenuAndCloses) {
    openSettings();
    EXPECT_TRUE(menu->Graphicdlg->activeSelf());
    EXPECT_FALSE(menu->CloseThings->activeSelf());
    press("Canvas/Graphicdlg/CloseButton");
    EXPECT_FALSE(menu->Graphicdlg->activeSelf());
    EXPECT_TRUE(menu->CloseThings->activeSelf());
    EXPECT_EQ(takeOneShots(), std::vector<std::string>{"Click"});
}

// The slider runs against intuition: 1 is music off and 0 is music on. Switching on clicks,
// switching off does not.
TEST_F(MenuSettingsTest, SwitchingTheMusicOffStoresItStopsTheMusicAndLasts) {
    openSettings();
    ASSERT_TRUE(music().isPlaying());
    menu->SoundHandler->setValue(1);
    EXPECT_EQ(keys::sound.get(), 1);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(menu->BirdSound->activeSelf());
    EXPECT_TRUE(takeOneShots().empty()) << "switching off is silent";

    // A fresh menu must read the stored 1 and start silent.
    startMenu();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(menu->SoundHandler->value(), 1);

    menu->SoundHandler->setValue(0);
    EXPECT_EQ(keys::sound.get(), 0);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(menu->BirdSound->activeSelf());
    EXPECT_EQ(takeOneShots(), std::vector<std::string>{"Click"});
}

TEST_F(MenuSettingsTest, TheVolumeIsStoredAndScalesTheBirdsWhichSilenceAndMusicOffHide) {
    // Belongs to this scene; after startMenu the birds have to be fetched again, as the last check
    // does.
    const engine::AudioSource& birds = *menu->BirdSound->getComponent<engine::AudioSource>();
    // Begins and ends at 0, so the birds are checked going from hidden to shown and back to
    // hidden.
    for (float volume : {0.0f, 0.4f, 1.0f, 0.0f}) {
        menu->Volumeslider->setValue(volume);
        EXPECT_FLOAT_EQ(keys::volume.get(), volume);
        EXPECT_FLOAT_EQ(music().volume(), volume);
        EXPECT_EQ(menu->BirdSound->activeSelf(), volume != 0) << volume;
        EXPECT_FLOAT_EQ(birds.volume(), volume);
    }
    // An unknown name changes nothing: the volume stays at the 0 the loop ended on.
    menu->SoundControl("Loud");
    EXPECT_FLOAT_EQ(keys::volume.get(), 0);
    menu->SoundHandler->setValue(1);  // music off
    // The volume is still taken while the music is off, and the birds come back at 0.6 once it is
    // switched on.
    menu->Volumeslider->setValue(0.6f);
    EXPECT_FALSE(menu->BirdSound->activeSelf()) << "the slider does not bring the birds back";
    startMenu();
    EXPECT_FALSE(menu->BirdSound->activeSelf());
    menu->SoundHandler->setValue(0);
    EXPECT_TRUE(menu->BirdSound->activeSelf());
    EXPECT_FLOAT_EQ(menu->BirdSound->getComponent<engine::AudioSource>()->volume(), 0.6f);
}

// Options count from 0 and quality levels from 1, so "Item 3" stores level 4 and a later start
// selects option 3 again.
TEST_F(MenuSettingsTest, PickingAQualityOptionStoresItsLevelAndAStartShowsIt) {
    openSettings();
    GameObject* dropdown = menu->dropdwn->gameObject();
    engine::EventSystem::current()->click(dropdown);
    GameObject* beautiful =
        GameObject::find("Canvas/Graphicdlg/QualityDropdown/Dropdown List/Item 3: Beautiful");
    ASSERT_NE(beautiful, nullptr);
    engine::EventSystem::current()->click(beautiful);
    EXPECT_EQ(keys::graphic.get(), 4);
    EXPECT_EQ(engine::QualitySettings::level(), 4);

    // Clears the live level, so the 4 seen after the start can come only from the store.
    engine::QualitySettings::reset();
    startMenu();
    EXPECT_EQ(menu->dropdwn->value(), 3);
    EXPECT_EQ(engine::QualitySettings::level(), 4);
}

// A stored level outside the options (a damaged or hand-edited save) starts the menu at the nearest
// option, the quality level with it, and the nearest is stored.
TEST_F(MenuSettingsTest, AStoredQualityOutsideTheOptionsStartsAtTheNearestOne) {
    // Each pair is the stored level and the level expected after the start. A stored 6 becomes
    // level 5, which is option 4. The extreme integers also catch arithmetic done before the value
    // is brought into range.
    const std::pair<int, int> cases[] = {{INT_MIN, 1}, {0, 1}, {3, 3}, {6, 5}, {INT_MAX, 5}};
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        keys::graphic.set(stored);
        startMenu();
        EXPECT_EQ(menu->dropdwn->value(), shown - 1);
        EXPECT_EQ(engine::QualitySettings::level(), shown);
        EXPECT_EQ(keys::graphic.get(), shown);
    }
}

// So does a stored volume outside 0..1, for the music, its slider and the store.
TEST_F(MenuSettingsTest, AStoredVolumeOutsideItsRangeIsHeardAndStoredAsTheNearest) {
    // One volume below the range, one above it, and one inside that must come through unchanged.
    const std::pair<float, float> cases[] = {{-3.0f, 0.0f}, {7.5f, 1.0f}, {0.3f, 0.3f}};
    for (const auto& [stored, heard] : cases) {
        SCOPED_TRACE(stored);
        keys::volume.set(stored);
        startMenu();
        EXPECT_FLOAT_EQ(music().volume(), heard);
        EXPECT_FLOAT_EQ(menu->Volumeslider->value(), heard);
        EXPECT_FLOAT_EQ(keys::volume.get(), heard);
    }
}

// Picks each option by its name in the open list; the option at index i must store level i + 1.
TEST_F(MenuSettingsTest, EveryOptionNameMapsToItsLevel) {
    const std::vector<std::string> names{"Item 0: Fast", "Item 1: Simple", "Item 2: Good",
                                         "Item 3: Beautiful", "Item 4: Fantastic"};
    openSettings();
    for (size_t i = 0; i < names.size(); ++i) {
        engine.frame(kFrame);  // the closed list goes at the end of the frame
        engine::EventSystem::current()->click(menu->dropdwn->gameObject());
        GameObject* option = GameObject::find("Canvas/Graphicdlg/QualityDropdown/Dropdown List/" + names[i]);
        ASSERT_NE(option, nullptr) << names[i];
        engine::EventSystem::current()->click(option);
        EXPECT_EQ(keys::graphic.get(), static_cast<int>(i) + 1) << names[i];
        EXPECT_EQ(engine::QualitySettings::level(), static_cast<int>(i) + 1);
    }
}

TEST_F(MenuSettingsTest, AQualityChangeWithoutAPickedOptionGoesBackToTheStoredLevel) {
    // Stored level 2 is option 1, which is where the dropdown must return after the attempt to set
    // option 4.
    keys::graphic.set(2);
    startMenu();
    openSettings();
    // The dropdown changes while the settings button is still the selected object.
    menu->dropdwn->setValue(4);
    EXPECT_EQ(menu->dropdwn->value(), 1);
    EXPECT_EQ(engine::QualitySettings::level(), 2);
    EXPECT_EQ(keys::graphic.get(), 2);

    // While the dialog is closed the dropdown's changes are not looked at.
    press("Canvas/Graphicdlg/CloseButton");
    // The stored level is still 2, so if the closed dialog's dropdown were handled, the level
    // would not stay at 5.
    engine::QualitySettings::setLevel(5);
    menu->OnGraphicSetting();
    EXPECT_EQ(engine::QualitySettings::level(), 5);
}

// Control mode can be set from the slider, which clicks, or through SetControlMode, which moves
// the slider silently. Slider 1 goes with "First" and the FPS button, 0 with "Second" and the TPS
// button.
TEST_F(MenuSettingsTest, ControlAndPickUpModes) {
    openSettings();
    menu->ControlHandler->setValue(1);
    EXPECT_EQ(keys::mode.get(), "First");
    EXPECT_TRUE(menu->FPSbutton->activeSelf());
    EXPECT_FALSE(menu->TPSbutton->activeSelf());
    EXPECT_EQ(takeOneShots(), std::vector<std::string>{"Click"});

    menu->SetControlMode("TPS");
    EXPECT_EQ(keys::mode.get(), "Second");
    EXPECT_EQ(menu->ControlHandler->value(), 0);
    EXPECT_FALSE(menu->FPSbutton->activeSelf());
    EXPECT_TRUE(menu->TPSbutton->activeSelf());
    EXPECT_TRUE(takeOneShots().empty()) << "SetControlMode is silent";
    // An unknown mode leaves the stored one alone.
    menu->SetControlMode("VR");
    EXPECT_EQ(keys::mode.get(), "Second");

    menu->PickItemHandler->setValue(1);
    EXPECT_EQ(keys::pickItemMode.get(), "Auto");
    // The stored text is exactly this spelling, so code that compares the key has to match it.
    menu->PickItemHandler->setValue(0);
    EXPECT_EQ(keys::pickItemMode.get(), "Mannual");
}

// The three switches of the dialog: a tap anywhere on one flips it and stores the setting; each
// shows its state by its track, its knob's end and, for music and pick-up, a word.
TEST_F(MenuSettingsTest, EachSwitchFlipsOnATapAndShowsItsState) {
    openSettings();
    struct Case {
        const char* name;
        engine::Slider* slider;
        // The slider value at which the switch looks on: 0 for the music, 1 for the other two.
        float onValue;
        const char* onWord;  // "" where the camera's own marks say it
        const char* offWord;
    };
    const std::vector<Case> cases{
        {"SoundSlider", menu->SoundHandler.get(), 0, "settings.on", "settings.off"},
        {"ControlSlider", menu->ControlHandler.get(), 1, "", ""},
        {"PickItemSlider", menu->PickItemHandler.get(), 1, "settings.pickUp.auto", "settings.pickUp.manual"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* tap = GameObject::find(std::string("Canvas/Graphicdlg/") + c.name + "/Tap");
        ASSERT_NE(tap, nullptr);
        const SwitchLook* look = tap->getComponent<SwitchLook>();
        ASSERT_NE(look, nullptr);
        // Sums up the look as one string, such as "lit right settings.on". A frame runs first so
        // the look can catch up with the slider. Without a word the string ends in a space, and
        // the expected strings are built the same way.
        auto state = [&] {
            run(kFrame);
            const bool knobRight = look->knob->anchoredPosition().x > 0;
            const bool lit = look->track->color == SwitchLook::kOn;
            std::string word = look->word ? look->word->textId : "";
            return std::string(lit ? "lit" : "dark") + (knobRight ? " right " : " left ") + word;
        };
        const float before = c.slider->value();
        const std::string wordBefore = before == c.onValue ? c.onWord : c.offWord;
        EXPECT_EQ(state(), std::string(before == c.onValue ? "lit right " : "dark left ") + wordBefore);
        press(std::string("Canvas/Graphicdlg/") + c.name + "/Tap");
        EXPECT_EQ(c.slider->value(), 1 - before) << "a tap flips it, wherever it lands";
        const std::string wordAfter = before == c.onValue ? c.offWord : c.onWord;
        EXPECT_EQ(state(), std::string(before == c.onValue ? "dark left " : "lit right ") + wordAfter);
        // Puts the slider back without telling the controller, so the stored setting keeps the
        // tapped value and just the look has to follow.
        c.slider->setValueWithoutNotify(before);
        EXPECT_EQ(state(), std::string(before == c.onValue ? "lit right " : "dark left ") + wordBefore)
            << "the look follows a value set by code too";
    }
    // The sliders are back at their starting values, so one more tap on each flips it again, this
    // time with the stored result checked.
    press("Canvas/Graphicdlg/SoundSlider/Tap");
    EXPECT_EQ(keys::sound.get(), 1) << "the music is off";
    press("Canvas/Graphicdlg/ControlSlider/Tap");
    EXPECT_EQ(keys::mode.get(), "First");
    EXPECT_TRUE(menu->FPSbutton->activeSelf());
    press("Canvas/Graphicdlg/PickItemSlider/Tap");
    EXPECT_EQ(keys::pickItemMode.get(), "Auto");
}

}  // namespace
