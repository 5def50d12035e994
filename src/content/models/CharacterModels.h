#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/models/OutfitLook.h"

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

// Puts the player's arms in front of `camera` for the first-person view, posed like the body
// (the swing of a tool, its taking out) and dressed like the first of `outfits` whose model is
// active. Returns the arms' object.
engine::GameObject* dressFirstPersonArms(engine::GameObject& camera, const CharacterRig& rig,
                                         std::vector<OutfitLook::Source> outfits);

// Dresses the game scene's character models (the controller's PlayerModels, by their names) on
// its player, each with its material of PlayerModels_Material, and the first-person arms on its
// camera (shown while the camera is at the player's eyes).
void dressPlayers(GameController& controller);

}  // namespace character_models
