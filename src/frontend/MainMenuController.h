#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/SlotKeys.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class PrizeWheel;
class TimeCounter;

// The main menu's controller: prepares the menu, lets the player pick, enter or wipe one of the
// two save slots and loads the game behind a loading screen. Its static slot number picks the save
// slot every slot-scoped key belongs to.
class MainMenuController : public engine::Behaviour {
public:
    static constexpr engine::TypeName<MainMenuController> kTypeName{"MainMenuController"};

    // Registers the operations the menu's buttons call and the fields the console reaches.
    MainMenuController();

    std::vector<std::shared_ptr<engine::Sprite>> loadings;
    engine::Ref<engine::Image> LoadingImage;
    engine::Ref<engine::Image> LoadingFill;
    engine::Ref<engine::Dropdown> dropdwn;
    engine::Ref<engine::GameObject> ExitDlg;
    std::vector<std::shared_ptr<engine::Sprite>> SpinSprites;
    engine::Ref<engine::GameObject> SpinDlg;
    engine::Ref<engine::Image> SpinChangeImage;  // the prize under the wheel's pointer
    engine::Ref<PrizeWheel> Wheel;
    engine::Ref<engine::Slider> SoundHandler;
    engine::Ref<TimeCounter> Timeobj;
    engine::Ref<engine::Slider> ControlHandler;
    engine::Ref<engine::Slider> PickItemHandler;
    engine::Ref<engine::GameObject> Graphicdlg;
    engine::Ref<engine::GameObject> SlotsPannel;
    engine::Ref<engine::Slider> Volumeslider;
    engine::Ref<engine::GameObject> CloseThings;
    engine::Ref<engine::GameObject> BirdSound;
    engine::Ref<engine::Button> DailyRewardButton;
    engine::Ref<engine::Text> HintTextLoading;
    engine::Ref<engine::Text> Slot1_Text, Slot2_Text;
    // The current save slot, 1 or 2; 0 until a slot is chosen in this run of the app.
    static inline int& slotvalue = savedGameSlot;
    engine::Ref<engine::GameObject> ModelDaily;
    int32_t count = 0;
    int spinPrize = 0;  // the prize the turning wheel stops on (0..5)
    engine::Ref<engine::GameObject> TPSbutton, FPSbutton;
    // The question asked before a slot is wiped, and its text.
    engine::Ref<engine::GameObject> WipeDlg;
    engine::Ref<engine::Text> WipeText;

    // Prepares the menu: frame rate, cursor, loading picture and hint, stored settings and the
    // daily reward button. Leaves every stored value alone.
    void start() override;

    // Shows loading hint `val` (1..5); any other value leaves the hint as it is.
    void HintsLoading(int val);
    // Opens the slots panel with each slot's caption: its last entry time once played (in the
    // order of the language shown), else "新游戏". Writes nothing.
    void NewGame();
    // "Back" closes the slots panel and brings the menu back; any other text only clicks.
    void SLotsPannelFun(const std::string& act);
    // Makes slot `val` (1 or 2) current, records its entry and loads the game; any other slot is
    // logged and changes nothing.
    void LoadGame(int val);
    // Makes slot `val` (1 or 2) current, deletes its game keys (keeping its time, meat timer and
    // tutorial flags) and refreshes the slots panel; any other slot is logged and changes nothing.
    void ResetAllData(int val);
    // A slot's delete button: asks whether to wipe slot `val` (1 or 2), wiping nothing yet; any
    // other slot is logged and asks nothing. Clicks.
    void AskWipe(int val);
    // The wipe question's buttons: "Yes" wipes the slot asked about (ResetAllData), any other text
    // wipes nothing; either closes the question. Clicks.
    void OnWipe(const std::string& answer);
    // The loading screen: shows it, offers an interstitial, then loads `SceneName` and fills the
    // bar with the load's progress until the scene switches. Writes nothing.
    engine::Routine LoadingFun(std::string SceneName);
    // "Open" shows the exit dialog, "Yes" asks the app to quit, any other text closes the dialog.
    void OnExit(const std::string& action);
    // Clicks and asks the system to open `link`.
    void OnLink(const std::string& link);
    // Plays the click sound; changes nothing else.
    void ButtonSounds();
    // Applies the stored music switch to the music, the sound slider and the bird ambience.
    // Writes nothing.
    void setGamePlaySound();

    // ---- settings (each stores its setting the moment it changes) ----
    // The music slider: non-zero switches the music off, zero on.
    void soundmange();
    // "On" / "Off" switch the music and the bird ambience and store "sound"; "Volume" sets and
    // stores the volume from Volumeslider; any other text does nothing.
    void SoundControl(const std::string& soundaction);
    // "Open" shows the settings dialog over the menu; any other text closes it. Clicks.
    void onGraphicDlg(const std::string& action);
    // The quality dropdown: the picked option sets and stores the quality level.
    void OnGraphicSetting();
    // The camera slider: 1 stores "First", 0 "Second", with the matching indicator; clicks.
    void OnControlSetting();
    // The pick-up slider: 1 stores "Auto", 0 "Mannual"; clicks.
    void OnPickItemMode();
    // "FPS" / "TPS" store "First" / "Second" and move the camera slider and indicators; silent.
    void SetControlMode(const std::string& Mode);
    // The language buttons: "zh" or "en" is stored and shown at once (every open text redraws);
    // any other code changes nothing. Clicks.
    void SetLanguage(const std::string& code);

    // ---- daily spin ----
    // "Open" / "Close" show or hide the wheel dialog, "Run" turns the wheel; every task clicks.
    void SpinRun(const std::string& task);
    // One step of the wheel's turn: after 0.05 s it shows the prize under the pointer; the 40th
    // step, where the wheel stops, stores the prize drawn when the turn began.
    engine::Routine SpinHandler();
    // The countdown ran out: stores "DailyReward" = "true" and lets the daily-reward button work.
    void DailyRewardAvailable();

private:
    int askedWipe_ = 0;  // the slot the wipe question is about, 0 while none is asked
    void applyStoredSettings();
    // At menu start: a reward taken on an earlier day is available again; one taken today keeps
    // the button disabled and counts down the rest of the day.
    void applyDailyReward();
    // Sets the countdown to the time left in the day (as the wheel counts it) and starts it.
    void startCountdownFromClock();
    // Shows prize `prize`'s picture (0..5) in the wheel's hub; any other number changes nothing.
    void showSpinPicture(int prize);
    // The menu's named operations, declared once for the class.
    static const engine::ClassOperations<MainMenuController>& classOperations();
    void showSlotCaption(engine::Text* caption, int slot);
};
