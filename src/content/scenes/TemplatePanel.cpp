/*
 * Makes inventory panels from one shared prefab. makeTemplatePanel places a copy on the canvas,
 * lets setUp turn it into another kind, then sizes its slot grid. Whether setUp was given also
 * decides if the kind's defaults are applied and the frame is refitted by fitToGrid.
 */
#include "content/scenes/TemplatePanel.h"

#include <algorithm>
#include <memory>

#include "items/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/data/Resources.h"
#include "platform/ui/RectTransform.h"

namespace {

// The frame of a panel of its own kind, fitted around its grid.
void fitToGrid(engine::GameObject& panel, Inventory& inventory) {
    // Slot size and padding are brought up to date first, because the sums below read them.
    inventory.updateSlotSize();
    inventory.updatePadding();
    const float side = static_cast<float>(inventory.slotSize);
    const int width = inventory.width, height = inventory.height;
    // Slots, the gaps between them and the two side paddings: 5 slots of 50 with gaps of 5 and
    // sides of 10 make 250 + 20 + 20 = 290.
    const float w =
        static_cast<float>(width) * side + static_cast<float>((width - 1) * inventory.paddingBetweenX +
                                                              inventory.paddingLeft + inventory.paddingRight);
    const float h = static_cast<float>(height) * side +
                    static_cast<float>((height - 1) * inventory.paddingBetweenY + inventory.paddingTop +
                                       inventory.paddingBottom);
    // A narrow grid, such as a single column, still gets a frame 160 wide.
    engine::RectTransform::of(panel).setSizeDelta({std::max(w, 160.0f), h});
}

}  // namespace

engine::GameObject* makeTemplatePanel(engine::GameObject& canvas, const TemplatePanel& wanted,
                                      const std::function<void(engine::GameObject&)>& setUp) {
    auto prefab = engine::Resources::load<engine::Prefab>("Prefabs/Panel - Inventory");
    if (!prefab) {
        engine::Log::error("game scene: the inventory panel template is missing; no \"" + wanted.name + "\"");
        return nullptr;
    }
    engine::GameObject* panel = engine::instantiate(*prefab, &canvas.transform());
    panel->setName(wanted.name);
    panel->setTag(wanted.tag);
    engine::RectTransform::of(*panel).setAnchoredPosition(wanted.at);
    const bool ownKind = static_cast<bool>(setUp);
    // This runs before the inventory is looked up and given its defaults, so components that setUp
    // adds are already there by then.
    if (ownKind) setUp(*panel);
    auto* inventory = panel->getComponent<Inventory>();
    // A panel without an Inventory is still returned, named, tagged and placed but with no grid
    // made.
    if (!inventory) return panel;
    if (ownKind) inventory->setDefaultSettings();
    inventory->mainInventory = wanted.tag == "MainInventory";
    // The wanted size is written after the defaults, so they cannot replace it, and before the
    // slot calls that follow.
    inventory->width = wanted.width;
    inventory->height = wanted.height;
    inventory->updateSlotAmount();
    inventory->adjustInventorySize();
    if (ownKind) fitToGrid(*panel, *inventory);
    return panel;
}
