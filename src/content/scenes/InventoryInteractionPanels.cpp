#include "content/scenes/InventoryInteractionPanels.h"

#include "content/scenes/ModalShade.h"

#include <array>
#include <memory>
#include <string>

#include "content/scenes/TemplatePanel.h"
#include "content/scenes/UiKit.h"
#include "gameplay/GameController.h"
#include "interaction/CloseInventory.h"
#include "interaction/CraftResultSlot.h"
#include "interaction/DesignForInventory.h"
#include "interaction/DragInventory.h"
#include "interaction/HotbarAction.h"
#include "interaction/ItemViews.h"
#include "interaction/ResultPaging.h"
#include "interaction/WornItems.h"
#include "items/BlueprintDatabase.h"
#include "items/CraftGrid.h"
#include "items/EquipmentSystem.h"
#include "items/Hotbar.h"
#include "items/Inventory.h"
#include "items/KeyBindings.h"
#include "items/PanelLayout.h"
#include "items/PlayerInventory.h"
#include "items/Tooltip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/data/Resources.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Language.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stations/WorkingStation.h"

namespace ui = ui_kit;

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Each slot gets a digit key counted up from '1', so this must not go above 9.
constexpr int kHotbarSlots = 6;
// Height of the header strip and side of the square close button, so the two fit together in a
// panel's top edge.
constexpr float kHeader = 30;

// Names the panel `title` and shows the table's text of `titleId` (nothing for an empty id) in its header.
void retitle(GameObject* panel, const std::string& title, const std::string& titleId) {
    if (engine::GameObject* child = panel_layout::title(panel))
        if (auto* text = child->getComponent<engine::Text>())
            engine::texts::show(*text, titleId.empty() ? engine::Caption() : engine::tr(titleId));
    if (auto* inventory = panel->getComponent<Inventory>()) inventory->inventoryTitle = title;
}

// The header strip that drags the panel, and the close control at its right end.
void addPanelControls(GameObject* panel, bool closable) {
    if (!panel) return;
    panel->addComponent<DesignForInventory>();
    if (GameObject* title = panel_layout::title(panel))
        if (auto* text = title->getComponent<engine::Text>()) text->color = {0.95f, 0.9f, 0.8f, 1};
    GameObject* header = ui::rect("Header", panel, {0, -kHeader / 2}, {0, kHeader}, {0.5f, 1});
    auto& headerRect = engine::RectTransform::of(*header);
    headerRect.setAnchors({0, 1}, {1, 1});
    headerRect.setSizeDelta({-kHeader, kHeader});
    headerRect.setAnchoredPosition({-kHeader / 2, -kHeader / 2});
    ui::paint(header, Color{1, 1, 1, 0.04f});
    header->addComponent<DragInventory>();
    if (!closable) return;
    GameObject* close = ui::rect("Close", panel, {-kHeader / 2, -kHeader / 2}, {kHeader, kHeader}, {1, 1});
    ui::paint(close, Color{0.557f, 0.106f, 0.106f, 1});
    ui::label("Text", close, "X", 22, {0, 0}, {kHeader, kHeader})->raycastTarget = false;
    close->addComponent<CloseInventory>();
}

GameObject* buildHotbar(GameObject* canvas, const GamePlayLayout& layout) {
    GameObject* panel = makeTemplatePanel(
        *canvas, {"Panel - Hotbar", "Hotbar", {0, -layout.referenceHeight / 2 + 150}, kHotbarSlots, 1},
        [](GameObject& p) {
            auto* hotbar = p.addComponent<Hotbar>();
            for (int i = 0; i < kHotbarSlots; ++i) hotbar->keyCodesForSlots[static_cast<size_t>(i)] = '1' + i;
            hotbar->slotsInTotal = kHotbarSlots;
        });
    if (panel) retitle(panel, "", "");
    return panel;
}

GameObject* buildEquipment(GameObject* canvas) {
    static constexpr std::array<ItemType, 3> kSlots{ItemType::Backpack, ItemType::Weapon, ItemType::Chest};
    GameObject* panel = makeTemplatePanel(*canvas, {"Panel - Equipment", "EquipmentSystem", {0, 200}, 3, 1},
                                          [](GameObject& p) {
                                              auto* equipment = p.addComponent<EquipmentSystem>();
                                              for (size_t i = 0; i < kSlots.size(); ++i)
                                                  equipment->itemTypeOfSlots[i] = kSlots[i];
                                              equipment->slotsInTotal = static_cast<int>(kSlots.size());
                                          });
    if (panel) retitle(panel, "Equipment", "panel.equipment");
    return panel;
}

