/*
 * Builds the game scene's interface in code and connects it to the game controller.
 * buildGamePlayHud runs one builder after another: most of them add to the main canvas, while the
 * story and the loading screen get canvases of their own. The builders store the widgets that
 * change during play in the controller's parts (backpack, craft, dialogs, hud), and the buttons
 * call controller methods by name, often with a string that says which button it was. Objects
 * needed outside the controller are returned in GamePlayHud. Several lists are read by position,
 * so the order in which children and entries are added matters.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/GamePlayOffers.h"
#include "content/scenes/GamePlayParts.h"
#include "content/scenes/GamePlayTutorial.h"
#include "content/scenes/HudLook.h"
#include "content/scenes/MapView.h"
#include "content/scenes/ModalShade.h"
#include "content/scenes/TemplatePanel.h"
#include "content/scenes/UiKit.h"
#include "content/world/BarSlide.h"
#include "gameplay/CraftRecipe.h"
#include "gameplay/GameController.h"
#include "gameplay/LockedClick.h"
#include "gameplay/RecipeCard.h"
#include "items/Inventory.h"
#include "items/PanelLayout.h"
#include "persistence/SavedGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/data/Resources.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/packages/touch/TrackPad.h"
#include "platform/ui/Language.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "world/PopUpAnimation.h"

namespace ui = ui_kit;

using engine::Color;
using engine::GameObject;
using engine::tr;
using engine::Vector2;

namespace {

// The fourth number is the opacity. At 0.9 a panel lets a tenth of what lies behind it through,
// which is why the story panel repeats this colour with an opacity of 1.
constexpr Color kPanel{0.12f, 0.1f, 0.08f, 0.9f};
constexpr Color kHighlight{1, 0.85f, 0.2f, 0.5f};
constexpr Color kHint{1, 1, 0.4f, 0.6f};
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kSea{0.106f, 0.31f, 0.447f, 1};  // the deep sea a map shows before its picture
// The crafting panel's card, darker than the panel so that its red stays legible.
constexpr Color kCard{0.2f, 0.16f, 0.12f, 1};

// The panel is switched off before its children are added. They stay out of sight with it, and
// switching on this one object later shows them all, except those that were hidden on their own.
GameObject* hiddenPanel(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* panel = ui::rect(name, parent, position, size);
    ui::paint(panel, kPanel);
    panel->setActive(false);
    return panel;
}

// Takes null and gives null back, so a caller can pass the result of a lookup straight in and test
// once.
engine::Button* buttonOf(GameObject* object) {
    return object ? object->getComponent<engine::Button>() : nullptr;
}

// A backpack or storage panel from the inventory template, `width` × `height` slots, titled
// `title`, hidden.
GameObject* inventoryPanel(const std::string& name, const std::string& tag, const engine::Caption& title,
                           GameObject* canvas, Vector2 position, int width, int height) {
    GameObject* panel = makeTemplatePanel(*canvas, {name, tag, position, width, height});
    // Callers must allow for null: without a panel from the template there is nothing to title or
    // hide.
    if (!panel) return nullptr;
    if (GameObject* heading = panel_layout::title(panel))
        if (auto* text = heading->getComponent<engine::Text>()) engine::texts::show(*text, title);
    panel->setActive(false);
    return panel;
}

// Both backpack sizes are laid on the same spot, a quarter of the canvas width left of the centre,
// and the storage panel on its mirror image. On a canvas 1280 wide that is x = -320 for the
// backpacks and x = 320 for the storage.
void buildBackpacks(GameController& c, const GamePlayLayout& layout, GameObject* canvas, GamePlayHud& hud) {
    const Vector2 at{-layout.referenceWidth / 4, 0};
    const std::array<std::pair<int, int>, 2> sizes{{{layout.smallBackpackWidth, layout.smallBackpackHeight},
                                                    {layout.largeBackpackWidth, layout.largeBackpackHeight}}};
    // Entry i goes with entry i of `sizes`, so the two arrays must keep the same order.
    const std::array<const char*, 2> names{"Backpack Small", "Backpack Large"};
    for (size_t i = 0; i < sizes.size(); ++i) {
        GameObject* panel =
            inventoryPanel(names[i], "MainInventory", tr("panel.inventory"), canvas, at, sizes[i].first,
                           sizes[i].second);
        // The small backpack is added to Inventories before the large one. A panel that could not
        // be made adds no entry.
        if (!panel) continue;
        c.backpack().Inventories.emplace_back(panel);
        // The consume and delete areas call the same method; the string alone tells it which was
        // clicked.
        if (auto* b = buttonOf(panel_layout::consumeArea(panel)))
            ui::bind(b, &c, "HandleConsumeItems", std::string("Consume"));
        if (auto* b = buttonOf(panel_layout::deleteArea(panel)))
            ui::bind(b, &c, "HandleConsumeItems", std::string("Delete"));
    }
    hud.storagePanel =
        inventoryPanel("Storage", "Panel", tr("panel.storage"), canvas, {layout.referenceWidth / 4, 0}, 5, 5);
    // It opens beside the backpack, on the right: it comes in from that side.
    ui::slidesInFromRight(hud.storagePanel);
    // Its Inventory hides the panel when it starts; that must happen before the box first opens it.
    if (hud.storagePanel) hud.storagePanel->setActive(true);
    // Above the hotbar (centred 150 units up, 70 high), which would otherwise take its clicks.
    hud.storageButton = ui::button("StorageButton", canvas, tr("hud.storage"),
                                   {0, -layout.referenceHeight / 2 + 195 + layout.textButtonHeight / 2},
                                   {layout.textButtonWidth, layout.textButtonHeight})
                            ->gameObject();
    hud.storageButton->setActive(false);

    // The selected stack's controls and the inventory/craft tabs.
    const float s = layout.smallButtonSize;
    // A row of four cells, each s wide: Min, the chosen amount, the total, Plus. Their centres lie
    // at -1.5s, -0.5s, 0.5s and 1.5s, so with s = 60 they are -90, -30, 30 and 90 and fill the
    // 240-unit panel exactly. The Split button sits one cell above the row, outside the panel's
    // rectangle, but is hidden with it as its child.
    GameObject* split = hiddenPanel("SplitControls", canvas, {-layout.referenceWidth / 4, -300}, {4 * s, s});
    ui::button("Min", split, "-", {-1.5f * s, 0}, {s, s}, &c, "SplitItems", std::string("Min"));
    c.backpack().Split_additionText =
        ui::label("Amount", split, "0", layout.bodyFontSize, {-0.5f * s, 0}, {s, s});
    c.backpack().Split_totalText =
        ui::label("Total", split, "/0", layout.bodyFontSize, {0.5f * s, 0}, {s, s});
    ui::button("Plus", split, "+", {1.5f * s, 0}, {s, s}, &c, "SplitItems", std::string("Plus"));
    ui::button("Split", split, tr("hud.split"), {0, s}, {2 * s, s * 0.8f}, &c, "SplitItems",
               std::string("Split"));
    c.backpack().SplitItem_Button = split;
    // It lies in line with the split controls, centred 3s to the right of their centre. With s =
    // 60 the controls end 120 units right of that centre and this button starts at 150. It is a
    // child of the canvas, not of the split controls, so it has to be shown and hidden separately.
    c.backpack().DropItem_Button =
        ui::button("DropButton", canvas, tr("hud.drop"), {-layout.referenceWidth / 4 + 3 * s, -300}, {s, s},
                   &c, "DropItemFromInventory")
            ->gameObject();
    c.backpack().DropItem_Button->setActive(false);

    // The two tabs together reach one button width to each side of their centre. The smaller of
    // the two values keeps their left end within two thirds of the canvas height from the middle,
    // which is half the width of a 4:3 screen. With a canvas of 1280 by 720 and buttons 200 wide,
    // the choice is between 320 and 480 - 200 = 280; 280 wins and the left end lies at -480.
    GameObject* tabs = hiddenPanel(
        "InventoryCraftTabs", canvas,
        {-std::min(layout.referenceWidth / 4, layout.referenceHeight * 2 / 3 - layout.textButtonWidth),
         layout.panelHeight / 2 + 10},
        {2 * layout.textButtonWidth, layout.textButtonHeight});
    ui::button("InventoryTab", tabs, tr("hud.backpack"), {-layout.textButtonWidth / 2, 0},
               {layout.textButtonWidth, layout.textButtonHeight}, &c, "ActiveInventoryDlg");
    ui::button("CraftTab", tabs, tr("hud.craft"), {layout.textButtonWidth / 2, 0},
               {layout.textButtonWidth, layout.textButtonHeight}, &c, "CraftPanelActive");
    c.backpack().Buttons_ICIPannel = tabs;
}

// One recipe's row of the crafting panel's list: its highlight (first child), the product's
// picture and the recipe's name. A click on it while it is locked still shows its card.
void buildRecipeRow(GameController& c, GameObject* list, const std::string& recipe, Vector2 position,
                    Vector2 size) {
    // The recipe's name serves as the object's name, as the argument of the click and, below, in
    // the picture's path and the text key. A new recipe therefore needs a picture and a text under
    // the same name.
    engine::Button* b = ui::button(recipe, list, "", position, size, &c, "CraftItemDesicion", recipe);
    // Add this before the picture and the text, or it is no longer the first child.
    ui::marker("Highlight", b->gameObject(), kHighlight);
    // The picture is 6 units lower than the row and starts 6 units from its left end. The text
    // gets what is left: in a row of 300 by 46 the icon is 40, textLeft is 52 and the label is 240
    // wide around x = 26. It runs from -94 to 146, inside the row's -150 to 150.
    const float icon = size.y - 6;
    GameObject* picture = ui::rect("Picture", b->gameObject(), {-size.x / 2 + 6 + icon / 2, 0}, {icon, icon});
    engine::Image* image = ui::paint(picture, Color::white());
    image->sprite = engine::Sprite::load("Recipes/" + recipe);
    image->preserveAspect = true;
    // The picture does not catch the pointer, so that a click on it reaches the row's button.
    image->raycastTarget = false;
    const float textLeft = 12 + icon;
    engine::Text* text = ui::label("Text", b->gameObject(), tr("recipe." + recipe), ui::kButtonFontSize,
                                   {textLeft / 2, 0}, {size.x - textLeft - 8, size.y});
    text->color = ui::kDarkText;
    // This calls the same method with the same argument as the button itself, so a locked and an
    // unlocked recipe are selected in the same way.
    b->gameObject()->addComponent<LockedClick>()->onLockedClick.addCall(&c, "CraftItemDesicion", recipe);
    // The rows are built in the order of craftRecipes(), so a button's position here is also its
    // recipe's position there.
    c.craft().CraftItems_Button.emplace_back(b);
}

// The card of the selected recipe: the product's picture, name and a line about it, then one line
// per ingredient (picture, name, held and needed), whose held counts are the controller's
// ItemAvail.
GameObject* buildRecipeCard(GameController& c, const GamePlayLayout& layout, GameObject* dlg,
                            Vector2 position, Vector2 size) {
    // Positions inside the card are measured from its centre, so `left` and `top` turn distances
    // from the top left corner into coordinates. The texts are created without content and get it
    // through the RecipeCard that holds them.
    GameObject* cardObject = ui::rect("RecipeCard", dlg, position, size);
    ui::paint(cardObject, kCard);
    auto* card = cardObject->addComponent<RecipeCard>();
    const float left = -size.x / 2;
    const float top = size.y / 2;
    const float picture = 88;
    GameObject* product = ui::rect("Picture", cardObject, {left + 16 + picture / 2, top - 16 - picture / 2},
                                   {picture, picture});
    card->picture = ui::paint(product, Color::white());
    card->picture->preserveAspect = true;
    card->picture->raycastTarget = false;
    // The title keeps left of the panel's close button, which overlaps the card's top right corner.
    const float textLeft = left + 32 + picture;
    // Stops 8 units short of a strip as wide as the close button. With a card 448 wide and a
    // 60-unit button, titleRight is 224 - 68 = 156 and textLeft is -224 + 120 = -104, which gives
    // a title 260 wide centred on x = 26.
    const float titleRight = size.x / 2 - layout.smallButtonSize - 8;
    card->title = ui::label("Title", cardObject, "", layout.titleFontSize,
                            {(textLeft + titleRight) / 2, top - 16 - 24}, {titleRight - textLeft, 48});
    card->title->alignment = engine::TextAnchor::MiddleLeft;
    // The note may run almost to the card's edge, because it starts 76 units below the card's top.
    // The close button starts 12 units above that top, so one of 60 units reaches 48 below it.
    const float noteRight = size.x / 2 - 12;
    card->note = ui::label("Note", cardObject, "", layout.bodyFontSize,
                           {(textLeft + noteRight) / 2, top - 104}, {noteRight - textLeft, 56});
    card->note->alignment = engine::TextAnchor::MiddleLeft;

    const float rowWidth = size.x - 24;
    const float rowHeight = 48;
    // The card has four ingredient lines whatever the recipe, so one that needed more would have
    // no line for the fifth. The lines are 52 units apart: their centres lie 164, 216, 268 and 320
    // below the card's top.
    for (int i = 0; i < 4; ++i) {
        const float y = top - 164 - static_cast<float>(i) * (rowHeight + 4);
        GameObject* row =
            ui::rect("Ingredient" + std::to_string(i), cardObject, {0, y}, {rowWidth, rowHeight});
        RecipeCard::Line line;
        line.row = row;
        GameObject* icon =
            ui::rect("Picture", row, {-rowWidth / 2 + rowHeight / 2, 0}, {rowHeight - 6, rowHeight - 6});
        line.picture = ui::paint(icon, Color::white());
        line.picture->preserveAspect = true;
        line.picture->raycastTarget = false;
        // The name gets the room between the icon and the last 150 units, which are kept for the
        // counts. The held count fills the first 60 of these and is aligned right; the needed
        // count starts 8 units later and is aligned left, so the two numbers stand side by side
        // however many digits they have.
        const float nameLeft = -rowWidth / 2 + rowHeight + 8;
        const float countsWidth = 150;
        const float nameRight = rowWidth / 2 - countsWidth;
        line.name = ui::label("Name", row, "", layout.bodyFontSize, {(nameLeft + nameRight) / 2, 0},
                              {nameRight - nameLeft, rowHeight});
        line.name->alignment = engine::TextAnchor::MiddleLeft;
        line.have = ui::label("Have", row, "", layout.bodyFontSize, {nameRight + 30, 0}, {60, rowHeight});
        line.have->alignment = engine::TextAnchor::MiddleRight;
        line.need = ui::label("Need", row, "", layout.bodyFontSize, {nameRight + 111, 0}, {86, rowHeight});
        line.need->alignment = engine::TextAnchor::MiddleLeft;
        // The same text object goes into ItemAvail and into the card's line, so what the
        // controller writes shows on the card at once. Entry i of ItemAvail is line i.
        c.craft().ItemAvail.emplace_back(line.have.get());
        card->lines.push_back(line);
    }
    return cardObject;
}

// The crafting panel: its background (child 0), the list of recipes on the left, the card of the
// selected one on the right with the batch control and the craft button (its fill) under it.
void buildCraftPanel(GameController& c, const GamePlayLayout& layout, GameObject* canvas) {
    // The panel is two of these wide. Its left half is therefore centred on -w / 2 and its right
    // half on w / 2, and w itself is the x of its right edge.
    const float w = layout.sidePanelWidth;
    const float h = layout.panelHeight;
    GameObject* dlg = ui::rect("CraftPanel", canvas, {0, 0}, {w * 2, h});
    // Made before the panel's other children to be child 0. The colour is on this child and not on
    // the panel object itself.
    ui::paint(ui::stretched("Background", dlg), kPanel);
    c.craft().CraftDlg = dlg;

    // The backpack and craft tabs lie over the panel's top edge; the list starts under them.
    const float listTop = h / 2 - layout.textButtonHeight / 2 - 4;
    // The list ends 12 units above the panel's lower edge. At the top it starts 14 units below the
    // tabs: in a panel 560 high with tabs 60 high, the tabs end at 280 + 10 - 30 = 260 and the
    // list begins at 280 - 30 - 4 = 246.
    const float listBottom = -h / 2 + 12;
    // The rows have their normal height as long as they fit and are squeezed when they do not.
    // With a list running from 246 to -268 there are 514 units; twelve recipes get 42.8 each, less
    // than the 56 a button of 50 asks for, so 42.8 is used.
    const float pitch =
        std::min(layout.recipeButtonHeight + 6, (listTop - listBottom) / craftRecipes().size());
    const float rowWidth = w - 40;
    GameObject* list = ui::rect("RecipeButtons", dlg, {-w / 2, 0}, {rowWidth, h});
    // Rows are placed by their centres, hence the start at a half. With a pitch of 40 the first
    // centre lies 20 below listTop, the next 60 below it. Each row is 4 units lower than the
    // pitch, which leaves the gap between them.
    float row = 0.5f;
    for (const CraftRecipe& recipe : craftRecipes()) {
        buildRecipeRow(c, list, std::string(recipe.name), {0, listTop - pitch * row}, {rowWidth, pitch - 4});
        row += 1;
    }

    const Vector2 cardSize{w - 32, h - 24};
    c.craft().CraftItemDetail = buildRecipeCard(c, layout, dlg, {w / 2, 0}, cardSize);

    // Counted up from the panel's lower edge: 12 to the card's edge, 16 of margin, then half the
    // button. With a panel 560 high and a button 60 high, the centre is at -280 + 12 + 16 + 30 =
    // -222.
    const float craftY = -h / 2 + 12 + 16 + layout.textButtonHeight / 2;
    engine::Button* craft =
        ui::button("CraftButton", dlg, tr("hud.craft"), {w / 2, craftY},
                   {layout.textButtonWidth + 40, layout.textButtonHeight}, &c, "CraftingItems");
    // The button's own background image doubles as the progress display: as a horizontally filled
    // image it can be drawn in part, and the controller reaches it through Craft_Action_Fill.
    engine::Image* fill = craft->gameObject()->getComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    c.craft().Craft_Action_Fill = fill;

    const float s = layout.smallButtonSize;
    // The batch control sits 8 units above the craft button and has the same four cells as the
    // backpack's split controls. It starts hidden on its own, so showing the crafting panel does
    // not show it.
    GameObject* batch =
        ui::rect("BatchControl", dlg, {w / 2, craftY + layout.textButtonHeight / 2 + 8 + s / 2}, {4 * s, s});
    ui::button("Min", batch, "-", {-1.5f * s, 0}, {s, s}, &c, "MultipleCraftItems", std::string("Min"));
    c.craft().Craft_additionText = ui::label("Amount", batch, "0", layout.bodyFontSize, {-0.5f * s, 0}, {s, s});
    c.craft().Craft_totalText = ui::label("Total", batch, "/0", layout.bodyFontSize, {0.5f * s, 0}, {s, s});
    ui::button("Plus", batch, "+", {1.5f * s, 0}, {s, s}, &c, "MultipleCraftItems", std::string("Plus"));
    batch->setActive(false);
    c.craft()._CraftMultpleButton = batch;

    // Centred half a button in from the corner, so its edges are flush with the panel's top and
    // right edges.
    ui::button("Close", dlg, "X", {w - s / 2, h / 2 - s / 2}, {s, s}, &c, "CraftPanelDisable");
    dlg->setActive(false);
}

// The task panel: its two tabs, the mission texts, the list of entries (the mission, then the
// items with a help card) and the entry detail.
void buildTaskPanel(GameController& c, const GamePlayLayout& layout, GameObject* canvas) {
    // Laid out in halves like the crafting panel: the mission texts and below them the entries on
    // the left, the chosen entry's detail on the right.
    GameObject* dlg = ui::rect("TaskPanel", canvas, {0, 0}, {layout.sidePanelWidth * 2, layout.panelHeight});
    ui::paint(dlg, kPanel);
    c.dialogs().TaskDlg = dlg;
    const float w = layout.sidePanelWidth;
    const float h = layout.panelHeight;

    GameObject* tabs =
        ui::rect("Tabs", dlg, {0, h / 2 - 30}, {2 * layout.textButtonWidth, layout.textButtonHeight});
    for (const char* tab : {"Mission", "DailyTask"}) {
        // The name is turned into a std::string because comparing two `const char*` with == would
        // compare addresses, not letters.
        const float x =
            std::string(tab) == "Mission" ? -layout.textButtonWidth / 2 : layout.textButtonWidth / 2;
        // Neither tab passes an argument, unlike the entries and the close button of this panel.
        // The tabs differ in name, place and caption only.
        engine::Button* b =
            ui::button(tab, tabs, "", {x, 0}, {layout.textButtonWidth, layout.textButtonHeight}, &c,
                       "MissionTaskbutton");
        // In a tab the highlight is added before the text, in an entry below after it. Code that
        // finds these children by position depends on that order.
        ui::marker("Highlight", b->gameObject(), kHighlight);
        ui::label("Text", b->gameObject(),
                  tr(tab == std::string("Mission") ? "task.missionTab" : "task.dailyTab"),
                  layout.bodyFontSize, {0, 0}, {layout.textButtonWidth, layout.textButtonHeight});
    }

    c.dialogs().MissionTextButton =
        ui::label("MissionTitle", dlg, "", layout.titleFontSize, {-w / 2, h / 2 - 90}, {w - 20, 56});
    c.dialogs().MissionTextDescription =
        ui::label("MissionDescription", dlg, "", layout.bodyFontSize, {-w / 2, h / 2 - 180}, {w - 20, 120});

    // Fills the lower left quarter of the panel with a margin of 10 units. The rows inside are 26
    // high and 30 apart, counted from h / 4, the panel's middle line less the margin. In a panel
    // 560 high the eight centres run from 110 down to -100, within the area's 130 either way.
    GameObject* entries = ui::rect("Entries", dlg, {-w / 2, -h / 4}, {w - 20, h / 2 - 20});
    // Each name is the button's name and the argument DetailTaskHandler gets. From the second on
    // it also forms the text key, such as "item.Apple"; the first is the mission, which is no item
    // and has a key of its own.
    const std::vector<std::string> names{"Mission", "Apple", "Coconut", "Fiber",
                                         "Metal",   "Stone", "Wood",    "Rawhide"};
    for (size_t i = 0; i < names.size(); ++i) {
        const float y = h / 4 - 30 * (static_cast<float>(i) + 1);
        engine::Button* b =
            ui::button(names[i], entries, "", {0, y}, {w - 40, 26}, &c, "DetailTaskHandler", names[i]);
        ui::label("Text", b->gameObject(), tr(i == 0 ? std::string("task.missionEntry") : "item." + names[i]),
                  layout.bodyFontSize, {0, 0}, {w - 40, 26});
        ui::marker("Highlight", b->gameObject(), kHighlight);
    }

    GameObject* detail = ui::rect("TaskDetail", dlg, {w / 2, 0}, {w - 20, h - 120});
    c.dialogs().TaskTextButton =
        ui::label("TaskTitle", detail, "", layout.titleFontSize, {0, (h - 120) / 2 - 30}, {w - 40, 40});
    c.dialogs().TaskTextDescription =
        ui::label("TaskDescription", detail, "", layout.bodyFontSize, {0, 0}, {w - 40, h - 220});

    const float s = layout.smallButtonSize;
    ui::button("Close", dlg, "X", {w - s / 2, h / 2 - s / 2}, {s, s}, &c, "TaskDialougFun",
               std::string("Close"));
    dlg->setActive(false);
}

// The notification dialogs, the help card, the task-complete, pause and rating dialogs.
void buildDialogs(GameController& c, const GamePlayLayout& layout, GameObject* canvas) {
    const Vector2 dialog{layout.dialogWidth, layout.dialogHeight};
    const Vector2 wide{layout.dialogWidth - 40, 50};
    const Vector2 textButton{layout.textButtonWidth, layout.textButtonHeight};

    // The notification and the station message are separate panels with separate texts, so showing
    // or hiding one leaves the other as it is.
    GameObject* notification = hiddenPanel("Notification", canvas, {0, 180}, {layout.dialogWidth, 160});
    c.dialogs().NotifcationTitleText =
        ui::label("Title", notification, "", layout.titleFontSize, {0, 40}, wide);
    c.dialogs().NotifcationText = ui::label("Text", notification, "", layout.bodyFontSize, {0, -20}, wide);
    c.dialogs().ItemCraftNotificationdlg = notification;

    GameObject* station = hiddenPanel("StationNotification", canvas, {0, 260}, {layout.dialogWidth, 90});
    c.dialogs().Tanning_Fire_TextDes = ui::label("Text", station, "", layout.bodyFontSize, {0, 0}, wide);
    c.dialogs().Tanning_Fire_Pannel_Noti = station;

    GameObject* help = hiddenPanel("HelpCard", canvas, {0, 0}, dialog);
    c.dialogs().HelpImage =
        ui::paint(ui::rect("Picture", help, {-layout.dialogWidth / 3, 20}, {160, 160}), Color::white());
    c.dialogs().HelpText = ui::label("Text", help, "", layout.bodyFontSize, {layout.dialogWidth / 6, 20},
                                     {layout.dialogWidth / 2, layout.dialogHeight - 120});
    // The click does two things: it calls ButtonSounds on the controller, and hidesOnClick closes
    // the card. Closing therefore needs no method of the controller.
    ui::hidesOnClick(ui::button("Close", help, tr("help.ok"), {0, -layout.dialogHeight / 2 + 40}, textButton,
                                &c, "ButtonSounds"),
                     help);
    c.dialogs().HelpDialoug = help;

    GameObject* done = hiddenPanel("TaskDone", canvas, {0, 0}, dialog);
    // The banner is hidden on its own inside the frame, so opening the dialog does not show it; it
    // has to be switched on separately.
    GameObject* frame = ui::stretched("Frame", done);
    ui::label("FinalBanner", frame, tr("task.allDone"), layout.titleFontSize,
              {0, layout.dialogHeight / 2 - 40}, wide)
        ->gameObject()
        ->setActive(false);
    ui::label("Title", done, tr("task.done"), layout.titleFontSize, {0, 40}, wide);
    ui::button("Continue", done, tr("task.continue"), {0, -layout.dialogHeight / 2 + 50}, textButton, &c,
               "GernericFun", std::string("TaskDone"));
    c.dialogs().TaskDoneDlg = done;

    GameObject* pause = hiddenPanel("PauseDialog", canvas, {0, 0}, {layout.dialogWidth, layout.panelHeight});
    // The rows are placed downwards from the panel's upper edge, at 50, 130, 190, 250 and 310
    // units. The save slots are placed from the lower edge instead, so a change of the panel's
    // height moves the gap between the two groups. A panel that is too low would make them
    // overlap.
    const float top = layout.panelHeight / 2;
    ui::button("Resume", pause, tr("pause.resume"), {-layout.textButtonWidth / 2 - 10, top - 50}, textButton,
               &c, "GernericFun", std::string("Resume"));
    ui::button("MainMenu", pause, tr("pause.mainMenu"), {layout.textButtonWidth / 2 + 10, top - 50},
               textButton, &c, "GernericFun", std::string("MainMenu"));
    c.dialogs().Volumeslider = ui::slider("Volume", pause, {0, top - 130}, {300, 30}, 0, 1, false);
    // Connected once the slider exists with its range, so building it does not call SoundControl.
    c.dialogs().Volumeslider->onValueChanged.addCall(&c, "SoundControl", std::string("Volume"));
    ui::button("MusicOn", pause, tr("pause.musicOn"), {-layout.textButtonWidth / 2 - 10, top - 190},
               textButton, &c, "SoundControl", std::string("On"));
    ui::button("MusicOff", pause, tr("pause.musicOff"), {layout.textButtonWidth / 2 + 10, top - 190},
               textButton, &c, "SoundControl", std::string("Off"));
    c.dialogs().ControlHandler = ui::slider("Control", pause, {0, top - 250}, {120, 30}, 0, 1, true);
    c.dialogs().ControlHandler->onValueChanged.addCall(&c, "OnControlSetting");
    // The language choice, either side of the camera switch.
    const engine::Vector2 choiceSize{150, 40};
    // Leaves 10 units between each language button and the dialog's edge. In a dialog 700 wide,
    // choiceX is 350 - 75 - 10 = 265, so the buttons cover 190 to 340 on both sides and stay clear
    // of the 120-unit switch in the middle.
    const float choiceX = layout.dialogWidth / 2 - choiceSize.x / 2 - 10;
    ui::button("LanguageZh", pause, engine::tr("language.zh"), {-choiceX, top - 250}, choiceSize, &c,
               "SetLanguage", std::string("zh"));
    ui::button("LanguageEn", pause, engine::tr("language.en"), {choiceX, top - 250}, choiceSize, &c,
               "SetLanguage", std::string("en"));
    c.dialogs().dropdwn = ui::dropdown("Quality", pause, {0, top - 310}, {300, 40}, ui::qualityOptions(),
                                       ui::qualityOptionIds());
    c.dialogs().dropdwn->onValueChanged.addCall(&c, "OnGraphicSetting");

    GameObject* saves = ui::rect("SaveSlots", pause, {0, -top + 90}, {layout.dialogWidth - 40, 140});
    // The save buttons call this component and not the controller, and pass the slot's number, 1
    // or 2, as an int.
    auto* saved = saves->addComponent<SavedGame>();
    for (int slot : {1, 2}) {
        const float x = slot == 1 ? -layout.textButtonWidth / 2 - 10 : layout.textButtonWidth / 2 + 10;
        ui::button("Save" + std::to_string(slot), saves, tr("pause.save", {engine::textArg("slot", slot)}),
                   {x, 30}, textButton, saved, "SaveSlotsData", slot);
        engine::Text* date = ui::label("Date" + std::to_string(slot), saves, "", layout.bodyFontSize,
                                       {x, -30}, {layout.textButtonWidth + 40, 30});
        date->bestFit = true;
        (slot == 1 ? c.dialogs().SaveSlot1_Text : c.dialogs().SaveSlot2_Text) = date;
    }
    GameObject* saving =
        ui::label("Saving", saves, tr("pause.saving"), layout.bodyFontSize, {0, -60}, {200, 30})
            ->gameObject();
    saving->setActive(false);
    c.dialogs().SaveGameLoading = saving;
    // SavedGame and the controller's dialogs refer to the same text objects, so whichever of them
    // writes a date or shows the saving line, there is nothing to keep in step. These lines must
    // follow the loop that creates the dates.
    saved->SaveSlot1_Text = c.dialogs().SaveSlot1_Text;
    saved->SaveSlot2_Text = c.dialogs().SaveSlot2_Text;
    saved->SaveGameLoading = saving;
    c.dialogs().PasueDlg = pause;

    GameObject* rate = hiddenPanel("RateUs", canvas, {0, 0}, dialog);
    c.dialogs().RateusFill = ui::gauge("Stars", rate, {0, 40}, {300, 50}, Color{1, 0.8f, 0.1f, 1},
                                       engine::Image::FillMethod::Horizontal);
    c.dialogs().RateusFill->setFillAmount(0);
    // Five see-through buttons lie over the one gauge that draws the stars, each on its fifth of
    // the 300 units. Star 4 is centred on (4 - 3) * 60 = 60 and covers 32 to 88, inside the fifth
    // from 30 to 90. The buttons must come after the gauge to lie on top of it, and the number
    // passed on is the star, counted from 1.
    for (int star = 1; star <= 5; ++star)
        ui::button("Star" + std::to_string(star), rate, "", {(static_cast<float>(star) - 3) * 60, 40},
                   {56, 50}, &c, "RateUsHandler", star)
            ->gameObject()
            ->getComponent<engine::Image>()
            ->color = Color::clear();
    c.dialogs().RateUsDialoug = rate;
}

// The full map, hidden until the full-map button opens it: the island with its marks and a key to
// them. It keeps to the left of the minimap, whose close button closes it.
GameObject* buildFullMap(const GamePlayLayout& layout, GameObject* canvas) {
    const float side = 540, keyWidth = 200, pad = 24;
    // Three paddings across: left of the picture, between picture and key, and right of the key.
    // That makes 540 + 200 + 72 = 812 by 588. The picture then covers x = -382 to 158 and the key
    // 182 to 382.
    const Vector2 size{side + keyWidth + 3 * pad, side + 2 * pad};
    GameObject* panel = ui::rect("FullMap", canvas, {-60, 0}, size);
    ui::paint(panel, kPanel);
    GameObject* picture = ui::rect("Picture", panel, {-size.x / 2 + pad + side / 2, 0}, {side, side});
    ui::paint(picture, kSea)->raycastTarget = false;
    picture->addComponent<MapView>();

    const float keyX = size.x / 2 - pad - keyWidth / 2;
    ui::label("Title", panel, tr("map.title"), layout.titleFontSize, {keyX, side / 2 - 30},
              {keyWidth, layout.titleFontSize * 1.6f});
    // Each pair is the path of a mark's sprite and the key of the text that explains it. The rows
    // follow in this order, 60 units apart.
    const std::array<std::pair<const char*, const char*>, 3> key{
        {{"Hud/Map/Player", "map.you"}, {"Hud/Map/Goal", "map.goal"}, {"Hud/Map/Station", "map.stations"}}};
    const float icon = 36;
    for (size_t i = 0; i < key.size(); ++i) {
        const float y = side / 2 - 110 - static_cast<float>(i) * 60;
        GameObject* row =
            ui::rect(std::string("Key") + std::to_string(i + 1), panel, {keyX, y}, {keyWidth, 50});
        engine::Image* mark = ui::paint(ui::rect("Mark", row, {-keyWidth / 2 + icon / 2, 0}, {icon, icon}),
                                        engine::Color::white());
        mark->sprite = engine::Resources::load<engine::Sprite>(key[i].first);
        mark->preserveAspect = true;
        mark->raycastTarget = false;
        // The label's box is centred 60 units past the icon and is 100 wide, so it starts 10 units
        // after the icon's right edge: from -54 to 46 in a row whose icon ends at -64.
        ui::label("Text", row, tr(key[i].second), layout.bodyFontSize, {-keyWidth / 2 + icon + 60, 0},
                  {100, 46});
    }
    panel->setActive(false);
    return panel;
}

// A touch control named `name`: its hint marker as child 0.
GameObject* control(const std::string& name, GameObject* parent, Vector2 position, float size) {
    // Whatever a caller adds to the returned object comes after the hint: the joystick and the
    // look pad's arrow are second children. The fire control needs its first places for the weapon
    // icons and is therefore built by hand.
    GameObject* object = ui::rect(name, parent, position, {size, size});
    ui::paint(object, Color{1, 1, 1, 0.35f});
    ui::marker("Hint", object, kHint);
    return object;
}

// The touch controls in tutorial order (stage 1: map, map close, look, walk; stage 2: jump, fire,
// backpack, crafting, tasks, auto pick-up), the tool bar, the side bar and the other buttons.
void buildControls(GameController& c, const GamePlayLayout& layout, GameObject* canvas, GamePlayHud& hud) {
    const float b = layout.buttonSize;
    const float s = layout.smallButtonSize;
    const float right = layout.referenceWidth / 2;
    const float topY = layout.referenceHeight / 2;

    // The top right corner belongs to the ad banner (at most about 100 canvas units high on a small
    // phone): the minimap and its buttons keep to that corner below it, the other right-hand
    // buttons to the corners below them.
    const Vector2 topRight{1, 1}, bottomRight{1, 0};
    const float belowBanner = 110;
    const float mapSize = 180;
    GameObject* mapObject = ui::rect("MiniMap", canvas, {0, 0}, {mapSize, mapSize});
    // The offset is that of the centre from the corner, so half the map's size is added to each
    // margin. The map then lies 10 to 190 units from the right edge and 110 to 290 below the top.
    hud_look::pin(mapObject, topRight, {-10 - mapSize / 2, -belowBanner - mapSize / 2});
    ui::paint(mapObject, Color{0.2f, 0.35f, 0.25f, 0.8f});
    auto* minimap = mapObject->addComponent<engine::Minimap>();
    c.hud().MiniMap = mapObject;
    // The island inside the minimap's wooden frame.
    GameObject* island = ui::rect("Picture", mapObject, {0, 0}, {mapSize * 0.84f, mapSize * 0.84f});
    ui::paint(island, kSea)->raycastTarget = false;
    island->addComponent<MapView>()->markSize = 18;
    minimap->fullMapPanel = buildFullMap(layout, canvas);

    const float column = -10 - s / 2;  // the right-hand column of small buttons
    // With s = 60 the first row of buttons is centred 110 + 180 + 10 + 30 = 330 below the top and
    // the second row 70 further down. Columns are also 70 apart, starting 40 from the right edge:
    // crafting, full map and auto pick-up in the first row, backpack and bigger backpack in the
    // second.
    const float underMap = -belowBanner - mapSize - 10 - s / 2;
    GameObject* fullMap = control("Button-FullMap", canvas, {0, 0}, s);
    hud_look::pin(fullMap, topRight, {column - s - 10, underMap});
    fullMap->addComponent<engine::TouchButton>();
    ui::bind(fullMap->addComponent<engine::Button>(), minimap, "OpenFullMap");
    GameObject* mapClose = control("Button-MapClose", canvas, {0, 0}, s);
    // Puts the button into the minimap's upper left corner, with its left and top edges on those
    // of the map.
    hud_look::pin(mapClose, topRight, {-10 - mapSize + s / 2, -belowBanner - s / 2});
    auto* closeButton = mapClose->addComponent<engine::Button>();
    // One click makes two calls on the minimap, the tutorial's step and the closing, bound in this
    // order.
    ui::bind(closeButton, minimap, "TutorialStep");
    ui::bind(closeButton, minimap, "CloseFullMap");

    // The look pad keeps to the right-hand side, clear of the buttons by the edge and the map's.
    const float pad = 320;
    GameObject* look = control("Look-TrackPad", canvas, {0, 0}, pad);
    // The pad is 320 wide and its right edge stays 200 units from the canvas's right edge, so it
    // reaches 520 units in. It hangs on the middle of that edge, 20 units below the centre line.
    hud_look::pin(look, {1, 0.5f}, {-200 - pad / 2, -20});
    hud.look = look->addComponent<engine::TrackPad>();
    ui::marker("Arrow", look, kHint);

    GameObject* walkRegion = control("Joystick-Walk-Region", canvas, {0, 0}, 300);
    // Centred 180 units from the lower left corner in both directions, so the 300-unit region
    // keeps 30 units from both edges. The Joystick component sits on the smaller stick inside, and
    // that is what `hud.walk` refers to.
    hud_look::pin(walkRegion, {0, 0}, {180, 180});
    GameObject* stick = ui::rect("Joystick", walkRegion, {0, 0}, {140, 140});
    ui::paint(stick, Color{1, 1, 1, 0.5f});
    hud.walk = stick->addComponent<engine::Joystick>();

    GameObject* jump = control("Button-Jump", canvas, {0, 0}, b);
    hud_look::pin(jump, bottomRight, {-250, 90});
    jump->addComponent<engine::TouchButton>();

    // The fire control shows the icon of the weapon in hand (children 0 to 4); child 5 is its hint.
    GameObject* fire = ui::rect("Button-Fire", canvas, {0, 0}, {b * 1.3f, b * 1.3f});
    hud_look::pin(fire, bottomRight, {-110, 120});
    ui::paint(fire, Color{1, 1, 1, 0.35f});
    // These five must be added before the hint and in this order, as they are found by position.
    // Bare hands are the only icon shown at the start, and none of them catches the pointer, so a
    // press reaches the fire control under them.
    for (const char* icon : {"IconHands", "IconKnife", "IconBow", "IconAxe", "IconPickAxe"}) {
        GameObject* shown = ui::stretched(icon, fire);
        ui::paint(shown, Color{0.9f, 0.9f, 0.9f, 0.8f})->raycastTarget = false;
        shown->setActive(icon == std::string("IconHands"));
    }
    ui::marker("Hint", fire, kHint);
    hud.fire = fire->addComponent<engine::TouchButton>();

    GameObject* backpack = control("Button-InevDlg", canvas, {0, 0}, s);
    hud_look::pin(backpack, topRight, {column, underMap - s - 10});
    ui::bind(backpack->addComponent<engine::Button>(), &c, "ActiveInventoryDlg");
    GameObject* crafting = control("Button-CraftingDlg", canvas, {0, 0}, s);
    hud_look::pin(crafting, topRight, {column, underMap});
    ui::bind(crafting->addComponent<engine::Button>(), &c, "CraftPanelActive");
    GameObject* tasks = control("Button-MissionAndTask", canvas, {0, 0}, s);
    hud_look::pin(tasks, {0, 1}, {60, -60});
    ui::bind(tasks->addComponent<engine::Button>(), &c, "TaskDialougFun", std::string("Open"));
    GameObject* autoPick = control("AutoButton", canvas, {0, 0}, s);
    hud_look::pin(autoPick, topRight, {column - 2 * (s + 10), underMap});
    ui::bind(autoPick->addComponent<engine::Button>(), &c, "AutoPickItemHandler");
    c.hud().AutoImage = autoPick->getComponent<engine::Image>();

    // The order is the tutorial's order, not the order on the screen. Positions 0 to 3 are the
    // first stage and 4 to 9 the second, so a control put in between shifts all that follow it.
    for (GameObject* g :
         {fullMap, mapClose, look, walkRegion, jump, fire, backpack, crafting, tasks, autoPick})
        c.hud().tutorialButtons.emplace_back(g);

    c.hud().SkipTutorialButton =
        ui::button("SkipTutorial", canvas, tr("hud.skipTutorial"), {0, 0},
                   {layout.textButtonWidth, layout.textButtonHeight * 0.8f}, &c, "skiptutorial")
            ->gameObject();
    hud_look::pin(c.hud().SkipTutorialButton.get(), {0.5f, 1}, {-60, -40});
    c.hud().SkipTutorialButton->setActive(false);
    c.hud().MiniMapArrowTutorial = ui::marker("MiniMapArrow", canvas, kHint);
    c.hud().JumpArrowTutorial = ui::marker("JumpArrow", canvas, kHint);
    c.hud().InvArrowTutorial = ui::marker("InventoryArrow", canvas, kHint);
    c.hud().ConArrowTutorial = ui::marker("ConsumeArrow", canvas, kHint);

    // The tool bar: four slots showing the owned tools, their wear gauges and the toggle.
    GameObject* toolBar = ui::rect("ToolBar", canvas, {0, -topY + s}, {4 * (s + 10), s});
    c.hud().ToolBarPannal = toolBar->addComponent<Animator>();
    // Names the bar's two positions as offsets from where it was built. With s = 60 the bar's
    // centre is 60 units above the canvas's lower edge and its gauges reach up to 102; moved down
    // by 2 * 60 + 30 = 150, all of it lies below the edge.
    BarSlide::attach(*toolBar, *c.hud().ToolBarPannal,
                     {{"ToolUp", {0, 0}}, {"ToolDown", {0, -(2 * s + 30)}}});
    // The four slots are spread evenly about the bar's centre: with s = 60 at -105, -35, 35 and
    // 105. They start hidden and share one handler without an argument.
    for (int i = 0; i < 4; ++i) {
        engine::Button* slot =
            ui::button("ToolSlot" + std::to_string(i + 1), toolBar, "",
                       {(static_cast<float>(i) - 1.5f) * (s + 10), 0}, {s, s}, &c, "SwitchWeapon_ToolBar");
        slot->gameObject()->setActive(false);
        c.hud().ToolBar_Button.emplace_back(slot->gameObject());
    }
    GameObject* gauges = ui::rect("Gauges", toolBar, {0, s / 2 + 8}, {4 * (s + 10), 8});
    // Pointers to the controller's own fields, so that the loop below can fill four differently
    // named members. The order must match `tools`, or a tool's wear would show on another tool's
    // gauge. ToolBar_Sprite is filled in the same order.
    const std::array<engine::Ref<engine::Image>*, 4> gaugeFields{&c.hud().Axe_Fill, &c.hud().PickAxe_Fill,
                                                                 &c.hud().Knife_Fill, &c.hud().Bow_Fill};
    const std::array<const char*, 4> tools{"Axe", "PickAxe", "Knife", "Bow"};
    for (size_t i = 0; i < tools.size(); ++i) {
        *gaugeFields[i] =
            ui::gauge(std::string(tools[i]) + "Gauge", gauges, {(static_cast<float>(i) - 1.5f) * (s + 10), 0},
                      {s, 8}, Color{0.3f, 0.9f, 0.3f, 1}, engine::Image::FillMethod::Horizontal);
        c.hud().ToolBar_Sprite.push_back(engine::Sprite::solid(tools[i], 8, 8, Color{0.7f, 0.6f, 0.4f, 1}));
    }
    // Beside the bar rather than above it, where the hotbar would cover it.
    ui::button("ToolBarToggle", canvas, "▲", {-2 * (s + 10) - s / 2, -topY + s}, {s / 2, s}, &c,
               "ToolBarOpenClose");

    GameObject* sideBar = ui::rect("SideBar", canvas, {0, 0}, {120, 300});
    hud_look::pin(sideBar, {0, 0.5f}, {60, 0});
    c.hud().OpenBar = sideBar->addComponent<Animator>();
    // Closing moves the bar 110 of its 120 units past the left edge. The toggle, whose centre is
    // 130 units from that edge when open, ends up at 20 and can still be reached to open the bar
    // again.
    BarSlide::attach(*sideBar, *c.hud().OpenBar, {{"OpenBar", {0, 0}}, {"CloseBar", {-110, 0}}});
    ui::paint(ui::stretched("Panel", sideBar), kShade);
    GameObject* toggle =
        ui::button("Toggle", sideBar, "", {70, 0}, {s / 2, s}, &c, "BarController")->gameObject();
    ui::paint(ui::rect("Arrow", toggle, {0, 0}, {s / 2, s / 2}), Color::white())->raycastTarget = false;
    const std::array<const char*, 4> rewards{"Health", "Hunger", "Thirst", "Rawhide"};
    // The reward's name makes the button's name and the text key and is the argument of
    // WatchVideoAdded. The buttons stand 70 units apart, at 105, 35, -35 and -105.
    for (size_t i = 0; i < rewards.size(); ++i)
        ui::button("Video" + std::string(rewards[i]), sideBar, tr(std::string("hud.reward.") + rewards[i]),
                   {0, 105 - 70 * static_cast<float>(i)}, {100, 60}, &c, "WatchVideoAdded",
                   std::string(rewards[i]));
    hud_look::pin(
        ui::button("BiggerBackpack", canvas, tr("hud.bagPlus"), {0, 0}, {s, s}, &c, "BagPackIncrease")
            ->gameObject(),
        topRight, {column - s - 10, underMap - s - 10});

    GameObject* pickUp =
        ui::button("PickUpButton", canvas, tr("hud.pickUp"), {right - 330, -100},
                   {layout.textButtonWidth, layout.textButtonHeight}, &c, "PickupItemOnGround")
            ->gameObject();
    pickUp->setActive(false);
    // Both fields refer to the same button, so hiding it through one hides it for the other too.
    c.hud().PickUpButton = pickUp;
    c.hud().Pickup_Button = pickUp;
    hud_look::pin(
        ui::button("PauseButton", canvas, "II", {0, 0}, {s, s}, &c, "GernericFun", std::string("Pause"))
            ->gameObject(),
        {0, 1}, {140, -60});

    c.hud().CharacterImage1 = ui::paint(ui::rect("Portrait", canvas, {0, 0}, {s, s}), Color::white());
    hud_look::pin(c.hud().CharacterImage1->gameObject(), {0, 1}, {230, -60});

    // Short animations of items gained.
    struct Gained {
        const char* name;
        const char* item;  // the icon it shows
        // A pointer to a member of GameHud: each row of the table names the field its animation is
        // stored in, and the loop sets it with `.*`.
        engine::Ref<GameObject> GameHud::*field;
    };
    // The animation's name and its icon are separate because an item can have two animations: wood
    // has one for being gained and one for being picked up, both with the "Wood" icon.
    const std::array<Gained, 10> gained{{
        {"WoodGained", "Wood", &GameHud::Wood_Animated},
        {"CoconutGained", "Coconut", &GameHud::Cocnut_Animated},
        {"MeatGained", "Meat", &GameHud::Meat_Animated},
        {"StoneGained", "Stone", &GameHud::Stone_Animated},
        {"WoodPickedUp", "Wood", &GameHud::Wood_Pickup_Animated},
        {"FiberPickedUp", "Fiber", &GameHud::Fiber_Pickup_Animated},
        {"StonePickedUp", "Stone", &GameHud::Stone_Pickup_Animated},
        {"ApplePickedUp", "Apple", &GameHud::Apple_Pickup_Animated},
        {"CoconutPickedUp", "Coconut", &GameHud::Cocnut_Pickup_Animated},
        {"MetalPickedUp", "Metal", &GameHud::Metal_Pickup_Animated},
    }};
    GameObject* animations = ui::rect("ItemAnimations", canvas, {0, 120}, {s, s});
    for (const Gained& g : gained) {
        GameObject* popup = ui::marker(g.name, animations, Color::white());
        const std::string icon = std::string("Icons/") + g.item;
        // An item without an icon keeps the plain white marker instead of asking for a sprite that
        // does not exist.
        if (engine::Resources::exists(icon))
            popup->getComponent<engine::Image>()->sprite = engine::Sprite::load(icon);
        popup->addComponent<PopUpAnimation>();
        c.hud().*g.field = popup;
    }
}

// The story panel, on a canvas of its own so that it shows over the interface; the intro's fade.
void buildStoryCanvas(GameController& c, const GamePlayLayout& layout, GamePlayHud& hud) {
    // The order 10 puts this canvas above the main one at 0 and below the loading canvas at 100.
    GameObject* canvas = ui::canvas("StoryCanvas", layout, 10);
    GameObject* story =
        ui::rect("StoryPanel", canvas, {0, 0}, {layout.dialogWidth + 200, layout.dialogHeight + 80});
    // Opaque, so that the HUD under it does not show through the story's text.
    ui::paint(story, Color{kPanel.r, kPanel.g, kPanel.b, 1});
    c.dialogs().StoryImage =
        ui::paint(ui::rect("Picture", story, {-layout.dialogWidth / 2 + 40, 20}, {200, 200}), Color::white());
    // A picture from the start; each mission's story then shows its own.
    if (engine::Resources::exists("Loading/1"))
        c.dialogs().StoryImage->sprite = engine::Sprite::load("Loading/1");
    c.hud().CharacterImage = ui::paint(
        ui::rect("Portrait", story, {-layout.dialogWidth / 2 + 40, -120}, {80, 80}), Color::white());
    c.dialogs().StoryPannelText = ui::label("Text", story, "", layout.bodyFontSize, {100, 20},
                                            {layout.dialogWidth - 100, layout.dialogHeight - 80});
    // Set into the panel's lower right corner. The panel is 200 wider and 80 higher than a dialog,
    // so its right edge is at dialogWidth / 2 + 100, and the button ends 16 units before it. Its
    // centre is 40 units above the lower edge.
    engine::Button* next =
        ui::button("Continue", story, "",
                   {layout.dialogWidth / 2 + 100 - layout.textButtonWidth / 2 - 16, -layout.dialogHeight / 2},
                   {layout.textButtonWidth, layout.textButtonHeight}, &c, "GernericFun", std::string("Skip"));
    c.dialogs().TapToContinueText =
        ui::label("Text", next->gameObject(), tr("story.continue"), layout.bodyFontSize, {0, 0},
                  {layout.textButtonWidth, layout.textButtonHeight});
    c.dialogs().StoryPannel = story;
    shadeBehind(story, canvas);

    // There are five entries whether or not the pictures exist, so a portrait's number is always
    // its position in the list. A missing one becomes a plain square whose red grows with the
    // number, from 0.6 for the first to 0.92 for the last, so that they can be told apart.
    for (int portrait = 0; portrait < 5; ++portrait) {
        const std::string path = "Portraits/" + std::to_string(portrait);
        c.hud()._CharacterImages.push_back(
            engine::Resources::exists(path)
                ? engine::Sprite::load(path)
                : engine::Sprite::solid(path, 8, 8,
                                        Color{0.6f + 0.08f * static_cast<float>(portrait), 0.5f, 0.4f, 1}));
    }

    // Added after the story so that it covers the story as well. It is handed out in
    // `hud.introFade`, not stored in the controller.
    GameObject* fade = ui::stretched("IntroFade", canvas);
    ui::paint(fade, Color::black());
    fade->setActive(false);
    hud.introFade = fade;
}

// The fade before a scene change and the loading screen with its picture, hint and bar.
void buildLoadingCanvas(GameController& c, const GamePlayLayout& layout) {
    // With an order of 100 the fade and the loading screen cover both the interface and the story.
    // Within the canvas the loading screen is added after the fade, so it shows over the black.
    GameObject* canvas = ui::canvas("LoadingCanvas", layout, 100);
    GameObject* fade = ui::stretched("Fadebackground", canvas);
    ui::paint(fade, Color::black());
    fade->setActive(false);
    c.dialogs().Fadebackground = fade;

    GameObject* loading = ui::stretched("LoadingImage", canvas);
    c.dialogs().LoadingImage = ui::paint(loading, Color::white());
    // The plate has the hint's centre and is 40 wider and 16 higher, which leaves an even-looking
    // border round the text. It must be added before the hint, or it would cover it.
    ui::paint(ui::rect("HintPlate", loading, {0, -layout.referenceHeight / 2 + 140},
                       {layout.loadingBarWidth + 40, 76}),
              kPanel)
        ->raycastTarget = false;
    c.dialogs().HintTextLoading =
        ui::label("Hint", loading, "", layout.bodyFontSize, {0, -layout.referenceHeight / 2 + 140},
                  {layout.loadingBarWidth, 60});
    c.dialogs().HintTextLoading->color = Color{0.949f, 0.902f, 0.788f, 1};  // cream, readable on the pictures
    GameObject* bar = ui::rect("Bar", loading, {0, -layout.referenceHeight / 2 + 80},
                               {layout.loadingBarWidth, layout.loadingBarHeight});
    ui::paint(bar, kShade);
    c.dialogs().LoadingFill =
        ui::gauge("Fill", bar, {0, 0}, {layout.loadingBarWidth, layout.loadingBarHeight},
                  Color{0.95f, 0.75f, 0.2f, 1}, engine::Image::FillMethod::Horizontal);
    // Starts the bar empty, so that it does not show full when the loading screen first appears.
    c.dialogs().LoadingFill->setFillAmount(0);
    loading->setActive(false);
}

}  // namespace

// Call it once per scene with a controller whose parts exist already: the builders write straight
// into them, and calling it again would add second entries to lists such as tutorialButtons and
// CraftItems_Button.
GamePlayHud buildGamePlayHud(GameController& controller, const GamePlayLayout& layout) {
    GamePlayHud hud;
    GameObject* canvas = ui::canvas("Canvas", layout, 0);
    canvas->setTag("Canvas");
    controller.hud().Canvess = canvas;
    hud.canvas = canvas;
    // The order of these calls is also the order of the objects on the canvas, where later ones
    // lie over earlier ones. The controls are therefore added after the panels and dialogs.
    buildBackpacks(controller, layout, canvas, hud);
    buildCraftPanel(controller, layout, canvas);
    buildTaskPanel(controller, layout, canvas);
    buildDialogs(controller, layout, canvas);
    buildOffers(controller, layout, canvas);
    buildControls(controller, layout, canvas, hud);
    // It gets nothing but the controller, so it has to run after buildControls, which stores the
    // tutorial's buttons and arrows there.
    wireTutorialChain(controller);
    buildStoryCanvas(controller, layout, hud);
    buildLoadingCanvas(controller, layout);
    return hud;
}
