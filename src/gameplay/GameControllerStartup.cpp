/*
 * Brings the game scene up from stored progress. The constructor publishes the controller's parts
 * to the scene, awake repairs stored values and sets up the backpack, mission, player and settings
 * widgets, and start then restores inventory, tools, counters, sound and character model. Start
 * relies on awake: the weapon list and the clamped tool uses must be ready before WeaponStates and
 * the counters read them. The death hook bound in awake works through the shared instance and the
 * vitals that start finds.
 */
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

// Every part the controller provides to its scene, by the type the others ask for.
template <class Visit>
void GameController::visitParts(Visit&& visit) {
    // The casts matter because the visitor receives each part by its static type. Passing plain
    // `this` would offer the whole controller instead of the separate interfaces.
    visit(static_cast<MissionProgress*>(this));
    visit(static_cast<Gathering*>(this));
    visit(static_cast<GroundPickUp*>(this));
    visit(static_cast<BackpackSupplies*>(this));
    visit(static_cast<HuntingRewards*>(this));
    visit(&player_);
    visit(&world_);
    visit(&backpack_);
    visit(&craft_);
    visit(&hud_);
    visit(&dialogs_);
}

GameController::GameController() {
    // The instance is set here and again in awake, so whichever controller ran last is the current
    // one.
    _instance = this;
    partsScene_ = gameObject()->scene();
    // The destructor walks the same list to withdraw the parts, so a part added to visitParts is
    // both provided and withdrawn.
    if (partsScene_) visitParts([this](auto* part) { partsScene_->providePart(part); });
    bindOperations(classOperations());
    KillHandling::install();
    registerObjectFields();
    connectInventories();
}

GameController::~GameController() {
    // The scene remembered at construction is used, so the parts leave the same scene they joined.
    if (partsScene_) visitParts([this](auto* part) { partsScene_->withdrawPart(part); });
    disconnectInventories();
    // Another controller may have become the instance by now; clearing it without this check would
    // cut that one off.
    if (_instance.get() == this) _instance.reset();
}

void GameController::awake() {
    _instance = this;
    if (!itemDatabase) itemDatabase = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    // Clamping comes before anything below reads the stored mission or tool uses, so later code
    // sees the corrected values.
    clampStoredProgress();
    clampStoredToolUses();

    const int bag = keys::bagPack.get();
    // Bag levels count from 1 and panels from 0: level 2 takes Inventories[1]. Level 0, a level
    // past the list or an empty reference falls through to the first panel.
    if (bag >= 1 && bag <= static_cast<int>(backpack_.Inventories.size()) &&
        backpack_.Inventories[static_cast<size_t>(bag - 1)]) {
        backpack_.InventoryPannel = backpack_.Inventories[static_cast<size_t>(bag - 1)];
    } else if (!backpack_.Inventories.empty()) {
        // The player's inventory falls back to the small bag as well, so both name one panel.
        engine::Log::warning("GameController: no backpack panel for bag level " + std::to_string(bag) +
                             "; using the small bag");
        backpack_.InventoryPannel = backpack_.Inventories.front();
    }
    setShown(backpack_.InventoryPannel, true);
    setShown(world_.Env, true);

    if (engine::CameraRig* rig = player_.ChangeMode.get()) {
        const bool third = thirdPersonStored();
        rig->setThirdPerson(third);
        if (third) rig->setZoomDistance(1.0f);
    }

    bindPlayerVitals();
    const int mission = keys::mission.get();
    // The set-up may be null, either because the scene has no mission root or because the mission
    // has no entry; the warning is kept for the second case.
    engine::GameObject* setup = scene_layout::missionSetup(world_.Missions.get(), mission);
    if (setup)
        setup->setActive(true);
    else if (world_.Missions)
        engine::Log::warning("GameController: no set-up for mission " + std::to_string(mission));
    // Mission 0 leaves the player, the story panel and the HUD as the scene has them; startupvideo
    // hides the last two a little later.
    if (mission != 0) {
        if (engine::GameObject* player = player_.PlayerObj.get()) {
            player->setActive(true);
            if (engine::GameObject* startPoint = scene_layout::startPoint(setup)) {
                const engine::Vector3 at = startPoint->transform().position();
                // A player with a movement component is moved through it; writing the transform
                // directly is the fallback for one without.
                if (auto* movement = player->getComponent<engine::PlayerMovement>())
                    movement->teleport(at);
                else
                    player->transform().setPosition(at);
            }
        }
        setShown(dialogs_.StoryPannel, true);
        setShown(hud_.Canvess, true);
    }

    // The list is rebuilt from the manager so that setweapons and HandleGuns, which search it by
    // name, find the weapons of this scene.
    player_.weaponList.clear();
    if (engine::WeaponManager* manager = player_.weaponManager.get())
        for (engine::Weapon* weapon : manager->weapons()) player_.weaponList.emplace_back(weapon);

    // The widgets are filled without notifying, so showing the stored settings does not run the
    // handlers that would apply them again.
    if (dialogs_.Volumeslider) dialogs_.Volumeslider->setValueWithoutNotify(storedVolume());
    // Stored quality levels start at 1 and dropdown rows at 0, so level 3 selects row 2.
    if (dialogs_.dropdwn) dialogs_.dropdwn->setValueWithoutNotify(storedQualityLevel() - 1);
    if (dialogs_.ControlHandler)
        dialogs_.ControlHandler->setValueWithoutNotify(thirdPersonStored() ? 0.0f : 1.0f);
}