// The craft grid: the result slot (tagged "ResultSlot", panel_layout::craftResultSlot) in place of
// the action areas, then the two arrows beside it.
GameObject* buildCraftGrid(GameObject* canvas, const GamePlayLayout& layout) {
    GameObject* panel = makeTemplatePanel(
        *canvas, {"Panel - Craft", "CraftSystem", {layout.referenceWidth / 4, 0}, 3, 3}, [](GameObject& p) {
            p.addComponent<CraftGrid>()->blueprintDatabase =
                engine::Resources::load<BlueprintDatabase>("BlueprintDatabase");
        });
    if (!panel) return nullptr;
    retitle(panel, "Craft", "panel.craft");
    while (GameObject* area = panel_layout::craftResultSlot(panel)) GameObject::destroyImmediate(area);
    const float side = 55;
    GameObject* result = ui::rect("ResultSlot", panel, {0, 45}, {side, side}, {0.5f, 0});
    result->setTag("ResultSlot");
    ui::paint(result, Color{0.45f, 0.38f, 0.2f, 0.95f});
    result->addComponent<CraftResultSlot>();
    GameObject* left = ui::rect("Left", panel, {-side, 45}, {30, side}, {0.5f, 0});
    ui::paint(left, Color{0.3f, 0.3f, 0.3f, 0.9f});
    ui::label("Text", left, "<", 18, {0, 0}, {30, side})->raycastTarget = false;
    left->addComponent<LeftClick>();
    GameObject* right = ui::rect("Right", panel, {side, 45}, {30, side}, {0.5f, 0});
    ui::paint(right, Color{0.3f, 0.3f, 0.3f, 0.9f});
    ui::label("Text", right, ">", 18, {0, 0}, {30, side})->raycastTarget = false;
    right->addComponent<RightClick>();
    return panel;
}

// The tooltip: an active panel whose parts show over the item under the pointer; it never takes
// the pointer itself.
GameObject* buildTooltip(GameObject* canvas) {
    GameObject* panel = ui::rect("Tooltip", canvas, {0, 0}, {320, 140});
    panel->setTag("Tooltip");
    auto& rect = engine::RectTransform::of(*panel);
    rect.setPivot({0, 1});
    GameObject* background = ui::stretched("Background", panel);
    ui::paint(background, Color{0.08f, 0.07f, 0.06f, 0.92f})->raycastTarget = false;
    GameObject* icon = ui::rect("Icon", panel, {-118, 20}, {64, 64});
    ui::paint(icon, Color::white())->raycastTarget = false;
    engine::Text* name = ui::label("Name", panel, "", 22, {40, 44}, {220, 34});
    name->raycastTarget = false;
    engine::Text* desc = ui::label("Description", panel, "", 21, {40, -16}, {220, 84});
    desc->raycastTarget = false;
    auto* tooltip = panel->addComponent<Tooltip>();
    tooltip->tooltipHeight = 140;
    tooltip->tooltipImageIcon = icon;
    tooltip->tooltipTextName = name->gameObject();
    tooltip->tooltipTextDesc = desc->gameObject();
    tooltip->deactivateTooltip();
    return panel;
}

}  // namespace

