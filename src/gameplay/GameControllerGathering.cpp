/*
 * Offers gathering code a narrow set of controller actions: adding items, showing find pop-ups,
 * draining a tool gauge and reaching the vitals. Apart from grant and restWeapons, which pass the
 * call on, they touch a HUD or player reference directly.
 */
#include "gameplay/GameController.h"
#include "platform/packages/character/Vitals.h"

int GameController::grant(int id, int amount) {
    return additeminventory(id, amount);
}

void GameController::showFind(Find find, bool shown) {
    // Whatever is neither wood nor stone uses the coconut pop-up.
    const engine::Ref<engine::GameObject>& popUp = find == Find::Wood    ? hud_.Wood_Animated
                                                   : find == Find::Stone ? hud_.Stone_Animated
                                                                         : hud_.Cocnut_Animated;
    if (popUp) popUp->setActive(shown);
}

void GameController::wearTool(Tool tool, float step) {
    const engine::Ref<engine::Image>& gauge = tool == Tool::Axe ? hud_.Axe_Fill : hud_.PickAxe_Fill;
    if (gauge) gauge->setFillAmount(gauge->fillAmount() - step);
}

void GameController::restWeapons() {
    Weapons_Reset();
}

engine::Vitals* GameController::vitals() {
    return player_.playerVitals.get();
}

void GameController::showPickUpButton(bool shown) {
    if (engine::GameObject* button = hud_.Pickup_Button.get()) button->setActive(shown);
}
