/*
 * Passes each reported animal kill on to the hunting rewards of the animal's own scene. One
 * handler is registered for the whole program, so the rewards are looked up at every kill and not
 * kept between scenes.
 */
#include "gameplay/KillHandling.h"

#include "gameplay/HuntingRewards.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/packages/character/Animal.h"

namespace {

// The id from add(), needed to remove the handler again; 0 means not installed.
int g_handlerId = 0;

void handOver(engine::Animal& animal, engine::Weapon*) {
    HuntingRewards* rewards = engine::partOf<HuntingRewards>(*animal.gameObject());
    if (!rewards) {
        engine::Log::warning("KillHandling: \"" + animal.name() +
                             "\" killed with no game controller in the scene");
        return;
    }
    rewards->animalKilled(animal.name(), animal.transform().position());
}

}  // namespace

void KillHandling::install() {
    if (g_handlerId != 0) return;
    g_handlerId = engine::Animal::killHandlers().add(handOver);
}

void KillHandling::uninstall() {
    if (g_handlerId == 0) return;
    engine::Animal::killHandlers().remove(g_handlerId);
    g_handlerId = 0;
}

bool KillHandling::installed() {
    return g_handlerId != 0;
}
