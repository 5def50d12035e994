/*
 * Runs the main menu's start-up, save slots, loading screen and exit dialog. start() brings the
 * widgets in line with the stored settings and the daily reward; after that the methods run as
 * operations called by name from the table the constructor binds. Entering or wiping a slot first
 * sets slotvalue, the static number that decides which slot the slot-scoped keys refer to, so it
 * must be set before such a key is written. Wiping from the menu takes two calls: AskWipe
 * remembers the slot and OnWipe acts on it. LoadingFun then carries the player into the game
 * scene.
 */
#include "frontend/MainMenuController.h"

#include <algorithm>
#include <array>

#include "ads/OfferInterstitial.h"
#include "frontend/DailyReward.h"
#include "frontend/PrizeWheel.h"
#include "frontend/TimeCounter.h"
#include "gameplay/SettingChoices.h"
#include "persistence/DateText.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/packages/analytics/Analytics.h"
#include "platform/packages/device/Application.h"
#include "platform/packages/device/Cursor.h"
#include "platform/packages/device/QualitySettings.h"
#include "platform/ui/Language.h"
#include "services/MenuSupport.h"
#include "services/SoundManager.h"

namespace {

// The hint texts are numbered from 1, "loading.hint1" to "loading.hint5", so raising this needs a
// text for each new number.
constexpr int kHintCount = 5;

// Slot 0 is refused too: it is the value slotvalue has before a slot is chosen.
bool isSaveSlot(int slot) {
    return slot == 1 || slot == 2;
}

// Moves the slider without raising its change event, so that showing a stored setting does not run
// the handler that would store it again. An unset slider is skipped.
void setSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->setValueWithoutNotify(value);
}

// Turns a field into the list registerObjectField takes: a GameObject reference gives that object,
// a component reference the object it sits on. An empty reference gives a list holding one null,
// not an empty list.
template <class T>
std::vector<engine::GameObject*> objectOf(const engine::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return {ref.get()};
    else
        return {ref ? ref->gameObject() : nullptr};
}

}  // namespace

const engine::ClassOperations<MainMenuController>& MainMenuController::classOperations() {
    using Ops = engine::ClassOperations<MainMenuController>;
    // Built on the first call and shared by every controller after that. The strings are the names
    // the operations are called by, so renaming a method must not change its string unless its
    // callers change too. ClaimCalendarReward is a free function and the only entry that is not a
    // member.
    static const Ops ops{
        Ops::op("HintsLoading", &MainMenuController::HintsLoading),
        Ops::op("NewGame", &MainMenuController::NewGame),
        Ops::op("SLotsPannelFun", &MainMenuController::SLotsPannelFun),
        Ops::op("LoadGame", &MainMenuController::LoadGame),
        Ops::op("ResetAllData", &MainMenuController::ResetAllData),
        Ops::op("AskWipe", &MainMenuController::AskWipe),
        Ops::op("OnWipe", &MainMenuController::OnWipe),
        Ops::op("LoadingFun", &MainMenuController::LoadingFun),
        Ops::op("OnExit", &MainMenuController::OnExit),
        Ops::op("OnLink", &MainMenuController::OnLink),
        Ops::op("ButtonSounds", &MainMenuController::ButtonSounds),
        Ops::op("setGamePlaySound", &MainMenuController::setGamePlaySound),
        // settings
        Ops::op("soundmange", &MainMenuController::soundmange),
        Ops::op("SoundControl", &MainMenuController::SoundControl),
        Ops::op("onGraphicDlg", &MainMenuController::onGraphicDlg),
        Ops::op("OnGraphicSetting", &MainMenuController::OnGraphicSetting),
        Ops::op("OnControlSetting", &MainMenuController::OnControlSetting),
        Ops::op("OnPickItemMode", &MainMenuController::OnPickItemMode),
        Ops::op("SetControlMode", &MainMenuController::SetControlMode),
        Ops::op("SetLanguage", &MainMenuController::SetLanguage),
        // the wheel and the daily rewards
        Ops::op("SpinRun", &MainMenuController::SpinRun),
        Ops::op("SpinHandler", &MainMenuController::SpinHandler),
        Ops::op("DailyRewardAvailable", &MainMenuController::DailyRewardAvailable),
        Ops::op("ClaimCalendarReward", &claimCalendarReward),
    };
    return ops;
}

