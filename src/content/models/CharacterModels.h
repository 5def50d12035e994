#pragma once
#include <memory>
#include <string>

class GameController;
struct Material;

namespace engine {
class GameObject;
class PlayerMovement;
class Vitals;
class WeaponManager;
}  // namespace engine

// The two player characters, "Eric" and "Sophia", as low-poly figures of rigid parts (legs at the
// hips, arms at the shoulders, a head, the tool in the right hand) that the character animation
// poses. Their parts are meshes loaded through Resources ("Models/Characters/Eric/Torso", ...);
// their clothes wear the texture of the game's material for the model.
namespace character_models {

// What a character model is tied to: the player it belongs to and the game's material of its
// clothes (whose texture the outfits switch).
struct CharacterRig {
    engine::PlayerMovement* movement = nullptr;
    engine::WeaponManager* weapons = nullptr;
    engine::Vitals* vitals = nullptr;
    std::shared_ptr<Material> clothes;
};

// Builds the figure `name` ("Eric", "Sophia"; another name is built as Eric) under `model`,
// reusing the "Head", "LeftArm" and "RightArm" bones it may already have (an aiming rig turns
// those), and gives it its Animator, animation, pose and outfit look.
void dress(engine::GameObject& model, const std::string& name, const CharacterRig& rig);

// Dresses the game scene's character models (the controller's PlayerModels, by their names) on
// its player, each with its material of PlayerModels_Material.
void dressPlayers(GameController& controller);

}  // namespace character_models
