#pragma once
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class Inventory;
struct Material;
struct Texture;
namespace engine {
class CameraRig;
class Vitals;
class Weapon;
class WeaponManager;
}  // namespace engine

// The player of the game scene and what it carries: its object and character models, its main
// inventory, vitals and weapons, the camera rig that follows it and the point it drops items at.
// The scene sets the objects; start-up finds the components. Provided as a part of the scene.
struct PlayerParts {
    engine::Ref<engine::GameObject> PlayerObj;
    std::vector<engine::Ref<engine::GameObject>> PlayerModels;
    std::vector<std::shared_ptr<Material>> PlayerModels_Material;
    std::vector<std::shared_ptr<Texture>> PlayerModels_Texture;
    engine::Ref<engine::WeaponManager> weaponManager;
    std::vector<engine::Ref<engine::Weapon>> weaponList;  // every weapon under weaponManager
    engine::Ref<engine::CameraRig> ChangeMode;
    engine::Ref<Inventory> _inventory;         // the player's main inventory
    engine::Ref<engine::Vitals> playerVitals;  // the player's vitals
    engine::Ref<engine::GameObject> DropItemTransform;
};
