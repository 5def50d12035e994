/*
 * Adds the offer buttons and loading covers to dialogs that already exist, and builds the failure
 * dialog from scratch. buildOffers reads the links first, then fills the pause and rating dialogs
 * held by the controller's dialogs(), skipping either one that is null. Clicks reach the
 * controller by method name, some with a string argument. The pause and rating dialogs must
 * therefore be set before the call, while the failure dialog is stored there at its end.
 */
#include "content/scenes/GamePlayOffers.h"

#include <string>

#include "ads/AdDialogs.h"
#include "content/scenes/GamePlayLayout.h"
#include "content/scenes/UiKit.h"
#include "gameplay/GameController.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/JsonResource.h"
#include "platform/ui/Language.h"

namespace ui = ui_kit;

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// The addresses the game scene opens, read from data/gameplay/Links.json.
struct GamePlayLinks {
    std::string storePage;
    std::string moreGames;
};
ENGINE_JSON_FIELDS(GamePlayLinks, storePage, moreGames)

GamePlayLinks loadLinks() {
    GamePlayLinks links;
    const auto text = engine::readDataFile("gameplay/Links.json");
    std::string error;
    // A missing file skips the parse and logs nothing here, so both links stay empty; only text
    // that fails to parse is logged.
    if (text && !engine::json::read(*text, links, &error))
        engine::Log::error("game scene links are damaged (" + error + "); no store page");
    return links;
}

// The picture that covers a dialog while it opens: its last child, so that it draws on top.
GameObject* loadingCover(GameObject* dialog) {
    GameObject* cover = ui::stretched("Loading", dialog);
    ui::paint(cover, Color::white());
    cover->setActive(false);
    return cover;
}

// A rewarded-video button on `dialog` whose finished video grants `reward`.
void videoButton(GameController& c, GameObject* dialog, Vector2 position, Vector2 size,
                 const std::string& reward) {
    engine::Button* button = ui::button("WatchVideo", dialog, engine::tr("pause.video"), position, size);
    auto* watch = button->gameObject()->addComponent<WatchVideo>();
    watch->WatchVideoButton = button;
    watch->RewadFunction.addCall(&c, "VideoReward", reward);
}

void showsOnClick(engine::Button* button, const engine::Ref<GameObject>& object) {
    // The reference is captured by value because the listener outlives this call, and it is tested
    // at click time, so a null or destroyed object makes the click do nothing here.
    button->onClick.addListener([object] {
        if (object) object->setActive(true);
    });
}

}  // namespace

void buildOffers(GameController& c, const GamePlayLayout& layout, GameObject* canvas) {
    const GamePlayLinks links = loadLinks();
    c.dialogs().StorePageLink = links.storePage;

    const Vector2 side{80, layout.textButtonHeight};
    const Vector2 textButton{layout.textButtonWidth, layout.textButtonHeight};
    if (GameObject* pause = c.dialogs().PasueDlg.get()) {
        // With the default dialogWidth of 640 this is 320 - 40 - 5 = 275, so an 80-wide button
        // centred there ends 5 units inside the half width.
        const float x = layout.dialogWidth / 2 - side.x / 2 - 5;
        // Half the default panelHeight of 520 is 260, which puts the three buttons at 210, 130 and
        // 70.
        const float top = layout.panelHeight / 2;
        videoButton(c, pause, {x, top - 50}, side, "Rawhide");
        engine::Button* rate = ui::button("RateButton", pause, engine::tr("pause.rate"), {x, top - 130}, side,
                                          &c, "ButtonSounds");
        showsOnClick(rate, c.dialogs().RateUsDialoug);
        ui::button("MoreGames", pause, engine::tr("pause.more"), {x, top - 190}, side, &c, "OpenLink",
                   links.moreGames);
        // The cover has to be created after the buttons, since a child added later would draw over
        // it.
        pause->addComponent<PauseCompleteDlg>()->Loading = loadingCover(pause);
    }

    if (GameObject* rating = c.dialogs().RateUsDialoug.get())
        ui::button("Later", rating, engine::tr("rate.later"), {0, -layout.dialogHeight / 2 + 50}, textButton,
                   &c, "Rate");

    GameObject* failed = ui::rect("FailedDialog", canvas, {0, 0}, {layout.dialogWidth, layout.dialogHeight});
    ui::paint(failed, Color{0.12f, 0.1f, 0.08f, 0.9f});
    ui::label("Title", failed, engine::tr("task.failed"), layout.titleFontSize,
              {0, layout.dialogHeight / 2 - 50}, {layout.dialogWidth - 40, 50});
    c.dialogs().DeathMessage = ui::label("DeathMessage", failed, engine::tr("death.wounds"), layout.bodyFontSize, {0, 10},
                               {layout.dialogWidth - 60, layout.dialogHeight - 200})
                         ->gameObject();
    // Retry is the one way on: the player is dead, so nothing a video grants could help here.
    engine::Button* retry = ui::button("Retry", failed, engine::tr("task.retry"),
                                       {0, -layout.dialogHeight / 2 + 50}, textButton, &c, "GernericFun",
                                       std::string("Resume"));
    ui::hidesOnClick(retry, failed);
    // Retry now carries three actions: GernericFun with "Resume", hiding this dialog, and
    // EndResultNextMission.
    ui::bind(retry, &c, "EndResultNextMission");
    failed->addComponent<FailedDlg>()->Loading = loadingCover(failed);
    // Hidden only once fully built, so it stays out of sight until something activates it.
    failed->setActive(false);
    c.dialogs().FailureDialog = failed;
}
