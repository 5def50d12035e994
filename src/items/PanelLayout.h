#pragma once
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// The fixed children of the item panels and their parts, named once. The inventory templates build
// them in this order; code finds them through these accessors, never by child number.
namespace panel_layout {

// An inventory panel's children.
enum class PanelChild : int {
    Frame = 0,          // its child 0 holds the background image
    SlotContainer = 1,  // the grid of slots
    Title = 2,
    ConsumeArea = 3,  // the selected item's "Use" area
    DeleteArea = 4,   // the selected item's "Delete" area
};

// A craft grid keeps the frame, slot container and title; the result slot (tagged "ResultSlot")
// takes the place of the action areas, followed by its two paging arrows.
inline constexpr int kCraftResultSlot = 3;

// An item view's children.
enum class ItemViewChild : int {
    Icon = 0,
    Amount = 1,  // the amount text
    Cover = 2,   // the slot-sized cover
};

// Returns child `index` of `parent`, or nullptr when either is missing.
inline engine::GameObject* childAt(const engine::GameObject* parent, int index) {
    engine::Transform* child = parent ? parent->transform().getChild(index) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// Each returns the named part of `panel`, or nullptr when the panel lacks it.
inline engine::GameObject* child(const engine::GameObject* panel, PanelChild which) {
    return childAt(panel, static_cast<int>(which));
}
inline engine::GameObject* frame(const engine::GameObject* panel) {
    return child(panel, PanelChild::Frame);
}
inline engine::GameObject* background(const engine::GameObject* panel) {
    return childAt(frame(panel), 0);
}
inline engine::GameObject* slotContainer(const engine::GameObject* panel) {
    return child(panel, PanelChild::SlotContainer);
}
inline engine::GameObject* title(const engine::GameObject* panel) {
    return child(panel, PanelChild::Title);
}
inline engine::GameObject* consumeArea(const engine::GameObject* panel) {
    return child(panel, PanelChild::ConsumeArea);
}
inline engine::GameObject* deleteArea(const engine::GameObject* panel) {
    return child(panel, PanelChild::DeleteArea);
}
// The selected item's two action areas (consume, delete); either may be nullptr.
inline std::array<engine::GameObject*, 2> itemActionAreas(const engine::GameObject* panel) {
    return {consumeArea(panel), deleteArea(panel)};
}

// The result slot of the craft grid `panel`, or nullptr.
inline engine::GameObject* craftResultSlot(const engine::GameObject* panel) {
    return childAt(panel, kCraftResultSlot);
}

// Each returns the named part of the item view `view`, or nullptr.
inline engine::GameObject* part(const engine::GameObject* view, ItemViewChild which) {
    return childAt(view, static_cast<int>(which));
}
inline engine::GameObject* icon(const engine::GameObject* view) {
    return part(view, ItemViewChild::Icon);
}
inline engine::GameObject* amount(const engine::GameObject* view) {
    return part(view, ItemViewChild::Amount);
}
inline engine::GameObject* cover(const engine::GameObject* view) {
    return part(view, ItemViewChild::Cover);
}

// The tooltip panel's children.
enum class TooltipChild : int {
    Background = 0,
    Icon = 1,
    Name = 2,  // the item name's text
    Description = 3,
};

// Each returns the named part of the tooltip panel `tooltip`, or nullptr.
inline engine::GameObject* part(const engine::GameObject* tooltip, TooltipChild which) {
    return childAt(tooltip, static_cast<int>(which));
}
inline engine::GameObject* tooltipBackground(const engine::GameObject* tooltip) {
    return part(tooltip, TooltipChild::Background);
}
inline engine::GameObject* tooltipIcon(const engine::GameObject* tooltip) {
    return part(tooltip, TooltipChild::Icon);
}
inline engine::GameObject* tooltipName(const engine::GameObject* tooltip) {
    return part(tooltip, TooltipChild::Name);
}
inline engine::GameObject* tooltipDescription(const engine::GameObject* tooltip) {
    return part(tooltip, TooltipChild::Description);
}

// The object a slot holds (an item view while it is occupied), or nullptr.
inline engine::GameObject* slotContent(const engine::GameObject* slot) {
    return childAt(slot, 0);
}

}  // namespace panel_layout
