/*
 * Builds the grid object that lays an inventory panel's slots out in rows of 50 by 50 cells,
 * filled from the upper left.
 */
#include "content/InventoryTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

// The slot container (a panel's child 1): a grid centred in the panel whose height follows its slots.
engine::Prefab slotContainerTemplate() {
    return {"Slots - Inventory", [](engine::GameObject& container) {
                auto& rect = engine::RectTransform::of(container);
                rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect.setPivot({0.5f, 0.5f});
                // Both anchors are one point, so the size delta is the size itself. With a centred
                // pivot, the height set by the fitter grows equally up and down.
                rect.setSizeDelta({0, 0});
                auto* grid = container.addComponent<engine::GridLayoutGroup>();
                grid->cellSize = {50, 50};
                grid->startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
                grid->startAxis = engine::GridLayoutGroup::StartAxis::Horizontal;
                grid->childAlignment = engine::TextAnchor::UpperLeft;
                auto* fitter = container.addComponent<engine::ContentSizeFitter>();
                fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
            }};
}
