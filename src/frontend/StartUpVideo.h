#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Collider;
}

// The intro on the boat of a slot's mission 0: the boat sails its path with its own sound until
// it strikes a stone, then the screen fades and the slot moves on to mission 1. The boat's object
// carries an audio source, a trigger collider and a waypoint mover besides this component.
class StartUpVideo : public engine::Behaviour {
public:
    static constexpr engine::TypeName<StartUpVideo> kTypeName{"StartUpVideo"};

    // Registers the delayed steps and the fields the console reaches.
    StartUpVideo();

    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> fade;

    // Starts the boat's sound half a second later.
    void start() override;
    // Plays the audio source on the boat's own object; logs when there is none.
    void PlayAudio();
    // The first object tagged "Stone" to touch the boat crashes it: the effect and the fade show,
    // the boat stops and BoatFalse follows 2 s later. Any other contact changes nothing.
    void onTriggerEnter(engine::Collider& other) override;
    // Ends the intro: the game controller reloads the scene and the slot's mission rises by one.
    void BoatFalse();

private:
    bool crashed_ = false;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<StartUpVideo>& classOperations();
};
