#include "gameplay/GameController.h"

// Tool ownership, wear and the tool bar arrive with the tools work; until then these do nothing.

void GameController::registerToolOperations() {
    using engine::OpArg;
    registerOperation("WeaponStates", [this](const OpArg&) { WeaponStates(); });
    registerOperation("setweapons", [this](const OpArg&) { setweapons(); });
    registerOperation("ToolBarHandler", [this](const OpArg& arg) { ToolBarHandler(engine::opArgText(arg)); });
    registerOperation("Weapons_Reset", [this](const OpArg&) { Weapons_Reset(); });
    registerOperation("HandleGuns", [this](const OpArg& arg) { HandleGuns(engine::opArgText(arg)); });
    registerOperation("SwitchWeapon_ToolBar", [this](const OpArg&) { SwitchWeapon_ToolBar(); });
    registerOperation("ToolBarOpenClose", [this](const OpArg&) { ToolBarOpenClose(); });
    registerOperation("BarController", [this](const OpArg&) { BarController(); });
}

void GameController::WeaponStates() {}

void GameController::setweapons() {}

void GameController::ToolBarHandler(const std::string&) {}

void GameController::Weapons_Reset() {}

void GameController::HandleGuns(const std::string&) {}

void GameController::SwitchWeapon_ToolBar() {}

void GameController::ToolBarOpenClose() {}

void GameController::BarController() {}
