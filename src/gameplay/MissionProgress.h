#pragma once

namespace engine {
class GameObject;
}

// The mission state's calls that the rest of the game makes: completing the current task and going
// on to the next mission. The game scene's controller provides it as a part of its scene, so the
// stations and the intro ask their scene for it (missionProgressOf) instead of for the controller.
class MissionProgress {
public:
    // Completes the current task: raises the slot's mission by one, shows the task-complete dialog
    // and starts the ad break.
    virtual void completeTask() = 0;
    // Shows the fade and reloads the scene for the mission now stored.
    virtual void goToNextMission() = 0;

protected:
    ~MissionProgress() = default;
};

// The mission progress of the scene `object` is in; nullptr, logged as `who`'s, when it has none.
MissionProgress* missionProgressOf(const engine::GameObject& object, const char* who);