MainMenuController::MainMenuController() {
    bindOperations(classOperations());

    // The lambdas read each field when they are called, not now: the references are still empty
    // while the constructor runs and are filled later.
    registerObjectField("LoadingImage", [this] { return objectOf(LoadingImage); });
    registerObjectField("LoadingFill", [this] { return objectOf(LoadingFill); });
    registerObjectField("dropdwn", [this] { return objectOf(dropdwn); });
    registerObjectField("ExitDlg", [this] { return objectOf(ExitDlg); });
    registerObjectField("SpinDlg", [this] { return objectOf(SpinDlg); });
    registerObjectField("SpinChangeImage", [this] { return objectOf(SpinChangeImage); });
    registerObjectField("Wheel", [this] { return objectOf(Wheel); });
    registerObjectField("SoundHandler", [this] { return objectOf(SoundHandler); });
    registerObjectField("Timeobj", [this] { return objectOf(Timeobj); });
    registerObjectField("ControlHandler", [this] { return objectOf(ControlHandler); });
    registerObjectField("PickItemHandler", [this] { return objectOf(PickItemHandler); });
    registerObjectField("Graphicdlg", [this] { return objectOf(Graphicdlg); });
    registerObjectField("SlotsPannel", [this] { return objectOf(SlotsPannel); });
    registerObjectField("Volumeslider", [this] { return objectOf(Volumeslider); });
    registerObjectField("CloseThings", [this] { return objectOf(CloseThings); });
    registerObjectField("BirdSound", [this] { return objectOf(BirdSound); });
    registerObjectField("DailyRewardButton", [this] { return objectOf(DailyRewardButton); });
    registerObjectField("HintTextLoading", [this] { return objectOf(HintTextLoading); });
    registerObjectField("Slot1_Text", [this] { return objectOf(Slot1_Text); });
    registerObjectField("Slot2_Text", [this] { return objectOf(Slot2_Text); });
    registerObjectField("ModelDaily", [this] { return objectOf(ModelDaily); });
    registerObjectField("TPSbutton", [this] { return objectOf(TPSbutton); });
    registerObjectField("FPSbutton", [this] { return objectOf(FPSbutton); });
    registerObjectField("WipeDlg", [this] { return objectOf(WipeDlg); });
    registerObjectField("WipeText", [this] { return objectOf(WipeText); });
}

void MainMenuController::start() {
    engine::Time::setTargetFrameRate(60);
    engine::Cursor::release();
    engine::Application::setScreenNeverSleeps(true);
    engine::Time::setTimeScale(1);

    // Must come before applyDailyReward, which starts or halts the countdown through this
    // reference.
    Timeobj = getComponent<TimeCounter>();

    loadings = loadFolderPictures("Loading");
    // One number picks both the picture and the hint. It counts from 1 while the list counts from
    // 0, so 3 shows loadings[2] and "loading.hint3".
    const int val = engine::Random::range(1, 5);
    // Guards the index below: with too few pictures the image stays as it is and a warning is
    // logged, but the hint is still shown.
    if (static_cast<int>(loadings.size()) >= val) {
        if (LoadingImage) LoadingImage->sprite = loadings[static_cast<size_t>(val - 1)];
    } else {
        engine::Log::warning("main menu: the folder Loading has no picture " + std::to_string(val));
    }
    HintsLoading(val);

    applyStoredSettings();

    applyDailyReward();

    engine::Cursor::release();
}

void MainMenuController::applyStoredSettings() {
    const int graphic = storedQualityLevel();
    engine::QualitySettings::setLevel(graphic);
    // Quality levels count from 1 and dropdown options from 0, so level 2 selects option 1.
    if (dropdwn) dropdwn->setValueWithoutNotify(graphic - 1);

    const float volume = storedVolume();
    if (SoundManager* sound = SoundManager::Instance(); sound && sound->audio_source)
        sound->audio_source->setVolume(volume);
    setSlider(Volumeslider, volume);

    setGamePlaySound();

    const bool thirdPerson = thirdPersonStored();
    // 0 stands for third person and 1 for first person, the same coding OnControlSetting reads
    // back.
    setSlider(ControlHandler, thirdPerson ? 0.0f : 1.0f);
    setShown(FPSbutton, !thirdPerson);
    setShown(TPSbutton, thirdPerson);

    // Any stored value other than the manual one shows the slider at automatic.
    setSlider(PickItemHandler, keys::pickItemMode.get() == keys::kManualPickUp ? 0.0f : 1.0f);
}

// The stored switch is inverted: 0 means the music is on, and the slider carries the same coding.
// With 0 stored the source is enabled before playback starts and the slider goes to 0; any other
// value only moves the slider to 1. The bird ambience is applied first, so both cases get it.
void MainMenuController::setGamePlaySound() {
    applyAmbience(BirdSound.get(), true);
    if (keys::sound.get() != 0) {
        setSlider(SoundHandler, 1);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        if (sound->audio_source) sound->audio_source->setEnabled(true);
        sound->StartGamePlaySound();
    }
    setSlider(SoundHandler, 0);
}

