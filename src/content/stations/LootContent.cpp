#include <memory>

#include "content/scenes/UiKit.h"
#include "content/stations/StationContent.h"
#include "content/stations/WorldCanvas.h"
#include "items/StorageInventory.h"
#include "platform/core/Prefab.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Language.h"
#include "stations/RandomChestLootSystem.h"
#include "stations/RandomLootSystem.h"

namespace ui = ui_kit;

using engine::GameObject;

namespace stations_content {

namespace {

constexpr engine::Vector3 kChestSize{1, 0.8f, 0.6f};

// A loot chest: a storage box that falls onto the ground, keeps the loot it is filled with and
// shows its own open button on the screen over it while the player is within reach.
engine::Prefab lootChestTemplate() {
    return {"LootChest", [](GameObject& root) {
                engine::addBoxCollider(&root, kChestSize)->center = {0, kChestSize.y / 2, 0};
                auto* body = root.addComponent<engine::Rigidbody>();
                body->mass = 20;
                body->drag = 1;
                auto* storage = root.addComponent<StorageInventory>();
                storage->lootChest = true;
                storage->distanceToOpenStorage = 3;
                // On the screen over the chest, one size at any distance and always facing the player.
                GameObject* open = screenCanvasOn("OpenButton", root);
                engine::Button* button = ui::button("Open", open, engine::tr("loot.open"), {0, 0}, {120, 44},
                                                    storage, "openstorage");
                keepOver(*button->gameObject(), root, 1.4f);
                open->setActive(false);
                storage->StorageButton = open;
            }};
}

}  // namespace

std::shared_ptr<const engine::HeightField> shoreTerrain() {
    // The shore under the missions is level: 200 by 160 units around (60, 30), at height 0.
    auto field = std::make_shared<engine::HeightField>();
    // Columns and rows count points, not cells: 21 points 10 apart span 200 units, from x -40 to
    // 160, and 17 span 160, from z -50 to 110.
    field->columns = 21;
    field->rows = 17;
    field->cellSize = 10;
    field->origin = {-40, 0, -50};
    field->heights.assign(static_cast<size_t>(field->columns * field->rows), 0.0f);
    return field;
}

void placeScatterers(GameObject& environment, std::shared_ptr<const engine::HeightField> terrain) {
    // Only x and z are taken from the field, so the scatterers stay at height 0; without a terrain
    // they stand at the world's origin.
    const engine::Vector3 origin =
        terrain ? engine::Vector3{terrain->origin.x, 0, terrain->origin.z} : engine::Vector3::zero();
    GameObject* loot = GameObject::create("Loot", &environment.transform());
    loot->transform().setPosition(origin);
    // Copied here because the chest scatterer below takes the pointer over by move.
    loot->addComponent<RandomLootSystem>()->terrain = terrain;

    GameObject* chests = GameObject::create("Chests", &environment.transform());
    chests->transform().setPosition(origin);
    auto* scatter = chests->addComponent<RandomChestLootSystem>();
    scatter->terrain = std::move(terrain);
    scatter->storageBox = engine::Resources::load<engine::Prefab>("Prefabs/LootChest");
}

void registerStationTemplates() {
    engine::Resources::registerLoader<engine::Prefab>(
        "Prefabs/LootChest", [] { return std::make_shared<engine::Prefab>(lootChestTemplate()); });
}

}  // namespace stations_content
