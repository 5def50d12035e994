#include "items/Tooltip.h"

#include "platform/data/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace {

engine::GameObject* child(const engine::GameObject& panel, int index) {
    engine::Transform* at = panel.transform().getChild(index);
    return at ? at->gameObject() : nullptr;
}

void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

Tooltip::Tooltip() {
    registerOperation("activateTooltip", [this](const engine::OpArg&) { activateTooltip(); });
    registerOperation("deactivateTooltip", [this](const engine::OpArg&) { deactivateTooltip(); });
}

void Tooltip::activateTooltip() {
    if (!item) return;
    show(tooltipTextName.get(), true);
    show(tooltipImageIcon.get(), true);
    show(tooltipTextDesc.get(), true);
    show(child(*gameObject(), 0), true);
    if (engine::GameObject* icon = child(*gameObject(), 1))
        if (auto* image = icon->getComponent<engine::Image>())
            image->sprite = engine::Resources::exists(item->itemIcon.path)
                                ? engine::Sprite::load(item->itemIcon.path)
                                : nullptr;
    if (engine::GameObject* name = child(*gameObject(), 2))
        if (auto* text = name->getComponent<engine::Text>()) text->text = item->itemName;
    if (engine::GameObject* desc = child(*gameObject(), 3))
        if (auto* text = desc->getComponent<engine::Text>()) text->text = item->itemDesc;
}

void Tooltip::deactivateTooltip() {
    show(tooltipTextName.get(), false);
    show(tooltipImageIcon.get(), false);
    show(tooltipTextDesc.get(), false);
    show(child(*gameObject(), 0), false);
}
