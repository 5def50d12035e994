/*
 * Builds the main menu's object tree by code and connects it to one controller. The entry function
 * at the end creates the controller first, then the canvas, then passes both to one builder for
 * each panel. The panel builders work out positions from the shared layout, store the widgets in
 * the controller's fields and bind clicks and value changes to controller methods given by name as
 * strings, so renaming such a method means changing its string here too. Panels start hidden, and
 * they are created in drawing order, because a later sibling lies over an earlier one.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/MenuPictures.h"
#include "content/scenes/ModalShade.h"
#include "content/scenes/SwitchLook.h"
#include "content/scenes/UiKit.h"
#include "frontend/MainMenuController.h"
#include "frontend/PrizeWheel.h"
#include "frontend/TimeCounter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Language.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::tr;
using engine::Vector2;
namespace ui = ui_kit;

namespace {

// The wipe question reuses these channels with full opacity, and the hint plate of the loading
// screen uses the colour as it is.
const Color kPanel{0.122f, 0.102f, 0.078f, 0.9f};  // the dark translucent panel of every dialog

// The y of row `i` (from 0, top first) of a column of buttons centred on `centreY`.
float rowY(const FrontEndLayout& layout, int i, int rows, float centreY = 0) {
    // With a button height of 60 and a spacing of 10 the step is 70, so four rows centred on 0 lie
    // at 105, 35, -35 and -105. An odd number of rows puts the middle one exactly on the centre.
    const float step = layout.buttonHeight + layout.buttonSpacing;
    return centreY + (rows - 1) * step / 2 - i * step;
}

// Gives the caller an empty panel in the middle of the canvas. The caller adds the widgets and
// stores the pointer in the controller, which needs it to show the panel later.
GameObject* dialog(const std::string& name, GameObject* canvas, const FrontEndLayout& layout) {
    GameObject* d = ui::rect(name, canvas, {0, 0}, {layout.dialogWidth, layout.dialogHeight});
    ui::paint(d, kPanel);
    // Hidden before the caller fills it, so no dialog shows when the scene starts.
    d->setActive(false);
    return d;
}

// Puts the plate, the title and the buttons under `closeThings`, so that hiding this one object
// clears the whole menu, the corner button included.
void buildMenuButtons(MainMenuController& menu, GameObject* closeThings, const FrontEndLayout& layout) {
    constexpr int rows = 4;
    // The column sits a little low, so that the plate's top stays below a banner even on a small
    // window, where the banner takes a larger share of the screen.
    const float centreY = -2 * layout.buttonSpacing;
    // The title and the buttons on one dark plate, legible over the island behind them and clear
    // of the ad banner in the top right corner.
    const float pad = layout.buttonSpacing;
    // For a button 200 by 60, a spacing of 10 and a title font of 40, the title box is 320 by 88.
    // The buttons reach from 115 down to -155, the plate's top is 115 + 88 + 10 = 213, and its
    // height is 213 + 155 + 10 = 378.
    const Vector2 titleSize{layout.buttonWidth * 1.6f, layout.titleFontSize * 2.2f};
    const float buttonsTop = rowY(layout, 0, rows, centreY) + layout.buttonHeight / 2;
    const float buttonsBottom = rowY(layout, rows - 1, rows, centreY) - layout.buttonHeight / 2;
    const float plateTop = buttonsTop + titleSize.y + pad;
    const Vector2 plateSize{titleSize.x + 2 * pad, plateTop - buttonsBottom + pad};
    // Created before the buttons, so that they are drawn over it. Its centre is half its height
    // below `plateTop`, which leaves one `pad` under the last button.
    GameObject* plate = ui::rect("MenuPlate", closeThings, {0, plateTop - plateSize.y / 2}, plateSize);
    ui::paint(plate, kPanel)->raycastTarget = false;
    // The title is a child of the plate, so its y counts from the plate's centre and not from the
    // screen's. Half a `pad` stays free above it and half between it and the first button.
    ui::label("Title", plate, tr("menu.title"), layout.titleFontSize * 2,
              {0, plateSize.y / 2 - pad / 2 - titleSize.y / 2}, titleSize);
    ui::button("PlayButton", closeThings, tr("menu.play"), layout, {0, rowY(layout, 0, rows, centreY)})
        ->onClick.addCall(&menu, "NewGame");
    // One controller method opens and closes the settings. This button passes "Open", and the
    // dialog's own close button passes "Close".
    ui::button("SettingsButton", closeThings, tr("menu.settings"), layout,
               {0, rowY(layout, 1, rows, centreY)})
        ->onClick.addCall(&menu, "onGraphicDlg", std::string("Open"));
    ui::button("MoreGamesButton", closeThings, tr("menu.moreGames"), layout,
               {0, rowY(layout, 2, rows, centreY)})
        ->onClick.addCall(&menu, "OnLink", layout.moreGamesLink);
    // OnExit also receives the answers of the exit dialog, "Yes" and "No". "Open" only asks the
    // question.
    ui::button("ExitButton", closeThings, tr("menu.exit"), layout, {0, rowY(layout, 3, rows, centreY)})
        ->onClick.addCall(&menu, "OnExit", std::string("Open"));

    // In the top left corner of the screen, whatever its shape: the ad banner holds the top right.
    engine::Button* spin = ui::button("SpinButton", closeThings, tr("menu.dailyReward"), layout, {0, 0});
    spin->onClick.addCall(&menu, "SpinRun", std::string("Open"));
    engine::RectTransform& corner = engine::RectTransform::of(*spin->gameObject());
    // Both anchors lie on the parent's top left corner, and so does the pivot on the button's own.
    // The position is then the gap between the two corners: a spacing of 10 puts the button 10 to
    // the right and 10 down. With a centred pivot part of the button would hang outside the
    // screen.
    corner.setAnchors({0, 1}, {0, 1});
    corner.setPivot({0, 1});
    corner.setAnchoredPosition({layout.buttonSpacing, -layout.buttonSpacing});
}

// Lays out three rows: one for each of the two slots, and a last one with the credits and back
// buttons. The captions of the slots stay empty here; their text objects go to the controller,
// which has to fill them.
void buildSlotsPanel(MainMenuController& menu, GameObject* canvas, const FrontEndLayout& layout) {
    GameObject* panel = dialog("SlotsPannel", canvas, layout);
    menu.SlotsPannel = panel;
    ui::label("Title", panel, tr("slots.title"), layout.titleFontSize,
              {0, layout.dialogHeight / 2 - layout.titleFontSize},
              {layout.dialogWidth, layout.titleFontSize * 1.5f});
    // Each slot's button and its delete button share a row inside the panel's margins.
    const float margin = layout.buttonSpacing * 2;
    // With a dialog 540 wide and a spacing of 10, the row is 500 wide, the delete button 180 and
    // the slot button 310. Their centres fall at -95 and 160, so the slot button ends at 60 and
    // the delete button begins at 70, one spacing apart.
    const float rowWidth = layout.dialogWidth - 2 * margin;
    const float wipeWidth = rowWidth * 0.36f;
    const float slotWidth = rowWidth - wipeWidth - layout.buttonSpacing;
    const float slotX = -rowWidth / 2 + slotWidth / 2;
    const float wipeX = rowWidth / 2 - wipeWidth / 2;
    constexpr int rows = 3;
    // Slots count from 1 in the object names and in the calls to the controller, while rows count
    // from 0, hence `slot - 1`.
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string n = std::to_string(slot);
        const float y = rowY(layout, slot - 1, rows, -layout.buttonSpacing);
        // The lookup below expects the button to have a child named "Text" and uses the result
        // unchecked, so the two names must stay in step.
        engine::Button* enter = ui::button("Slot" + n + "Button", panel, "", layout, {slotX, y});
        engine::RectTransform::of(*enter->gameObject()).setSizeDelta({slotWidth, layout.buttonHeight});
        enter->onClick.addCall(&menu, "LoadGame", slot);
        auto* caption =
            enter->gameObject()->transform().find("Text")->gameObject()->getComponent<engine::Text>();
        (slot == 1 ? menu.Slot1_Text : menu.Slot2_Text) = caption;
        engine::Button* wipe =
            ui::button("Slot" + n + "Reset", panel, tr("slots.delete"), layout, {wipeX, y});
        engine::RectTransform::of(*wipe->gameObject()).setSizeDelta({wipeWidth, layout.buttonHeight});
        // Only this call carries the slot number. The answer that follows, OnWipe, gets just "Yes"
        // or "No", so the controller has to keep the number in between.
        wipe->onClick.addCall(&menu, "AskWipe", slot);
    }
    const float lastRow = rowY(layout, 2, rows, -layout.buttonSpacing);
    // The distance of each button's centre from the middle. For a width of 200 and a spacing of 10
    // it is 105, so the inner edges lie at -5 and 5 and the gap is one spacing.
    const float halfGap = layout.buttonWidth / 2 + layout.buttonSpacing / 2;
    ui::button("CreditButton", panel, tr("slots.credits"), layout, {-halfGap, lastRow})
        ->onClick.addCall(&menu, "SLotsPannelFun", std::string("Credit"));
    ui::button("BackButton", panel, tr("slots.back"), layout, {halfGap, lastRow})
        ->onClick.addCall(&menu, "SLotsPannelFun", std::string("Back"));
}

// The question before a slot is wiped, over the slots panel and shading it: wiping cannot be undone.
void buildWipeDialog(MainMenuController& menu, GameObject* canvas, const FrontEndLayout& layout) {
    // Room for its two buttons side by side with a margin.
    const Vector2 size{std::max(layout.dialogWidth * 0.8f, 2 * layout.buttonWidth + 3 * layout.buttonSpacing),
                       layout.dialogHeight * 0.62f};
    // Does not go through `dialog`, since both its size and its paint differ. With a dialog 500
    // wide, buttons of 200 and a spacing of 10, the width is the larger of 400 and 430, so 430.
    GameObject* d = ui::rect("WipeDlg", canvas, {0, 0}, size);
    // Opaque: the slots panel's buttons must not show through the question.
    ui::paint(d, Color{kPanel.r, kPanel.g, kPanel.b, 1});
    d->setActive(false);
    menu.WipeDlg = d;
    const float halfGap = layout.buttonWidth / 2 + layout.buttonSpacing / 2;
    // The buttons stand one spacing above the bottom edge and the text takes the rest. At a height
    // of 310, with buttons of 60 and a spacing of 10, they are centred on -115 and the text runs
    // from 145 down to -75, centred on 35.
    const float buttonsY = -size.y / 2 + layout.buttonSpacing + layout.buttonHeight / 2;
    const float textTop = size.y / 2 - layout.buttonSpacing;
    const float textBottom = buttonsY + layout.buttonHeight / 2 + layout.buttonSpacing;
    menu.WipeText = ui::label("Text", d, "", layout.labelFontSize, {0, (textTop + textBottom) / 2},
                              {size.x - 2 * layout.buttonSpacing, textTop - textBottom});
    ui::button("YesButton", d, tr("slots.wipeYes"), layout, {-halfGap, buttonsY})
        ->onClick.addCall(&menu, "OnWipe", std::string("Yes"));
    ui::button("NoButton", d, tr("slots.wipeNo"), layout, {halfGap, buttonsY})
        ->onClick.addCall(&menu, "OnWipe", std::string("No"));
    shadeBehind(d, canvas);
}

// The question sits a quarter of the height above the centre and the answers a quarter below. Both
// answers go to the method that opened the dialog, told apart by their argument.
void buildExitDialog(MainMenuController& menu, GameObject* canvas, const FrontEndLayout& layout) {
    GameObject* d = dialog("ExitDlg", canvas, layout);
    menu.ExitDlg = d;
    ui::label("Text", d, tr("exit.question"), layout.titleFontSize, {0, layout.dialogHeight / 4},
              {layout.dialogWidth, layout.titleFontSize * 2.0f});
    const float halfGap = layout.buttonWidth / 2 + layout.buttonSpacing / 2;
    const float y = -layout.dialogHeight / 4;
    ui::button("YesButton", d, tr("exit.yes"), layout, {-halfGap, y})
        ->onClick.addCall(&menu, "OnExit", std::string("Yes"));
    ui::button("NoButton", d, tr("exit.no"), layout, {halfGap, y})
        ->onClick.addCall(&menu, "OnExit", std::string("No"));
}

// A switch of the settings (a slider of 0 and 1 drawn by SwitchLook) whose left end is at `left`,
// with a word saying its state to its right unless `onWord` is empty (the caller shows it then).
engine::Slider* settingSwitch(const std::string& name, GameObject* d, const FrontEndLayout& layout,
                              Vector2 left, float onValue, const engine::Caption& onWord,
                              const engine::Caption& offWord) {
    // `left` is the left end, but a rectangle is placed by its centre, so half the width is added.
    // A slider height of 40 gives a switch of 104 by 48 and a knob of 40, with 4 free above and
    // below.
    const Vector2 size{layout.sliderHeight * 2.6f, layout.sliderHeight + 8};
    GameObject* object = ui::rect(name, d, {left.x + size.x / 2, left.y}, size);
    engine::Image* track = ui::paint(object, SwitchLook::kOff);
    auto* slider = object->addComponent<engine::Slider>();
    slider->targetGraphic = track;
    slider->setWholeNumbers(true);
    // Dragging towards the right end turns the switch on, whichever value that stores.
    if (onValue == 0) slider->direction = engine::Slider::Direction::RightToLeft;
    // Sets the start value without raising a change. The callers add their listeners only after
    // this function returns.
    slider->setValueWithoutNotify(0);
    const float knobSide = size.y - 8;
    GameObject* knob = ui::rect("Knob", object, {0, 0}, {knobSide, knobSide});
    ui::paint(knob, ui::kCreamText)->raycastTarget = false;
    // A transparent cover over the whole switch. It is created after the knob and so lies above
    // it, and the knob does not catch the pointer, so presses arrive at the object that holds the
    // SwitchLook.
    GameObject* cover = ui::stretched("Tap", object);
    ui::paint(cover, Color::clear());
    auto* look = cover->addComponent<SwitchLook>();
    look->slider = slider;
    look->track = track;
    look->knob = &engine::RectTransform::of(*knob);
    look->onValue = onValue;
    look->onWord = onWord;
    look->offWord = offWord;
    if (!onWord.empty()) {
        // The switch and its word together are as wide as a normal slider. With `left.x` at 0, a
        // switch of 104, a spacing of 10 and a slider width of 300, the word runs from 114 to 300.
        const float wordLeft = left.x + size.x + layout.buttonSpacing;
        const float wordRight = left.x + layout.sliderWidth;
        engine::Text* word = ui::label("Word", d, "", layout.bodyFontSize,
                                       {(wordLeft + wordRight) / 2, left.y}, {wordRight - wordLeft, size.y});
        word->alignment = engine::TextAnchor::MiddleLeft;
        word->gameObject()->setName(name + "Word");
        look->word = word;
    }
    // Has to come after the fields above are set, the word included, so that the look is drawn
    // from the complete state and matches the slider's value from the start.
    look->refresh();
    return slider;
}

// Places seven rows, with labels in the left half and widgets to the right of the centre. The
// widgets the controller reads or sets are stored in its fields, and their change calls are bound
// as they are made.
void buildSettingsDialog(MainMenuController& menu, GameObject* canvas, const FrontEndLayout& layout) {
    GameObject* d = dialog("Graphicdlg", canvas, layout);
    menu.Graphicdlg = d;
    const float labelX = -layout.dialogWidth / 4;
    const float widgetX = layout.dialogWidth / 6;
    const Vector2 labelSize{layout.dialogWidth / 2, layout.sliderHeight};
    constexpr int rows = 7;
    // Draws the rows closer together than button rows. With a step of 100 the top row moves from
    // 300 to 216 and the rows stand 72 apart. The rows still centre on 0.
    auto row = [&](int i) { return rowY(layout, i, rows) * 0.72f; };

    ui::label("QualityLabel", d, tr("settings.quality"), layout.labelFontSize, {labelX, row(0)}, labelSize);
    menu.dropdwn = ui::dropdown("QualityDropdown", d, layout, {widgetX, row(0)}, ui::qualityOptions(),
                                ui::qualityOptionIds());
    menu.dropdwn->onValueChanged.addCall(&menu, "OnGraphicSetting");
    // The left end of a full-width slider centred on `widgetX`, so the switches line up with the
    // volume slider.
    const float switchLeft = widgetX - layout.sliderWidth / 2;
    ui::label("MusicLabel", d, tr("settings.music"), layout.labelFontSize, {labelX, row(1)}, labelSize);
    // The music slider stores 1 for music off: the switch is on at 0.
    menu.SoundHandler = settingSwitch("SoundSlider", d, layout, {switchLeft, row(1)}, 0, tr("settings.on"),
                                      tr("settings.off"));
    menu.SoundHandler->onValueChanged.addCall(&menu, "soundmange");
    ui::label("VolumeLabel", d, tr("settings.volume"), layout.labelFontSize, {labelX, row(2)}, labelSize);
    menu.Volumeslider = ui::slider("VolumeSlider", d, layout, {widgetX, row(2)}, false);
    menu.Volumeslider->onValueChanged.addCall(&menu, "SoundControl", std::string("Volume"));
    ui::label("ControlLabel", d, tr("settings.view"), layout.labelFontSize, {labelX, row(3)}, labelSize);
    // 1 is the first person; the controller shows the camera's word (TPSbutton or FPSbutton) itself.
    menu.ControlHandler = settingSwitch("ControlSlider", d, layout, {switchLeft, row(3)}, 1, {}, {});
    menu.ControlHandler->onValueChanged.addCall(&menu, "OnControlSetting");
    // Repeats the width factor used in `settingSwitch`. The two must change together, or the words
    // of the view row no longer start one spacing after the switch.
    const float switchWidth = layout.sliderHeight * 2.6f;
    const float wordLeft = switchLeft + switchWidth + layout.buttonSpacing;
    const Vector2 markSize{layout.sliderWidth - switchWidth - layout.buttonSpacing, layout.sliderHeight + 8};
    for (const auto& [mark, id, field] : {std::tuple{"TPSbutton", "settings.thirdPerson", &menu.TPSbutton},
                                          std::tuple{"FPSbutton", "settings.firstPerson", &menu.FPSbutton}}) {
        // Both marks take the same place, so only one may be active at a time. `field` is the
        // address of the controller's member, which is how the loop fills two different members.
        GameObject* object = ui::rect(mark, d, {wordLeft + markSize.x / 2, row(3)}, markSize);
        ui::label("Text", object, tr(id), layout.bodyFontSize, {0, 0}, markSize)->alignment =
            engine::TextAnchor::MiddleLeft;
        *field = object;
    }
    ui::label("PickItemLabel", d, tr("settings.pickUp"), layout.labelFontSize, {labelX, row(4)}, labelSize);
    menu.PickItemHandler = settingSwitch("PickItemSlider", d, layout, {switchLeft, row(4)}, 1,
                                         tr("settings.pickUp.auto"), tr("settings.pickUp.manual"));
    menu.PickItemHandler->onValueChanged.addCall(&menu, "OnPickItemMode");
    ui::label("LanguageLabel", d, tr("settings.language"), layout.labelFontSize, {labelX, row(5)}, labelSize);
    // The two language buttons share the width of one slider. At 300 with a spacing of 10, each is
    // 145 wide and centred 77.5 from the middle, leaving 10 between them.
    const Vector2 choiceSize{layout.sliderWidth / 2 - layout.buttonSpacing / 2, layout.sliderHeight + 8};
    const float choiceGap = choiceSize.x / 2 + layout.buttonSpacing / 2;
    for (const auto& [name, code, offset] :
         {std::tuple{"LanguageZh", "zh", -choiceGap}, std::tuple{"LanguageEn", "en", choiceGap}}) {
        engine::Button* choice =
            ui::button(name, d, tr(std::string("language.") + code), layout, {widgetX + offset, row(5)});
        engine::RectTransform::of(*choice->gameObject()).setSizeDelta(choiceSize);
        choice->onClick.addCall(&menu, "SetLanguage", std::string(code));
    }
    ui::button("CloseButton", d, tr("settings.close"), layout, {0, row(6)})
        ->onClick.addCall(&menu, "onGraphicDlg", std::string("Close"));
}

// A picture that does not catch the pointer.
engine::Image* picture(const std::string& name, GameObject* parent, std::shared_ptr<engine::Sprite> sprite,
                       Vector2 position, Vector2 size) {
    // White leaves the sprite's own colours unchanged. The sprite may be null, as for the hub of
    // the wheel, which gets its picture afterwards.
    engine::Image* image = ui::paint(ui::rect(name, parent, position, size), Color::white());
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

// The wheel of the six prizes, each on its sector clockwise from the top, the pointer above it and
// the prize under the pointer in its hub.
void buildPrizeWheel(MainMenuController& menu, GameObject* d, Vector2 centre, float size) {
    // The prizes are children of the disc and follow its turning, while the hub picture and the
    // pointer belong to the dialog and stay still.
    GameObject* disc =
        picture("Wheel", d, engine::Sprite::load("Spin/Wheel"), centre, {size, size})->gameObject();
    menu.Wheel = disc->addComponent<PrizeWheel>();
    const float reach = size * 0.335f, prizeSize = size * 0.25f;
    for (size_t i = 0; i < menu.SpinSprites.size(); ++i) {
        // Sine for x and cosine for y make the angle start at the top and grow clockwise. On a
        // wheel of 400 the reach is 134, so with six prizes the second one, at 60 degrees, lies at
        // about (116, 67). The step comes from `kPrizes`, not from the number of pictures, so a
        // shorter list leaves sectors bare.
        const float a = static_cast<float>(i) * 2 * 3.14159265f / PrizeWheel::kPrizes;
        picture("Prize" + std::to_string(i + 1), disc, menu.SpinSprites[i],
                {reach * std::sin(a), reach * std::cos(a)}, {prizeSize, prizeSize});
    }
    menu.SpinChangeImage = picture("SpinChangeImage", d, nullptr, centre, {size * 0.3f, size * 0.3f});
    // The first prize is the one at the top, so the hub agrees with the pointer before any spin.
    // The check is needed because `front` on an empty vector is undefined.
    if (!menu.SpinSprites.empty()) menu.SpinChangeImage->sprite = menu.SpinSprites.front();
    const Vector2 pointer{size * 0.16f, size * 0.2f};
    // On a wheel of 400 the pointer is 80 high and centred 184 above the middle, so it reaches
    // from 144 to 224 and overlaps the rim at 200.
    picture("Pointer", d, engine::Sprite::load("Spin/Pointer"),
            centre + Vector2{0, size / 2 - pointer.y * 0.2f}, pointer);
}

void buildSpinDialog(MainMenuController& menu, GameObject* canvas, const FrontEndLayout& layout) {
    GameObject* d = dialog("SpinDlg", canvas, layout);
    menu.SpinDlg = d;
    // Must be set before the wheel is built, since `buildPrizeWheel` reads the pictures from the
    // controller.
    menu.SpinSprites = wheelPictures();
    buildPrizeWheel(menu, d, {0, layout.buttonHeight / 2}, layout.wheelSize);
    const float y = -layout.dialogHeight / 2 + layout.buttonHeight;
    const float halfGap = layout.buttonWidth / 2 + layout.buttonSpacing / 2;
    // The wheel always opens; its run button is the daily-reward button, usable once a day.
    menu.DailyRewardButton = ui::button("RunButton", d, tr("spin.run"), layout, {-halfGap, y});
    menu.DailyRewardButton->onClick.addCall(&menu, "SpinRun", std::string("Run"));
    // The countdown fills the gap between the wheel and the buttons. With a dialog height of 500,
    // buttons of 60 and a wheel of 300, it lies between -120 and -160. The gap is positive only
    // while the wheel is smaller than the dialog's height less two button heights.
    const float wheelBottom = layout.buttonHeight / 2 - layout.wheelSize / 2;
    const float buttonsTop = y + layout.buttonHeight / 2;
    menu.Timeobj->TimerText =
        ui::label("TimerText", d, "", layout.bodyFontSize, {0, (wheelBottom + buttonsTop) / 2},
                  {layout.buttonWidth, wheelBottom - buttonsTop});
    ui::button("CloseButton", d, tr("spin.close"), layout, {halfGap, y})
        ->onClick.addCall(&menu, "SpinRun", std::string("Close"));
}

// Covers the whole canvas and is built last, so that it lies over the other panels. The controller
// gets the picture, the bar's fill and the hint text to change while loading.
void buildLoadingScreen(MainMenuController& menu, GameObject* canvas, const FrontEndLayout& layout) {
    GameObject* screen = ui::stretched("LoadingImage", canvas);
    menu.LoadingImage = ui::paint(screen, Color::white());
    const Vector2 barSize{layout.loadingBarWidth, layout.loadingBarHeight};
    // Turns a height above the bottom edge into one from the centre: with a reference height of
    // 720 and a bar at 60, y is -300.
    const float barY = -layout.referenceHeight / 2 + layout.loadingBarY;
    GameObject* bar = ui::rect("LoadingBar", screen, {0, barY}, barSize);
    ui::paint(bar, Color{0.15f, 0.15f, 0.15f, 1});
    GameObject* fill = ui::stretched("LoadingFill", bar);
    engine::Image* fillImage = ui::paint(fill, Color{0.36f, 0.72f, 0.4f, 1});
    // A filled image shows only the part given by its fill amount, from 0 to 1, so progress needs
    // no resizing of the bar.
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage->setFillAmount(0);
    menu.LoadingFill = fillImage;
    // The hint on a dark plate, legible over any of the loading pictures.
    ui::paint(ui::rect("HintPlate", screen, {0, barY + layout.loadingBarHeight * 2},
                       {layout.loadingBarWidth + 40, layout.bodyFontSize * 3.0f + 16}),
              kPanel)
        ->raycastTarget = false;
    menu.HintTextLoading =
        ui::label("HintTextLoading", screen, "", layout.bodyFontSize, {0, barY + layout.loadingBarHeight * 2},
                  {layout.loadingBarWidth, layout.bodyFontSize * 3.0f});
    menu.HintTextLoading->color = Color{0.949f, 0.902f, 0.788f, 1};  // cream, readable on the pictures
    screen->setActive(false);
}

}  // namespace

// Creates the services and the controller before the interface, because the builders write into
// the controller as they go.
void buildMainMenuScene(engine::Scene&) {
    const FrontEndLayout layout = loadFrontEndLayout();
    ensureSoundManager();
    GameObject* camera = addSceneServices();

    // The countdown comes first on the controller's object, so that it starts before the menu
    // sets it from the daily reward's state.
    GameObject* host = GameObject::create("MainMenuController");
    auto* counter = host->addComponent<TimeCounter>();
    auto* menu = host->addComponent<MainMenuController>();
    // Needed before `buildSpinDialog`, which stores its timer text through this pointer.
    menu->Timeobj = counter;
    counter->onElapsed.addCall(menu, "DailyRewardAvailable");

    GameObject* birds = GameObject::create("BirdSound");
    auto* birdSource = birds->addComponent<engine::AudioSource>();
    birdSource->setClip(std::make_shared<engine::AudioClip>(engine::AudioClip{"Birds", 30}));
    birdSource->setLoop(true);
    birdSource->setPlayOnAwake(true);
    menu->BirdSound = birds;

    GameObject* model = GameObject::create("ModelDaily");
    model->setActive(false);
    menu->ModelDaily = model;

    GameObject* canvas = ui::canvas("Canvas", layout);
    // The island behind the menu where the game is drawn; a plain sea colour in the console.
    if (!buildMenuBackdrop(*camera))
        ui::paint(ui::stretched("Background", canvas), Color{0.05f, 0.32f, 0.4f, 1});
    // Comes after the background, so that the menu is drawn in front of it.
    GameObject* closeThings = ui::stretched("CloseThings", canvas);
    menu->CloseThings = closeThings;
    buildMenuButtons(*menu, closeThings, layout);
    buildSlotsPanel(*menu, canvas, layout);
    buildWipeDialog(*menu, canvas, layout);
    buildExitDialog(*menu, canvas, layout);
    buildSettingsDialog(*menu, canvas, layout);
    buildSpinDialog(*menu, canvas, layout);
    buildLoadingScreen(*menu, canvas, layout);
}
