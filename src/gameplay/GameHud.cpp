/*
 * Moves the tutorial's arrows between the backpack and the consume area and hides the skip button,
 * by switching scene objects on or off.
 */
#include "gameplay/GameHud.h"

#include "services/MenuSupport.h"

void GameHud::hideSkipButton() const {
    setShown(SkipTutorialButton, false);
}

void GameHud::pointToBackpack() const {
    setShown(InvArrowTutorial, true);
}

void GameHud::pointToConsume() const {
    setShown(InvArrowTutorial, false);
    setShown(ConArrowTutorial, true);
}

void GameHud::hideBackpackArrows() const {
    setShown(InvArrowTutorial, false);
    setShown(ConArrowTutorial, false);
}
