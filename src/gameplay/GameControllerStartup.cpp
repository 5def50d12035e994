#include <algorithm>
#include <array>

#include "gameplay/DeathCause.h"
#include "gameplay/GameController.h"
#include "gameplay/KillHandling.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/SettingChoices.h"
#include "items/Inventory.h"
#include "items/PlayerInventory.h"
#include "persistence/PrefKeys.h"
#include "persistence/VitalsHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/Resources.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/packages/device/Application.h"
#include "platform/ui/Language.h"
#include "platform/ui/Text.h"
#include "services/MenuSupport.h"

namespace {

// The missions at which the second character model plays.
bool secondModelPlays(int mission) {
    static constexpr std::array kMissions{6, 9, 11, 12, 15, 20, 21, 23};
    return std::find(kMissions.begin(), kMissions.end(), mission) != kMissions.end();
}

}  // namespace

GameController::GameController() {
    _instance = this;
    partsScene_ = gameObject()->scene();
    if (partsScene_) {
        partsScene_->providePart<MissionProgress>(this);
        partsScene_->providePart<Gathering>(this);
        partsScene_->providePart<GroundPickUp>(this);
        partsScene_->providePart<StationSupplies>(this);
    }
    bindOperations(classOperations());
    KillHandling::install();
    registerObjectFields();
    connectInventories();
}

GameController::~GameController() {
    if (partsScene_) {
        partsScene_->withdrawPart<MissionProgress>(this);
        partsScene_->withdrawPart<Gathering>(this);
        partsScene_->withdrawPart<GroundPickUp>(this);
        partsScene_->withdrawPart<StationSupplies>(this);
    }
    disconnectInventories();
    if (_instance.get() == this) _instance.reset();
}

void GameController::awake() {
    _instance = this;
    if (!itemDatabase) itemDatabase = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    clampStoredProgress();
    clampStoredToolUses();

    const int bag = keys::bagPack.get();
    if (bag >= 1 && bag <= static_cast<int>(Inventories.size()) &&
        Inventories[static_cast<size_t>(bag - 1)]) {
        InventoryPannel = Inventories[static_cast<size_t>(bag - 1)];
    } else if (!Inventories.empty()) {
        // The player's inventory falls back to the small bag as well, so both name one panel.
        engine::Log::warning("GameController: no backpack panel for bag level " + std::to_string(bag) +
                             "; using the small bag");
        InventoryPannel = Inventories.front();
    }
    setShown(InventoryPannel, true);
    setShown(Env, true);

    if (engine::CameraRig* rig = ChangeMode.get()) {
        const bool third = thirdPersonStored();
        rig->setThirdPerson(third);
        if (third) rig->setZoomDistance(1.0f);
    }

    bindPlayerVitals();
    const int mission = keys::mission.get();
    engine::GameObject* setup = scene_layout::missionSetup(Missions.get(), mission);
    if (setup)
        setup->setActive(true);
    else if (Missions)
        engine::Log::warning("GameController: no set-up for mission " + std::to_string(mission));
    if (mission != 0) {
        if (engine::GameObject* player = PlayerObj.get()) {
            player->setActive(true);
            if (engine::GameObject* startPoint = scene_layout::startPoint(setup)) {
                const engine::Vector3 at = startPoint->transform().position();
                if (auto* movement = player->getComponent<engine::PlayerMovement>())
                    movement->teleport(at);
                else
                    player->transform().setPosition(at);
            }
        }
        setShown(StoryPannel, true);
        setShown(Canvess, true);
    }

    weaponList.clear();
    if (engine::WeaponManager* manager = weaponManager.get())
        for (engine::Weapon* weapon : manager->weapons()) weaponList.emplace_back(weapon);

    if (Volumeslider) Volumeslider->setValueWithoutNotify(storedVolume());
    if (dropdwn) dropdwn->setValueWithoutNotify(storedQualityLevel() - 1);
    if (ControlHandler) ControlHandler->setValueWithoutNotify(thirdPersonStored() ? 0.0f : 1.0f);
}

