#include <map>

#include "frontend/SoundManager.h"
#include "gameplay/GameController.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/ui/Sprite.h"

void GameController::registerMissionOperations() {
    registerOperation("TasklistHandler", [this](const engine::OpArg&) { TasklistHandler(); });
    registerOperation("MissionsHandler",
                      [this](const engine::OpArg& arg) { MissionsHandler(engine::opArgInt(arg)); });
    registerOperation("TaskDialougFun",
                      [this](const engine::OpArg& arg) { TaskDialougFun(engine::opArgText(arg)); });
    registerOperation("MissionTaskbutton", [this](const engine::OpArg&) { MissionTaskbutton(); });
    registerOperation("OpenTaskDone", [this](const engine::OpArg&) { OpenTaskDone(); });
    registerOperation("mission2handlefunc", [this](const engine::OpArg&) { mission2handlefunc(); });
    registerOperation("mission3handlefunc", [this](const engine::OpArg&) { mission3handlefunc(); });
    registerOperation("DetailTaskHandler",
                      [this](const engine::OpArg& arg) { DetailTaskHandler(engine::opArgText(arg)); });
}

// The task panel's mission texts and tabs arrive with the mission work; until then they do nothing.
void GameController::TasklistHandler() {}

void GameController::MissionTaskbutton() {}

void GameController::MissionsHandler(int quantity) {
    if (keys::allCounter.get() < quantity) return;
    mission2flag = false;
    keys::allCounter.set(0);
    OpenTaskDone();
    engine::Log::info("Task Complete");
}

void GameController::TaskDialougFun(const std::string& work) {
    if (auto* sound = SoundManager::Instance()) sound->ButtonSound();
    if (TaskDlg) TaskDlg->setActive(work == "Open");
}

void GameController::OpenTaskDone() {
    keys::mission.set(keys::mission.get() + 1);
    if (TaskDoneDlg) TaskDoneDlg->setActive(true);
    engine::Log::info("Task done, mission " + std::to_string(keys::mission.get()));
}

void GameController::mission2handlefunc() {
    AppleCount = 0;
    if (Canvess) Canvess->setActive(false);
    keys::hunger.set(100.0f);
    keys::mission.set(keys::mission.get() + 1);
}

void GameController::mission3handlefunc() {
    coconucount = 0;
    if (Canvess) Canvess->setActive(false);
    keys::thirst.set(100.0f);
    keys::mission.set(keys::mission.get() + 1);
}

std::string GameController::helpCardText(const std::string& itemName) {
    static const std::map<std::string, std::string> cards = {
        {"Apple", "苹果！在岛上饿了就吃苹果。你们可以在地上的绿色灌木丛下找到苹果。"},
        {"Coconut", "椰子！吃椰子解渴。你可以割椰子树得到椰子。"},
        {"Fiber", "纤维！它有助于制造绳索。寻找纤维的好来源是在开阔地上。"},
        {"Metal", "金属！为了生存，你需要金属来制造刀、营火和弓箭。金属在岩石下面和山墙附近发现。"},
        {"Stone", "石头！用石头你可以做木斧，镐和做盒子。通常在地面或岩石破碎时发现的石头。"},
        {"Wood", "木头！木头有助于营火和储藏箱。你可以在地上找到木头，也可以砍树。"},
        {"Rawhide",
         "生皮是一种动物皮肤，会被晒黑。做皮衣之类的。狼、鹿、麋鹿或牛的皮，大部分生皮都是从这些动物身上剥下"
         "来的"},
    };
    const auto it = cards.find(itemName);
    return it == cards.end() ? std::string() : it->second;
}

void GameController::DetailTaskHandler(const std::string& Item_Name) {
    if (auto* sound = SoundManager::Instance()) sound->ButtonSound();
    const std::string card = helpCardText(Item_Name);
    if (card.empty()) return;
    if (TaskTextDescription) TaskTextDescription->text = card;
    if (HelpDialoug) HelpDialoug->setActive(true);
    if (HelpImage && engine::Resources::exists("Hints/" + Item_Name))
        HelpImage->sprite = engine::Sprite::load("Hints/" + Item_Name);
    if (HelpText) HelpText->text = card;
}
