/*
 * Fetches the gathering part from an object's scene; an object in no scene and a scene lacking the
 * part end in the same logged error and nullptr.
 */
#include "gameplay/Gathering.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

Gathering* gatheringOf(const engine::GameObject& object, const char* who) {
    engine::Scene* scene = object.scene();
    Gathering* gathering = scene ? scene->part<Gathering>() : nullptr;
    if (!gathering) engine::Log::error(std::string(who) + ": no game controller in the scene");
    return gathering;
}
