#include "gameplay/GameController.h"

// The tutorial chain arrives with the tutorial work; until then the set-up and the skip button do
// nothing.

void GameController::registerTutorialOperations() {
    registerOperation("TutorialSystemHandleFunction",
                      [this](const engine::OpArg&) { TutorialSystemHandleFunction(); });
    registerOperation("skiptutorial", [this](const engine::OpArg&) { skiptutorial(); });
}

void GameController::TutorialSystemHandleFunction() {}

void GameController::skiptutorial() {}