void buildInventoryInteraction(GameController& controller, const GamePlayLayout& layout,
                               const GamePlayHud& hud, GameObject* player) {
    GameObject* canvas = hud.canvas;
    if (!canvas) return;
    if (GameObject* storage = hud.storagePanel) {
        storage->setName("Panel - Storage");
        addPanelControls(storage, false);
        // Shown for the first frame, in which its grid starts and hides it, so that the first
        // opening of the box keeps it shown.
        storage->setActive(true);
    }
    for (const auto& backpack : controller.backpack().Inventories) addPanelControls(backpack.get(), true);
    Hotbar::fire = useHotbarView;
    Inventory::onViewRemoved = [](GameObject& view) { itemviews::destroyTwin(&view); };
    GameObject* hotbar = buildHotbar(canvas, layout);
    GameObject* equipment = buildEquipment(canvas);
    addPanelControls(equipment, true);
    // Put back on when the scene starts, on an object of its own: the panel itself starts hidden.
    if (equipment)
        GameObject::create("WornItems")->addComponent<WornItems>()->equipment =
            equipment->getComponent<Inventory>();
    GameObject* craft = buildCraftGrid(canvas, layout);
    addPanelControls(craft, true);
    if (auto* binding = player ? player->getComponent<PlayerInventory>() : nullptr) {
        binding->characterSystem = equipment;
        // The I key (and the pad's Y) opens the backpack by its HUD button, so that the tutorial's
        // backpack step and the panel tabs follow; without the button shown the backpack opens itself.
        engine::Ref<GameObject> backpackButton;
        if (engine::Transform* t = canvas->transform().find("Button-InevDlg")) backpackButton = t->gameObject();
        binding->openMainInventory = [backpackButton, binding = engine::Ref<PlayerInventory>(binding)] {
            engine::EventSystem* events = engine::EventSystem::current();
            GameObject* button = backpackButton.get();
            if (events && button && button->activeInHierarchy()) {
                events->click(button);
            } else if (PlayerInventory* p = binding.get()) {
                if (Inventory* grid = p->mainInventory.get()) grid->openInventory();
            }
        };
    }
    // The craft grid opens at the built campfire only.
    if (GameObject* campfire = controller.world().Campfire.get()) {
        auto* station = campfire->addComponent<WorkingStation>();
        station->craftSystem = craft;
        if (auto keys = engine::Resources::load<KeyBindings>("InputManager"))
            station->openInventory = keys->CraftSystemKeyCode;
    }

    // Bottom to top: the touch controls and the hotbar, the inventory panels and their controls,
    // the crafting and task panels, the dialogs (each over a shade that keeps the controls behind
    // it from taking a press), the notices, the tooltip, and the dragged item above everything.
    auto toTop = [](GameObject* object) {
        if (object) object->transform().setAsLastSibling();
    };
    // The buttons that show in the middle of the screen near a box or a station, over the look pad.
    toTop(hud.storageButton);
    if (engine::Transform* stationButtons = canvas->transform().find("StationButtons"))
        toTop(stationButtons->gameObject());
    // The hotbar is part of the HUD: every panel draws over it.
    toTop(hotbar);
    // The full map over the HUD it lies on, under the panels that open over everything.
    if (engine::Transform* fullMap = canvas->transform().find("FullMap")) toTop(fullMap->gameObject());
    for (const auto& backpack : controller.backpack().Inventories) toTop(backpack.get());
    for (GameObject* panel :
         {hud.storagePanel, equipment, craft, controller.backpack().SplitItem_Button.get(),
          controller.backpack().DropItem_Button.get(), controller.craft().CraftDlg.get(),
          controller.dialogs().TaskDlg.get()})
        toTop(panel);
    if (engine::Transform* tabs = canvas->transform().find("InventoryCraftTabs")) toTop(tabs->gameObject());
    GameObject* failed = nullptr;
    if (engine::Transform* t = canvas->transform().find("FailedDialog")) failed = t->gameObject();
    for (GameObject* dialog :
         {controller.dialogs().HelpDialoug.get(), controller.dialogs().TaskDoneDlg.get(),
          controller.dialogs().PasueDlg.get(), controller.dialogs().RateUsDialoug.get(), failed}) {
        if (!dialog) continue;
        toTop(dialog);
        shadeBehind(dialog, canvas);
    }
    // A notice only tells: the pointer passes through it to whatever it lies over.
    for (GameObject* notice : {controller.dialogs().ItemCraftNotificationdlg.get(),
                               controller.dialogs().Tanning_Fire_Pannel_Noti.get()}) {
        if (!notice) continue;
        toTop(notice);
        for (engine::Graphic* g : notice->getComponentsInChildren<engine::Graphic>(true))
            g->raycastTarget = false;
    }
    buildTooltip(canvas);
    if (auto prefab = engine::Resources::load<engine::Prefab>("Prefabs/DraggingItem"))
        engine::instantiate(*prefab, &canvas->transform());
}
