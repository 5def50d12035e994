/*
 * Fills the tooltip's parts from the current item and shows them, or hides them again. The name,
 * icon and description objects are switched through the component's own references, while the
 * background and the components to fill are looked up through panel_layout. The item has to be set
 * before activateTooltip() is called.
 */
#include "items/Tooltip.h"

#include "items/PanelLayout.h"
#include "platform/data/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Language.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace {

// A null part is skipped, so one missing reference does not keep the others from switching.
void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

const engine::ClassOperations<Tooltip>& Tooltip::classOperations() {
    using Ops = engine::ClassOperations<Tooltip>;
    static const Ops ops{
        Ops::op("activateTooltip", &Tooltip::activateTooltip),
        Ops::op("deactivateTooltip", &Tooltip::deactivateTooltip),
    };
    return ops;
}

Tooltip::Tooltip() {
    bindOperations(classOperations());
}

void Tooltip::activateTooltip() {
    if (!item) return;
    show(tooltipTextName.get(), true);
    show(tooltipImageIcon.get(), true);
    show(tooltipTextDesc.get(), true);
    show(panel_layout::tooltipBackground(gameObject()), true);
    // An icon path without a resource sets a null sprite, so the previous item's icon does not
    // stay on show.
    if (engine::GameObject* icon = panel_layout::tooltipIcon(gameObject()))
        if (auto* image = icon->getComponent<engine::Image>())
            image->sprite = engine::Resources::exists(item->itemIcon.path)
                                ? engine::Sprite::load(item->itemIcon.path)
                                : nullptr;
    // An itemName of "Sword" looks up "item.Sword" here and "item.Sword.desc" for the description.
    if (engine::GameObject* name = panel_layout::tooltipName(gameObject()))
        if (auto* text = name->getComponent<engine::Text>())
            engine::texts::show(*text, engine::tr("item." + item->itemName));
    if (engine::GameObject* desc = panel_layout::tooltipDescription(gameObject()))
        if (auto* text = desc->getComponent<engine::Text>()) engine::texts::show(*text, engine::tr("item." + item->itemName + ".desc"));
}

void Tooltip::deactivateTooltip() {
    show(tooltipTextName.get(), false);
    show(tooltipImageIcon.get(), false);
    show(tooltipTextDesc.get(), false);
    show(panel_layout::tooltipBackground(gameObject()), false);
}
