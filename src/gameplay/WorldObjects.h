#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

// The game scene's objects in the world that the game refers to: the environment, the structures
// the player builds, the mission set-ups and the bird ambience. Set by the scene; provided as a
// part of the scene.
struct WorldObjects {
    engine::Ref<engine::GameObject> Env;
    engine::Ref<engine::GameObject> Campfire, StorageBox, TanningRack, Boat, Shelter;
    engine::Ref<engine::GameObject> Missions;  // mission n's set-up: scene_layout::missionSetup
    engine::Ref<engine::GameObject> AudioBirdVoice;
    // Declared for the scene and used by no operation.
    engine::Ref<engine::GameObject> WoodsParent, StonesParent, FibersParent;
};
