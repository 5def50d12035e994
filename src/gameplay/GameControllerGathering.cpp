#include "gameplay/GameController.h"
#include "platform/packages/character/Vitals.h"

void GameController::grant(int id, int amount) {
    additeminventory(id, amount);
}

void GameController::showFind(Find find, bool shown) {
    const engine::Ref<engine::GameObject>& popUp = find == Find::Wood    ? Wood_Animated
                                                   : find == Find::Stone ? Stone_Animated
                                                                         : Cocnut_Animated;
    if (popUp) popUp->setActive(shown);
}

void GameController::wearTool(Tool tool, float step) {
    const engine::Ref<engine::Image>& gauge = tool == Tool::Axe ? Axe_Fill : PickAxe_Fill;
    if (gauge) gauge->setFillAmount(gauge->fillAmount() - step);
}

void GameController::restWeapons() {
    Weapons_Reset();
}

engine::Vitals* GameController::vitals() {
    return playerVitals.get();
}

void GameController::showPickUpButton(bool shown) {
    if (engine::GameObject* button = Pickup_Button.get()) button->setActive(shown);
}
