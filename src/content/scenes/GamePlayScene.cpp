/*
 * Assembles the playable scene in one pass and registers the solid-colour pictures for loading
 * screens and hints. buildGamePlaySceneParts drives the helpers, and their order matters because
 * later steps use what earlier ones made: the interface gives buildPlayer its joystick, fire
 * button and inventories, the player gives buildMissions its water tube, and the structures give
 * the world steps their Campfire group. The GameController is the shared state, since the helpers
 * store what they make in its player and world fields. Positions come mostly from one
 * GamePlayLayout. The player, missions, structures and environment are left inactive once built.
 */
#include <array>
#include <memory>
#include <string>

#include "ads/InitializeAds.h"
#include "content/island/Hunting.h"
#include "content/island/Island.h"
#include "content/models/CharacterModels.h"
#include "content/models/IslandModels.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/GamePlayGround.h"
#include "content/scenes/GamePlayParts.h"
#include "content/scenes/GamePlayRunButton.h"
#include "content/scenes/GamePlayScenes.h"
#include "content/scenes/HudLook.h"
#include "content/scenes/InventoryInteractionPanels.h"
#include "content/scenes/MapView.h"
#include "content/scenes/UiKit.h"
#include "content/stations/StationContent.h"
#include "content/world/WorldLook.h"
#include "content/world/WorldScripts.h"
#include "frontend/StartUpVideo.h"
#include "gameplay/EndPointsController.h"
#include "gameplay/GameController.h"
#include "gameplay/TowedPartner.h"
#include "items/PlayerInventory.h"
#include "items/StorageInventory.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/Resources.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/packages/minimap/MinimapMarker.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/packages/touch/TrackPad.h"
#include "platform/packages/waypoints/WaypointMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Missions are numbered 0 to 25, and the layout is asked for a start position for each of those
// numbers.
constexpr int kMissionCount = 26;

// A null parent makes a root object. The position is set after parenting and is a world position,
// so a caller that wants a child exactly on its parent passes the parent's own position, not zero.
GameObject* worldObject(const std::string& name, GameObject* parent, Vector3 position) {
    GameObject* object = GameObject::create(name, parent ? &parent->transform() : nullptr);
    object->transform().setPosition(position);
    return object;
}

// The clip carries just a name and a length, and each call makes a new one.
std::shared_ptr<engine::AudioClip> clip(const std::string& name, float length) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, length});
}

// The island's surroundings: the sea, whose surface is at height 0 (the ground is the terrain).
GameObject* buildEnvironment() {
    GameObject* env = worldObject("Environment", nullptr, Vector3::zero());
    worldObject("Sea", env, Vector3::zero());
    addGroundLook(*env);
    // The environment starts hidden, and buildIsland fills it later while it is still inactive.
    env->setActive(false);
    return env;
}

