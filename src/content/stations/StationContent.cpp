/*
 * Turns the campfire, the tanning rack and the player of a game scene into working stations and a
 * ground item collector. buildStations drives it: it first builds the shared canvas widgets, then
 * passes the resulting StationInterface to the equip functions. Each station gets a hidden display
 * with a progress bar, then a handler that is given the bar and the notice dialog, and last its
 * button is bound to that handler. Both stations share the one notice dialog. A missing button or
 * panel template is logged and the rest of the setup goes on, while a missing structure or player
 * is skipped without a message.
 */
#include "content/stations/StationContent.h"

#include <array>
#include <string>

#include "content/scenes/GamePlayLayout.h"
#include "content/scenes/UiKit.h"
#include "content/stations/WorldCanvas.h"
#include "gameplay/GameController.h"
#include "items/PanelLayout.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Language.h"
#include "platform/ui/RectTransform.h"
#include "stations/FireCampHandler.h"
#include "stations/StationLayout.h"
#include "stations/TanningRackHandler.h"
#include "stations/TargetsInRange.h"

namespace ui = ui_kit;

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace stations_content {

namespace {

constexpr Color kPanel{0.12f, 0.1f, 0.08f, 0.9f};
constexpr Color kBarBack{0, 0, 0, 0.6f};
constexpr Color kCookBar{0.95f, 0.55f, 0.15f, 1};
constexpr Color kTanBar{0.65f, 0.45f, 0.25f, 1};
// Small enough that an item dropped 1.5 units ahead lies out of reach until the player steps to it.
constexpr float kPickUpRadius = 1.0f;

// The station's display (hidden, found by station_layout::display): a bar over it that shows the process.
engine::Image* addDisplay(GameObject& station, Color barColor) {
    // The bar hangs under the display, so hiding or showing the display takes the bar with it. The
    // returned fill is the part the station's handler drives.
    GameObject* display = GameObject::create("Display", &station.transform());
    display->transform().setLocalPosition(Vector3::zero());
    GameObject* bar = worldCanvas("ProgressBar", *display, {0, 2.2f, 0}, {120, 16});
    // A display only: the pointer passes through it to the controls it may lie over on the screen.
    ui::paint(ui::stretched("Back", bar), kBarBack)->raycastTarget = false;
    // The fill is 116 by 12 on a back of 120 by 16, which leaves a dark rim of 2 units on each
    // side.
    engine::Image* fill =
        ui::gauge("Fill", bar, {0, 0}, {116, 12}, barColor, engine::Image::FillMethod::Horizontal);
    fill->setFillAmount(0);
    display->setActive(false);
    return fill;
}

// Finds the button by its place in station_layout, not by a name given here, so the layout and
// buildStationInterface must agree. Both kinds of station are called through the same method name,
// "CookedItem". An absent object and an object without a Button end in the same error, and the
// station then stays without a button.
void bindButton(const StationInterface& ui, station_layout::StationButton which, engine::Component* station) {
    GameObject* button = station_layout::button(ui.buttons, which);
    auto* b = button ? button->getComponent<engine::Button>() : nullptr;
    if (b)
        ui::bind(b, station, "CookedItem");
    else
        engine::Log::error("game scene: no station button " + std::to_string(static_cast<int>(which)));
}

// The notice dialog's text ids in child order (station_layout::Notice); 1 to 3 are kept free so the
// notices keep their places.
constexpr std::array<std::pair<const char*, const char*>, 6> kNotices{{
    {"NotEnough", "station.notEnough"},
    {"Free1", ""},
    {"Free2", ""},
    {"Free3", ""},
    {"FoodCooked", "station.foodCooked"},
    {"LeatherReady", "station.leatherReady"},
}};

// Returns null when the template cannot be loaded; StationInterface::chestPanel is then null too,
// and the other widgets are still built.
GameObject* chestPanel(GameObject& canvas, Vector2 position) {
    auto prefab = engine::Resources::load<engine::Prefab>("Prefabs/Panel - Inventory");
    if (!prefab) {
        engine::Log::error("game scene: the inventory panel template is missing; the chests cannot open");
        return nullptr;
    }
    // The name and tag are set on this copy, so other panels made from the same template keep
    // their own.
    GameObject* panel = engine::instantiate(*prefab, &canvas.transform());
    panel->setName("ChestStorage");
    panel->setTag("Storage");
    // Left shown: the panel's Inventory hides it when it starts, which must happen before the
    // first chest opens it.
    engine::RectTransform::of(*panel).setAnchoredPosition(position);
    if (GameObject* heading = panel_layout::title(panel))
        if (auto* text = heading->getComponent<engine::Text>())
            engine::texts::show(*text, engine::tr("panel.chest"));
    // It opens beside the backpack, on the right: it comes in from that side.
    ui::slidesInFromRight(panel);
    return panel;
}

}  // namespace

StationInterface buildStationInterface(GameObject& canvas, const GamePlayLayout& layout) {
    StationInterface ui;
    const Vector2 button{layout.textButtonWidth, layout.textButtonHeight};

    // Pinned to the right edge, so that a narrow screen keeps them on it.
    ui.buttons = ui::rect("StationButtons", &canvas, {-280, -60}, {button.x, 3 * button.y}, {1, 0.5f});
    ui.buttons->setTag("PickupButton");
    ui::rect("Frame", ui.buttons, {0, 0}, {button.x, 3 * button.y});
    // Both buttons are centred on the same spot and start hidden, so they are meant to be shown
    // one at a time; shown together they would cover each other.
    for (const auto& [name, caption] :
         {std::pair{"CookButton", "station.cook"}, std::pair{"TanButton", "station.tan"}}) {
        GameObject* b = ui::button(name, ui.buttons, engine::tr(caption), {0, 0}, button)->gameObject();
        b->setActive(false);
    }

    ui.notices = ui::rect("StationNotices", &canvas, {0, 260}, {layout.dialogWidth, 90});
    ui::paint(ui.notices, kPanel);
    // The labels must be created in array order, because a notice is found by its child index:
    // "FoodCooked" is child 4 and "LeatherReady" child 5. A reserved entry has an empty text id
    // and gets an empty caption without a lookup. All of them lie on the same spot, each hidden on
    // its own besides the dialog itself.
    for (const auto& [name, textId] : kNotices)
        ui::label(name, ui.notices, *textId ? engine::tr(textId) : engine::Caption(), layout.bodyFontSize,
                  {0, 0}, {layout.dialogWidth - 40, 50})
            ->gameObject()
            ->setActive(false);
    ui.notices->setActive(false);

    // A quarter of the reference width right of the centre: a width of 1280 would give 320.
    ui.chestPanel = chestPanel(canvas, {layout.referenceWidth / 4, 0});
    return ui;
}

FireCampHandler* equipCampfire(GameObject& campfire, const StationInterface& ui) {
    engine::Image* bar = addDisplay(campfire, kCookBar);
    GameObject* fire = GameObject::create("Fire", &campfire.transform());
    fire->transform().setLocalPosition({0, 0.3f, 0});
    auto* crackle = fire->addComponent<engine::AudioSource>();
    crackle->setClip(std::make_shared<engine::AudioClip>(engine::AudioClip{"Campfire Crackle", 6}));
    crackle->setLoop(true);
    crackle->setPlayOnAwake(true);
    // The handler is not handed this object, unlike the bar and the notices, so its name and its
    // place under the campfire are the only link to it.
    fire->setActive(false);

    auto* handler = campfire.addComponent<FireCampHandler>();
    handler->cookfill = bar;
    handler->ItemCraftNotificationdlg = ui.notices;
    bindButton(ui, station_layout::StationButton::Cook, handler);
    return handler;
}

TanningRackHandler* equipTanningRack(GameObject& rack, const StationInterface& ui) {
    engine::Image* bar = addDisplay(rack, kTanBar);
    auto* handler = rack.addComponent<TanningRackHandler>();
    handler->cookfill = bar;
    handler->ItemCraftNotificationdlg = ui.notices;
    bindButton(ui, station_layout::StationButton::Tan, handler);
    return handler;
}

TargetsInRange* equipPickUpTrigger(GameObject& player, GameController& controller) {
    GameObject* trigger = GameObject::create("PickUpTrigger", &player.transform());
    trigger->transform().setLocalPosition({0, 0.5f, 0});
    engine::addSphereCollider(trigger, kPickUpRadius, true);
    auto* reach = trigger->addComponent<TargetsInRange>();
    GameObject* button = controller.hud().Pickup_Button.get();
    auto* b = button ? button->getComponent<engine::Button>() : nullptr;
    if (b)
        ui::bind(b, reach, "PickItemsFromGround");
    else
        engine::Log::error("game scene: no pick-up button to collect ground items with");
    return reach;
}

// The interface has to come first, since the equip functions look up their buttons and the notice
// dialog in it.
void buildStations(GameController& controller, const GamePlayLayout& layout, GameObject& canvas) {
    const StationInterface ui = buildStationInterface(canvas, layout);
    if (GameObject* campfire = controller.world().Campfire.get()) equipCampfire(*campfire, ui);
    if (GameObject* rack = controller.world().TanningRack.get()) equipTanningRack(*rack, ui);
    if (GameObject* player = controller.player().PlayerObj.get()) equipPickUpTrigger(*player, controller);
    // A terrain already known to physics is preferred, so that loot is scattered over the ground
    // in use; the level shore is only the fallback.
    if (GameObject* environment = controller.world().Env.get())
        placeScatterers(*environment,
                        engine::Physics::terrain() ? engine::Physics::terrain() : shoreTerrain());
}

}  // namespace stations_content
