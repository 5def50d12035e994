/*
 * Fetches the mission progress part from an object's scene; an object in no scene and a scene
 * lacking the part end in the same logged error and nullptr.
 */
#include "gameplay/MissionProgress.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

MissionProgress* missionProgressOf(const engine::GameObject& object, const char* who) {
    engine::Scene* scene = object.scene();
    MissionProgress* progress = scene ? scene->part<MissionProgress>() : nullptr;
    if (!progress) engine::Log::error(std::string(who) + ": no mission progress in the scene");
    return progress;
}