// The player: tagged "Player", with the inventory binding, the character package's vitals,
// movement and weapons, the two character models and the drop point in front of it. The weapons
// are slots 1 (knife), 8 (bow), 15 (axe) and 16 (pickaxe); the weapon list holds them in that order.
GameObject* buildPlayer(GameController& controller, const GamePlayLayout& layout, const GamePlayHud& hud,
                        GameObject* camera) {
    GameObject* player = worldObject("Player", nullptr, layout.missionStart(0));
    player->setTag("Player");
    // The inventories must already be in the controller here, which is why the HUD is built before
    // the player.
    player->addComponent<PlayerInventory>(controller.backpack().Inventories);
    player->addComponent<engine::Vitals>();
    auto* movement = player->addComponent<engine::PlayerMovement>();
    movement->joystick = hud.walk;
    // The centre sits at half the height, 1.8 / 2 = 0.9, so the capsule's bottom is at the
    // player's origin and the player's position marks its feet.
    engine::addCapsuleCollider(player, 0.4f, 1.8f)->center = {0, 0.9f, 0};

    // The order fixes the character index: Eric is 0 and Sophia is 1. The model, material and
    // texture lists grow together in this loop, so one index reaches the same character in each of
    // them; adding to one list alone would break that.
    for (const char* name : {"Eric", "Sophia"}) {
        GameObject* model = worldObject(name, player, player->transform().position());
        controller.player().PlayerModels.emplace_back(model);
        auto material = std::make_shared<Material>();
        material->name = std::string(name) + " Skin";
        // The material starts with the shirt texture, while the outfit texture is kept apart in
        // PlayerModels_Texture.
        material->mainTexture = std::make_shared<Texture>(Texture{std::string(name) + " Shirt"});
        controller.player().PlayerModels_Material.push_back(material);
        controller.player().PlayerModels_Texture.push_back(
            std::make_shared<Texture>(Texture{std::string(name) + " Outfit"}));
    }
    // Both models stand on the same spot, so just one may show; Eric is the one visible at first.
    controller.player().PlayerModels[1]->setActive(false);

    GameObject* weapons = worldObject("Weapons", player, player->transform().position());
    auto* manager = weapons->addComponent<engine::WeaponManager>();
    // The manager takes the camera as its aim, so the camera has to exist before the player is
    // built.
    manager->aim = camera;
    manager->fireButton = hud.fire;
    // One row of the tool table: the object's name, its slot in the WeaponManager, and the damage
    // and range copied to its Weapon.
    struct ToolWeapon {
        const char* name;
        int slot;
        float damage;
        float range;
    };
    static constexpr std::array<ToolWeapon, 4> kTools{{
        {"Knife", 1, 50, 2},
        {"Bow", 8, 100, 30},
        {"Axe", 15, 25, 2.5f},
        {"PickAxe", 16, 25, 2.5f},
    }};
    // Each tool becomes an inactive child of Weapons, registered under its slot number. Those
    // numbers have gaps, so a tool's place in this table is not its slot: the bow is the second
    // row but slot 8.
    for (const ToolWeapon& tool : kTools) {
        GameObject* object = worldObject(tool.name, weapons, player->transform().position());
        auto* weapon = object->addComponent<engine::Weapon>();
        weapon->damage = tool.damage;
        weapon->range = tool.range;
        object->setActive(false);
        manager->setSlot(tool.slot, weapon);
    }
    // Runs after the loop so that the manager already holds the four weapons.
    applyWeaponKinds(*manager);
    controller.player().weaponManager = manager;

    // The water tube the player tows the partner with in mission 1, shown once she is reached.
    GameObject* tube =
        worldObject("WaterTube", player, player->transform().position() + Vector3{0, 0, -1.5f});
    // A kinematic body without gravity is not moved by the physics, so the tube keeps its place
    // behind the player as a child. buildGamePlaySceneParts later finds this body through the name
    // "WaterTube" and passes it to mission 1.
    auto* tubeBody = tube->addComponent<engine::Rigidbody>();
    tubeBody->isKinematic = true;
    tubeBody->useGravity = false;
    models::dress(*tube, "WaterTube");
    tube->setActive(false);

    // The point is half a unit above the feet and dropPointAhead along z: with a value of 2 it
    // lies at (0, 0.5, 2) from the player. Being a child, it turns and moves with the player.
    GameObject* drop = worldObject("DropPoint", player,
                                   player->transform().position() + Vector3{0, 0.5f, layout.dropPointAhead});
    controller.player().DropItemTransform = drop;
    controller.player().PlayerObj = player;
    // Deactivating the root hides the models, weapons and drop point with it, whatever their own
    // active state.
    player->setActive(false);
    return player;
}

// Makes a mission's goal: a square trigger box with sides of `size` and a height of 4, shown on
// the minimap as "Goal". The HUD canvas is handed over as CanvesControl so that the controller on
// the point can reach the interface.
GameObject* endPoint(GameObject* setup, Vector3 position, float size, GameObject* canvesControl) {
    GameObject* point = worldObject("EndPoint", setup, position);
    engine::addBoxCollider(point, {size, 4, size}, true);
    point->addComponent<EndPointsController>()->CanvesControl = canvesControl;
    point->addComponent<engine::MinimapMarker>()->icon = "Goal";
    return point;
}