void GameController::bindPlayerVitals() {
    engine::Vitals* vitals = PlayerObj ? PlayerObj->getComponent<engine::Vitals>() : nullptr;
    if (!vitals) return;
    bindVitalsHooks(*vitals, [] {
        GameController* controller = _instance.get();
        if (!controller) return;
        // The message says what killed the player before the mission starts again.
        if (engine::GameObject* message = controller->DeathMessage.get()) {
            engine::Vitals* dead = controller->playerVitals.get();
            if (auto* text = message->getComponent<engine::Text>(); text && dead)
                engine::texts::show(*text, engine::tr(deathMessageId(*dead)));
        }
        setShown(controller->DeathMessage, true);
        controller->EndResultNextMission();
    });
}

void GameController::start() {
    rateusflag = true;
    engine::Application::setScreenNeverSleeps(true);

    if (engine::GameObject* player = PlayerObj.get()) {
        if (auto* playerInventory = player->getComponent<PlayerInventory>();
            playerInventory && playerInventory->inventory)
            _inventory = playerInventory->inventory->getComponent<Inventory>();
        if (!_inventory) engine::Log::warning("GameController: the player has no main inventory");
        playerVitals = player->getComponent<engine::Vitals>();
    }
    dailyrewardflg = false;

    setShown(Shelter, keys::shelter.exists());
    setShown(Campfire, keys::campfire.exists());
    setShown(TanningRack, keys::tanningrack.exists());
    setShown(Boat, keys::boat.exists());
    setShown(StorageBox, keys::storagebox.exists());

    if (!keys::tutorial2.exists() && _inventory) additeminventory(36, 1);
    TasklistHandler();
    WeaponStates();
    if (keys::spinValue.exists()) {
        SpinItemsAdd();
        keys::spinTemp.set("Yes");
    }

    const int mission = keys::mission.get();
    if (mission == 0) invoke("startupvideo", 1.2f);

    const std::string pickMode = keys::pickItemMode.get();
    if (engine::Image* toggle = AutoImage.get()) {
        if (pickMode == keys::kManualPickUp)
            toggle->color = engine::Color::white();
        else if (pickMode == keys::kAutoPickUp)
            toggle->color = engine::Color{0, 1, 0, 1};
    }

    countaxe = keys::axeCount.get();
    pickaxecount = keys::pickAxeCount.get();
    bowcountattack = keys::bowCount.get();
    knifecountattack = keys::knifeCount.get();
    MissionCountTree = 0;
    MissionCountStone = 0;

    setGamePlaySound();
    invoke("TutorialSystemHandleFunction", 1.0f);
    applyCharacterModel(mission);

    IndexofModel = 0;
    for (size_t i = 0; i < PlayerModels.size(); ++i)
        if (PlayerModels[i] && PlayerModels[i]->activeSelf()) IndexofModel = static_cast<int32_t>(i);
}

void GameController::applyCharacterModel(int mission) {
    auto showModel = [this](size_t index, bool shown) {
        if (index < PlayerModels.size()) setShown(PlayerModels[index], shown);
    };
    auto showPortrait = [this](size_t index) {
        if (index >= _CharacterImages.size()) return;
        for (engine::Image* portrait : {CharacterImage.get(), CharacterImage1.get()})
            if (portrait) portrait->sprite = _CharacterImages[index];
    };
    auto dress = [this](size_t model) {
        if (model < PlayerModels_Material.size() && model < PlayerModels_Texture.size() &&
            PlayerModels_Material[model])
            PlayerModels_Material[model]->mainTexture = PlayerModels_Texture[model];
    };

    const bool second = secondModelPlays(mission);
    showModel(0, !second);
    showModel(1, second);
    showPortrait(second ? 1 : 0);
    if (keys::clothes1.exists() && mission > 21) {
        dress(0);
        showPortrait(3);
    }
    if (keys::clothes.exists() && mission >= 24) {
        dress(1);
        showPortrait(4);
    }
}