void MainMenuController::HintsLoading(int val) {
    if (val < 1 || val > kHintCount) return;
    if (HintTextLoading)
        engine::texts::show(*HintTextLoading, engine::tr("loading.hint" + std::to_string(val)));
}

void MainMenuController::NewGame() {
    playClickSound();
    setShown(SlotsPannel, true);
    setShown(CloseThings, false);
    showSlotCaption(Slot1_Text.get(), 1);
    showSlotCaption(Slot2_Text.get(), 2);
}

void MainMenuController::showSlotCaption(engine::Text* caption, int slot) {
    if (!caption) return;
    // Reads the key by the slot's explicit name instead of through slotvalue, so both captions can
    // be drawn without making either slot current. Only a stored 1 counts as played; a missing key
    // gives the fallback.
    const bool played = engine::Prefs::getInt(keys::solt.nameFor(slot), keys::solt.fallback()) == 1;
    engine::texts::show(*caption,
                        played ? slotDateCaption(engine::Prefs::getString(keys::slotTime.nameFor(slot)))
                               : engine::tr("slots.newGame"));
}

void MainMenuController::SLotsPannelFun(const std::string& act) {
    playClickSound();
    if (act != "Back") return;
    setShown(SlotsPannel, false);
    setShown(CloseThings, true);
}

void MainMenuController::LoadGame(int val) {
    if (!isSaveSlot(val)) {
        engine::Log::warning("main menu: there is no save slot " + std::to_string(val));
        return;
    }
    // Set before the writes below, which go to the current slot's keys.
    slotvalue = val;
    // Asked before the flag is stored: afterwards the key would exist for a new slot too, and
    // every entry would be reported as "LoadGameSlot".
    const bool played = engine::Prefs::hasKey(keys::solt.nameFor(val));
    engine::Analytics::customEvent((played ? "LoadGameSlot" : "NewGameSlot") + std::to_string(val));
    keys::solt.set(1);
    playClickSound();
    // The routine waits two seconds before it asks for the scene, so the entry time stored below
    // is written well before the game loads.
    startRoutine(LoadingFun("GamePlay"));
    setShown(CloseThings, false);
    keys::slotTime.set(currentDateTimeText());
}

void MainMenuController::ResetAllData(int val) {
    if (!isSaveSlot(val)) {
        engine::Log::warning("main menu: there is no save slot " + std::to_string(val) + " to wipe");
        return;
    }
    slotvalue = val;
    wipeSlot(val);
    // Redraws both captions from the keys as they are after the wipe, and also plays the click and
    // shows the panel.
    NewGame();
}

void MainMenuController::AskWipe(int val) {
    playClickSound();
    if (!isSaveSlot(val)) {
        engine::Log::warning("main menu: there is no save slot " + std::to_string(val) + " to wipe");
        return;
    }
    askedWipe_ = val;
    if (WipeText)
        engine::texts::show(*WipeText, engine::tr("slots.wipeQuestion", {engine::textArg("slot", val)}));
    setShown(WipeDlg, true);
}

void MainMenuController::OnWipe(const std::string& answer) {
    playClickSound();
    const int slot = askedWipe_;
    // Cleared before acting, so a second "Yes" without a new question finds 0 and wipes nothing.
    askedWipe_ = 0;
    setShown(WipeDlg, false);
    if (answer == "Yes" && slot != 0) ResetAllData(slot);
}

// Takes the name by value because the routine outlives the call: LoadGame passes a temporary
// string that is gone by the time the first wait ends.
engine::Routine MainMenuController::LoadingFun(std::string SceneName) {
    if (LoadingImage) LoadingImage->gameObject()->setActive(true);
    co_await engine::seconds(0.5);
    offerInterstitial();
    co_await engine::seconds(1.5);
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::loadSceneAsync(SceneName);
    if (!load) co_return;
    co_await engine::nextFrame();
    while (!load->isDone) {
        // The bar treats a progress of 0.9 as full: 0.45 fills half of it, and the clamp holds
        // anything above 0.9 at 1.
        if (LoadingFill) LoadingFill->setFillAmount(std::clamp(load->progress / 0.9f, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
}

void MainMenuController::OnExit(const std::string& action) {
    playClickSound();
    if (action == "Open") {
        setShown(ExitDlg, true);
        setShown(CloseThings, false);
    } else if (action == "Yes") {
        engine::Application::quit();
    } else {
        // CloseThings is shown exactly when the dialog is hidden, so the two must be switched
        // together.
        setShown(ExitDlg, false);
        setShown(CloseThings, true);
    }
}

void MainMenuController::OnLink(const std::string& link) {
    playClickSound();
    engine::Application::openURL(link);
}

void MainMenuController::ButtonSounds() {
    playClickSound();
}