// Mission 0: the intro boat that sails its path until it strikes the rock tagged "Stone".
void buildIntro(GameObject* setup, const GamePlayLayout& layout, const GamePlayHud& hud) {
    // The boat starts at mission 0's start position, the same place where the player and the
    // camera are created.
    GameObject* boat = worldObject("IntroBoat", setup, layout.missionStart(0));
    auto* engineSound = boat->addComponent<engine::AudioSource>();
    engineSound->setClip(clip("Boat Engine", 12));
    engine::addBoxCollider(boat, {2.5f, 1.5f, 5}, true);
    auto* mover = boat->addComponent<engine::WaypointMover>();
    // The order of the layout's points is the order of the route, so swapping two of them changes
    // the course.
    for (const LayoutPoint& p : layout.introBoatPath) mover->points.push_back(p.vector());
    mover->speed = layout.introBoatSpeed;
    // The effect waits, inactive, at the rock's own position, so it appears at the place of impact
    // once StartUpVideo switches its `particle` on.
    GameObject* crash = worldObject("CrashEffect", setup, layout.introRock.vector());
    crash->setActive(false);
    auto* intro = boat->addComponent<StartUpVideo>();
    intro->particle = crash;
    intro->fade = hud.introFade;

    GameObject* rock = worldObject("Rock", setup, layout.introRock.vector());
    rock->setTag("Stone");
    engine::addBoxCollider(rock, {4, 3, 3});
}

// One child per mission, each starting with its start point; end points for missions 1 and 4,
// the partner towed on the player's water tube in mission 1 and the coconut sound of mission 3.
GameObject* buildMissions(const GamePlayLayout& layout, const GamePlayHud& hud,
                          engine::Rigidbody* waterTube) {
    GameObject* missions = worldObject("Missions", nullptr, Vector3::zero());
    // Child n of "Missions" is mission n, because the set-ups are the group's sole direct children
    // and are made in ascending order. Putting another object directly under "Missions" before or
    // between them would shift that numbering.
    for (int n = 0; n < kMissionCount; ++n) {
        GameObject* setup = worldObject("Mission" + std::to_string(n), missions, Vector3::zero());
        worldObject("StartPoint", setup, layout.missionStart(n));
        if (n == 0) buildIntro(setup, layout, hud);
        if (n == 1) {
            // The partner adrift: reaching her fastens her to the water tube and marks the way ashore.
            GameObject* partner =
                worldObject(std::string(TowedPartner::kTowName), setup, layout.mission1Tow.vector());
            // Like the water tube, the partner's body is kinematic and without gravity, so she
            // stays where the layout puts her instead of sinking or drifting.
            auto* body = partner->addComponent<engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            body->floats = false;  // the tube holds her up
            engine::addSphereCollider(partner, 1.5f, true);
            partner->addComponent<engine::MinimapMarker>()->icon = "Friend";
            endPoint(setup, layout.mission1EndPoint.vector(), layout.endPointSize, hud.canvas);
            // This marker shares the end point's position but is a separate object, so the way
            // ashore can stay hidden until TowedPartner shows its `Next`.
            GameObject* way = worldObject("WayAshore", setup, layout.mission1EndPoint.vector());
            way->addComponent<engine::MinimapMarker>()->icon = "Shore";
            way->setActive(false);
            auto* tow = partner->addComponent<TowedPartner>();
            // This is the Rigidbody of the player's tube, and it is null if the tube was not
            // found.
            tow->joint = waterTube;
            tow->Next = way;
        }
        if (n == 3) {
            GameObject* sounds = worldObject("Sounds", setup, layout.missionStart(n));
            GameObject* cut = worldObject("CoconutCut", sounds, layout.missionStart(n));
            auto* source = cut->addComponent<engine::AudioSource>();
            source->setClip(clip("Coconut Cut", 0.8f));
            source->setPlayOnAwake(true);  // the coconut animation's event switches it on to play
            // Starting disabled keeps the play-on-awake sound silent when mission 3 itself is
            // activated.
            source->setEnabled(false);
        }
        if (n == 4) endPoint(setup, layout.mission4EndPoint.vector(), layout.endPointSize, hud.canvas);
        // Each set-up is switched off after its contents are complete, so a mission can be started
        // by activating one object.
        setup->setActive(false);
    }
    return missions;
}

