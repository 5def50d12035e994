/*
 * Ends a mission when the player walks into the end point's trigger. The trigger handler filters
 * the contact and picks the mission, then EndResult raises the stored mission before asking the
 * scene's MissionProgress for the scene change.
 */
#include "gameplay/EndPointsController.h"

#include "gameplay/MissionProgress.h"
#include "gameplay/StoredRange.h"
#include "persistence/PrefKeys.h"
#include "platform/physics/Collider.h"
#include "services/MenuSupport.h"

const engine::ClassOperations<EndPointsController>& EndPointsController::classOperations() {
    using Ops = engine::ClassOperations<EndPointsController>;
    static const Ops ops{
        Ops::op("EndResult", &EndPointsController::EndResult),
    };
    return ops;
}

EndPointsController::EndPointsController() {
    bindOperations(classOperations());
    registerObjectField("CanvesControl",
                        [this] { return std::vector<engine::GameObject*>{CanvesControl.get()}; });
}

void EndPointsController::onTriggerEnter(engine::Collider& other) {
    if (!flag || !other.compareTag("Player") || gameObject()->name() != "EndPoint") return;
    // Disarmed before anything else, so a second contact during the delayed scene change cannot
    // raise the mission twice.
    flag = false;
    if (keys::mission.get() == 1) {
        setShown(CanvesControl, false);
        EndResult();
    }
    if (keys::mission.get() == 4) {
        // True only while the key is missing; storing "Yes" makes a later pass yield false.
        tutorialscenefor = !keys::tutorialScene.exists();
        if (tutorialscenefor) keys::tutorialScene.set("Yes");
        EndResult();
    }
}

void EndPointsController::EndResult() {
    raiseMission();
    if (MissionProgress* progress = missionProgressOf(*gameObject(), "EndPoint")) progress->goToNextMission();
}
