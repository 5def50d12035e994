/*
 * Plays the boat intro as a chain of delayed steps: start() schedules the sound, and the first
 * stone contact stops the boat and schedules BoatFalse, which ends the intro. The delayed calls go
 * by name, so the strings given to invoke must match those in classOperations.
 */
#include "frontend/StartUpVideo.h"

#include "gameplay/MissionProgress.h"
#include "gameplay/StoredRange.h"
#include "persistence/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/packages/waypoints/WaypointMover.h"
#include "platform/physics/Collider.h"
#include "services/MenuSupport.h"

const engine::ClassOperations<StartUpVideo>& StartUpVideo::classOperations() {
    using Ops = engine::ClassOperations<StartUpVideo>;
    static const Ops ops{
        Ops::op("PlayAudio", &StartUpVideo::PlayAudio),
        Ops::op("BoatFalse", &StartUpVideo::BoatFalse),
    };
    return ops;
}

StartUpVideo::StartUpVideo() {
    bindOperations(classOperations());
    registerObjectField("particle", [this] { return std::vector<engine::GameObject*>{particle.get()}; });
    registerObjectField("fade", [this] { return std::vector<engine::GameObject*>{fade.get()}; });
}

void StartUpVideo::start() {
    invoke("PlayAudio", 0.5f);
}

void StartUpVideo::PlayAudio() {
    if (engine::AudioSource* source = getComponent<engine::AudioSource>())
        source->play();
    else
        engine::Log::warning("intro boat '" + gameObject()->name() + "' has no audio source");
}

void StartUpVideo::onTriggerEnter(engine::Collider& other) {
    // The flag lets one crash through; without it, a second stone within the two seconds would
    // schedule BoatFalse again and raise the mission twice.
    if (crashed_ || !other.compareTag("Stone")) return;
    crashed_ = true;
    setShown(particle, true);
    if (engine::WaypointMover* mover = getComponent<engine::WaypointMover>()) mover->stop();
    setShown(fade, true);
    invoke("BoatFalse", 2.0f);
}

void StartUpVideo::BoatFalse() {
    // When no mission progress is found, this step is skipped and raiseMission still runs.
    if (MissionProgress* progress = missionProgressOf(*gameObject(), "intro")) progress->goToNextMission();
    raiseMission();
}