// The buildable structures, hidden until built; the storage box opens the storage panel.
void buildStructures(GameController& controller, const GamePlayLayout& layout, const GamePlayHud& hud) {
    GameObject* group = worldObject("Structures", nullptr, Vector3::zero());
    struct Structure {
        const char* name;
        // A pointer to member names the controller field that receives the structure, which lets
        // one loop fill five different fields.
        engine::Ref<GameObject> WorldObjects::*field;
        Vector3 size;
    };
    // The row number is also the index given to layout.structure, so the order must match the
    // layout: TanningRack is row 2 and stands at structure(2). Reordering the rows would swap the
    // places of the structures.
    const std::array<Structure, 5> kStructures{{
        {"Campfire", &WorldObjects::Campfire, {1.5f, 1, 1.5f}},
        {"StorageBox", &WorldObjects::StorageBox, {1.2f, 1, 0.8f}},
        {"TanningRack", &WorldObjects::TanningRack, {2, 2, 0.6f}},
        {"Boat", &WorldObjects::Boat, {3, 1.5f, 7}},
        {"Shelter", &WorldObjects::Shelter, {4, 3, 4}},
    }};
    for (size_t i = 0; i < kStructures.size(); ++i) {
        GameObject* object = worldObject(kStructures[i].name, group, layout.structure(static_cast<int>(i)));
        engine::addBoxCollider(object, kStructures[i].size);
        controller.world().*kStructures[i].field = object;
        object->addComponent<engine::MinimapMarker>()->icon = kStructures[i].name;
        object->setActive(false);
    }
    // StorageBox is used without a check because the loop above has just filled that field.
    auto* storage = controller.world().StorageBox->addComponent<StorageInventory>();
    storage->inventory = hud.storagePanel;
    storage->StorageButton = hud.storageButton;
    // A missing storage button, or one without a Button component, is tolerated: the box is still
    // built but no click opens it. The operation is looked up by its text, so "openstorage" must
    // match the name StorageInventory answers to.
    if (auto* open = hud.storageButton ? hud.storageButton->getComponent<engine::Button>() : nullptr)
        open->onClick.addCall(storage, "openstorage");
}

}  // namespace

// The default parts have `world` set, so this builds the full scene.
void buildGamePlayScene(engine::Scene& scene) {
    buildGamePlaySceneParts(scene, GamePlaySceneParts{});
}

