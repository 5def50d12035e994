/*
 * Makes a canvas with a scaler and puts the panel template inside it, loading the panel by path
 * while the canvas is built; if none loads, the canvas stays empty.
 */
#include "content/InventoryTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/ui/Canvas.h"

// A screen-space canvas holding one inventory panel.
engine::Prefab canvasWithPanelTemplate() {
    return {"Canvas - Inventory", [](engine::GameObject& root) {
                root.addComponent<engine::Canvas>();
                root.addComponent<engine::CanvasScaler>();
                if (auto panel = engine::Resources::load<engine::Prefab>("Prefabs/Panel - Inventory"))
                    engine::instantiate(*panel, &root.transform());
            }};
}