void GameController::bindPlayerVitals() {
    engine::Vitals* vitals = player_.PlayerObj ? player_.PlayerObj->getComponent<engine::Vitals>() : nullptr;
    if (!vitals) return;
    // Death stores full vitals at once; the failure dialog then tells the player, and its Retry
    // reloads the mission. A scene without the dialog reloads at once.
    bindVitalsHooks(*vitals, [] {
        // The hook captures nothing and looks the controller up at the moment of death, so it
        // never holds a pointer to a destroyed one.
        GameController* controller = _instance.get();
        if (!controller) return;
        // The dialog's message says what killed the player.
        if (engine::GameObject* message = controller->dialogs().DeathMessage.get()) {
            // These vitals are found in start; until then the dialog opens with whatever text it
            // already has.
            engine::Vitals* dead = controller->player().playerVitals.get();
            if (auto* text = message->getComponent<engine::Text>(); text && dead)
                engine::texts::show(*text, engine::tr(deathMessageId(*dead)));
        }
        if (controller->dialogs().FailureDialog) {
            setShown(controller->dialogs().FailureDialog, true);
            return;
        }
        controller->EndResultNextMission();
    });
}

void GameController::start() {
    dialogs_.rateusflag = true;
    engine::Application::setScreenNeverSleeps(true);

    if (engine::GameObject* player = player_.PlayerObj.get()) {
        // The main inventory hangs on a separate object that PlayerInventory points to, so both
        // the component and its object are checked first.
        if (auto* playerInventory = player->getComponent<PlayerInventory>();
            playerInventory && playerInventory->inventory)
            player_._inventory = playerInventory->inventory->getComponent<Inventory>();
        if (!player_._inventory) engine::Log::warning("GameController: the player has no main inventory");
        player_.playerVitals = player->getComponent<engine::Vitals>();
    }
    dailyrewardflg = false;

    // For these five objects the mere existence of the key counts as built; its value is not read.
    setShown(world_.Shelter, keys::shelter.exists());
    setShown(world_.Campfire, keys::campfire.exists());
    setShown(world_.TanningRack, keys::tanningrack.exists());
    setShown(world_.Boat, keys::boat.exists());
    setShown(world_.StorageBox, keys::storagebox.exists());

    // Until the second tutorial is stored as done, each start adds one of item 36. It needs the
    // inventory found above.
    if (!keys::tutorial2.exists() && player_._inventory) additeminventory(36, 1);
    TasklistHandler();
    // Gauges are read from the stored uses, not from the class-wide counters, so this may run
    // before the counters are loaded below.
    WeaponStates();
    if (keys::spinValue.exists()) {
        SpinItemsAdd();
        keys::spinTemp.set("Yes");
    }

    const int mission = keys::mission.get();
    if (mission == 0) invoke("startupvideo", 1.2f);

    const std::string pickMode = keys::pickItemMode.get();
    if (engine::Image* toggle = hud_.AutoImage.get()) {
        // A stored mode that matches neither constant leaves the toggle's colour as the scene set
        // it.
        if (pickMode == keys::kManualPickUp)
            toggle->color = engine::Color::white();
        else if (pickMode == keys::kAutoPickUp)
            toggle->color = engine::Color{0, 1, 0, 1};
    }

    // The counters are shared by the whole class and outlive a scene, so they are reloaded from
    // the keys; the two mission counts start again from zero.
    ToolState::countaxe = keys::axeCount.get();
    ToolState::pickaxecount = keys::pickAxeCount.get();
    ToolState::bowcountattack = keys::bowCount.get();
    ToolState::knifecountattack = keys::knifeCount.get();
    MissionState::MissionCountTree = 0;
    MissionState::MissionCountStone = 0;

    setGamePlaySound();
    // The tutorial is set up one second later, after the rest of start has run.
    invoke("TutorialSystemHandleFunction", 1.0f);
    applyCharacterModel(mission);

    IndexofModel = 0;
    // This must follow applyCharacterModel, which decides the active model. If several are active
    // the highest index wins, and with none the index stays 0.
    for (size_t i = 0; i < player_.PlayerModels.size(); ++i)
        if (player_.PlayerModels[i] && player_.PlayerModels[i]->activeSelf())
            IndexofModel = static_cast<int32_t>(i);
}

void GameController::applyCharacterModel(int mission) {
    // The three helpers check their index first, so a scene with fewer models, portraits or
    // textures skips the step instead of reading past a list.
    auto showModel = [this](size_t index, bool shown) {
        if (index < player_.PlayerModels.size()) setShown(player_.PlayerModels[index], shown);
    };
    auto showPortrait = [this](size_t index) {
        if (index >= hud_._CharacterImages.size()) return;
        for (engine::Image* portrait : {hud_.CharacterImage.get(), hud_.CharacterImage1.get()})
            if (portrait) portrait->sprite = hud_._CharacterImages[index];
    };
    auto dress = [this](size_t model) {
        if (model < player_.PlayerModels_Material.size() && model < player_.PlayerModels_Texture.size() &&
            player_.PlayerModels_Material[model])
            player_.PlayerModels_Material[model]->mainTexture = player_.PlayerModels_Texture[model];
    };

    // Mission 9 is in the list and shows model 1 with portrait 1; mission 10 is not and shows
    // model 0 with portrait 0.
    const bool second = secondModelPlays(mission);
    showModel(0, !second);
    showModel(1, second);
    showPortrait(second ? 1 : 0);
    // The outfit steps run after the default portrait and replace it. From mission 24 with both
    // keys stored, portrait 3 is set first and portrait 4 then takes its place.
    if (keys::clothes1.exists() && mission > 21) {
        dress(0);
        showPortrait(3);
    }
    if (keys::clothes.exists() && mission >= 24) {
        dress(1);
        showPortrait(4);
    }
}