void buildGamePlaySceneParts(engine::Scene&, GamePlaySceneParts parts) {
    const GamePlayLayout layout = loadGamePlayLayout();
    ensureSoundManager();
    GameObject* host = GameObject::create("GameController");
    GameController* controller = host->addComponent<GameController>();
    controller->itemDatabase = engine::Resources::load<ItemDataBaseList>("ItemDatabase");

    // The camera comes before the player, whose weapons aim with it; the rig gets its target
    // afterwards, when the player exists.
    GameObject* camera = worldObject("Main Camera", nullptr, layout.missionStart(0));
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    auto* rig = camera->addComponent<engine::CameraRig>();
    GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    GameObject::create("InitializeAds")->addComponent<InitializeAds>();

    const GamePlayHud hud = buildGamePlayHud(*controller, layout);
    GameObject* player = buildPlayer(*controller, layout, hud, camera);
    rig->target = player;
    // Passing true includes inactive children, so maps on panels that are hidden at this moment
    // also learn who the player is.
    for (MapView* map : hud.canvas->getComponentsInChildren<MapView>(true)) map->player = player;
    rig->lookPad = hud.look;
    wireJump(*player, hud.canvas);
    // Must come before hud_look::dress, which looks up "Button-Jump/Button-Run" to hide its
    // caption and add the icon; in the other order the button would keep its plain caption.
    addRunButton(*player, hud.canvas);
    hud_look::dress(*controller, hud.canvas, player);
    controller->player().ChangeMode = rig;

    if (parts.world) {
        installGamePlayGround(layout);
        // Env is stored first because buildIsland is given the object through this field.
        controller->world().Env = buildEnvironment();
        buildIsland(*controller->world().Env);
    }
    // The tube is inactive but can still be found through its parent's transform. Without it the
    // missions are built all the same, with a null body for the tow.
    engine::Transform* tube = player->transform().find("WaterTube");
    controller->world().Missions =
        buildMissions(layout, hud, tube ? tube->gameObject()->getComponent<engine::Rigidbody>() : nullptr);
    // Needed with or without the world: it fills the structure fields, including the Campfire that
    // the world steps below start from.
    buildStructures(*controller, layout, hud);
    if (parts.world) stations_content::buildStations(*controller, layout, *hud.canvas);
    buildInventoryInteraction(*controller, layout, hud, player);
    if (parts.world) {
        // The Campfire's parent is the "Structures" group, so this passes all five structures at
        // once; if there is no Campfire, null goes in its place.
        settleGamePlayObjects(controller->world().Missions.get(),
                              controller->world().Campfire
                                  ? controller->world().Campfire->transform().parent()->gameObject()
                                  : nullptr);
        buildWorldScripts(*controller, *camera);
        models::dressGamePlayScene(controller->world().Missions.get(),
                                   controller->world().Campfire
                                       ? controller->world().Campfire->transform().parent()->gameObject()
                                       : nullptr);
        character_models::dressPlayers(*controller);
    }

    GameObject* birds = worldObject("BirdVoice", nullptr, layout.missionStart(5));
    auto* birdSong = birds->addComponent<engine::AudioSource>();
    birdSong->setClip(clip("Birds", 30));
    birdSong->setLoop(true);
    birdSong->setPlayOnAwake(true);
    // With the object inactive, play-on-awake does not start the song; it begins to loop once
    // AudioBirdVoice is activated.
    birds->setActive(false);
    controller->world().AudioBirdVoice = birds;
    if (parts.world) dressGamePlayWorld(camera, player);
}

void registerGamePlayPictures() {
    // A local static is initialised once, so the lambda registers the loaders on the first call
    // and later calls skip it. Its return value serves just to give the static something to hold.
    static const bool registered = [] {
        const std::array<Color, 5> loading{{
            {0.16f, 0.38f, 0.55f, 1},
            {0.2f, 0.5f, 0.3f, 1},
            {0.55f, 0.42f, 0.25f, 1},
            {0.45f, 0.45f, 0.5f, 1},
            {0.6f, 0.55f, 0.3f, 1},
        }};
        // Picture names count from 1 but the colours from 0, so "Loading/1" takes loading[0] and
        // "Loading/5" takes loading[4].
        for (int n = 1; n <= 5; ++n) {
            const std::string path = "Loading/" + std::to_string(n);
            const Color color = loading[static_cast<size_t>(n - 1)];
            // The path and colour are captured by value because the loader can run long after this
            // loop's variables are gone.
            engine::Resources::registerLoader<engine::Sprite>(
                path, [path, color] { return engine::Sprite::solid(path, 16, 9, color); });
        }
        // One loader answers for any name after the prefix and names the sprite with the whole
        // path: "Hints/Axe" gives a plain 8 by 8 sprite called "Hints/Axe".
        engine::Resources::registerPrefixLoader<engine::Sprite>("Hints/", [](const std::string& path) {
            return engine::Sprite::solid(path, 8, 8, Color{0.9f, 0.85f, 0.7f, 1});
        });
        return true;
    }();
    (void)registered;
}
