/*
 * Checks what the game scene holds shortly after it is entered, for different sets of stored
 * preferences. A test writes its keys first, then calls enter(), which builds the scene and runs
 * one frame, and then reads the result through gc(). Keys written after enter() come too late for
 * the choices made while the scene starts. The fixture empties the store once per test, so a loop
 * that enters the scene several times must clear or overwrite the keys itself. Every entry brings
 * a new controller, so references taken from gc() must be fetched again afterwards.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GamePlayFixture.h"
#include "gameplay/RecipeCard.h"
#include "gameplay/SceneLayout.h"
#include "items/PlayerInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Language.h"
#include "platform/ui/Text.h"
#include "stations/FireCampHandler.h"
#include "world/BloodScreenEffect.h"

namespace {

using engine::GameObject;
using testing::ElementsAre;

// Returns the child indexes of the active mission set-ups. The index is the mission number, so
// stored mission 7 is expected to give {7}. Returning the whole list rather than the first hit
// lets the callers' ElementsAre also fail when a second set-up is left on.
std::vector<int> shownMissionSetups(const GameController& c) {
    std::vector<int> out;
    for (int i = 0; i < c.world().Missions->transform().childCount(); ++i)
        if (c.world().Missions->transform().getChild(i)->gameObject()->activeSelf()) out.push_back(i);
    return out;
}

// With an empty store, mission 0 applies and the intro plays: the player object is still off and
// the first of the two backpacks is in use.
TEST_F(GamePlayTest, ASlotWithNoKeysStartsTheIntroWithTheSmallBackpackAndOneApple) {
    enter();
    GameController& c = gc();
    // Asserted, not expected, because the next lines index the list and must not run on an empty
    // one.
    ASSERT_EQ(c.backpack().Inventories.size(), 2u);
    EXPECT_EQ(c.backpack().InventoryPannel, c.backpack().Inventories[0]);
    EXPECT_EQ(c.player()._inventory.get(), c.backpack().Inventories[0]->getComponent<Inventory>());
    EXPECT_THAT(shownMissionSetups(c), ElementsAre(0));
    EXPECT_FALSE(c.player().PlayerObj->activeSelf());
    EXPECT_TRUE(c.world().Env->activeSelf());
    EXPECT_FALSE(GameController::dailyrewardflg);
    EXPECT_TRUE(engine::Application::screenNeverSleeps());

    // The two waits bracket the moment the intro hides its panels: about 1.1 seconds in the apple
    // is there and both panels still show, and by about 1.3 seconds both are off. Changing the
    // intro's timing means moving these numbers.
    run(1.1);
    EXPECT_THAT(backpack(), ElementsAre("Apple x1"));
    EXPECT_TRUE(shown(c.dialogs().StoryPannel));
    EXPECT_TRUE(shown(c.hud().Canvess));
    run(0.2);
    EXPECT_FALSE(shown(c.dialogs().StoryPannel));
    EXPECT_FALSE(shown(c.hud().Canvess));
}

// Each key is given a value that differs from what an empty store leads to, so a key that is not
// read shows up as a failed check.
TEST_F(GamePlayTest, TheSlotsKeysChooseBackpackMissionStructuresAndSettings) {
    keys::bagPack.set(2);
    keys::mission.set(7);
    keys::tutorial2.set("Yes");
    keys::shelter.set("Done");
    keys::boat.set("Done");
    keys::axeCount.set(3);
    keys::knifeCount.set(2);
    keys::mode.set("First");
    keys::volume.set(0.25f);
    keys::graphic.set(4);
    keys::pickItemMode.set("Auto");
    // Class-wide state, not a stored key: it starts at 4 to show that entering the scene sets the
    // count back to 0.
    MissionState::MissionCountTree = 4;
    enter();
    GameController& c = gc();

    // The stored backpack number counts from one: 2 picks Inventories[1].
    EXPECT_EQ(c.backpack().InventoryPannel, c.backpack().Inventories[1]);
    EXPECT_EQ(c.player()._inventory.get(), c.backpack().Inventories[1]->getComponent<Inventory>());
    EXPECT_THAT(shownMissionSetups(c), ElementsAre(7));
    ASSERT_TRUE(c.player().PlayerObj->activeSelf());
    // The expected place is read from the set-up's own start point, so moving that point in the
    // layout does not break the test. Only x and z are compared; the height is left open.
    const engine::Vector3 start =
        scene_layout::startPoint(scene_layout::missionSetup(c.world().Missions.get(), 7))
            ->transform()
            .position();
    EXPECT_FLOAT_EQ(c.player().PlayerObj->transform().position().x, start.x);
    EXPECT_FLOAT_EQ(c.player().PlayerObj->transform().position().z, start.z);
    EXPECT_TRUE(shown(c.dialogs().StoryPannel));
    EXPECT_TRUE(shown(c.hud().Canvess));
    EXPECT_TRUE(shown(c.world().AudioBirdVoice));

    EXPECT_TRUE(shown(c.world().Shelter));
    EXPECT_TRUE(shown(c.world().Boat));
    // These three have no key stored, which must leave them hidden while the two marked "Done"
    // show.
    EXPECT_FALSE(shown(c.world().Campfire));
    EXPECT_FALSE(shown(c.world().TanningRack));
    EXPECT_FALSE(shown(c.world().StorageBox));

    EXPECT_EQ(ToolState::countaxe, 3);
    EXPECT_EQ(ToolState::knifecountattack, 2);
    EXPECT_EQ(MissionState::MissionCountTree, 0);
    EXPECT_FALSE(c.player().ChangeMode->isThirdPerson());
    EXPECT_FLOAT_EQ(c.dialogs().Volumeslider->value(), 0.25f);
    // The stored graphics level counts from one and the dropdown from zero, so 4 becomes 3.
    EXPECT_EQ(c.dialogs().dropdwn->value(), 3);
    EXPECT_FLOAT_EQ(c.dialogs().ControlHandler->value(), 1);
    EXPECT_EQ(c.hud().AutoImage->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(c.player().weaponList.size(), 4u);
    EXPECT_EQ(c.player().playerVitals.get(), c.player().PlayerObj->getComponent<engine::Vitals>());

    // 1.5 seconds lies past the point, at about 1.3 seconds, where mission 0 would have granted
    // the apple and hidden the panel.
    run(1.5);
    EXPECT_TRUE(backpack().empty()) << "no apple once the second tutorial stage is done";
    EXPECT_TRUE(shown(c.dialogs().StoryPannel)) << "the intro's hiding is for mission 0 only";
}

// An absent key and "Second" both give third person with the slider at 0. "First" gives first
// person with the slider at 1, and so does an unknown value such as "Odd".
TEST_F(GamePlayTest, TheCameraAndTheControlsSliderAgreeOnTheStoredMode) {
    struct Case {
        const char* mode;  // nullptr: never stored, as on a fresh install
        bool third;
    };
    // The scene is entered once per row within one test, so the store keeps the previous row's
    // mode unless this row overwrites or erases it.
    for (const Case& c : {Case{nullptr, true}, Case{"Second", true}, Case{"First", false}, Case{"Odd", false}}) {
        SCOPED_TRACE(c.mode ? c.mode : "absent");
        if (c.mode)
            keys::mode.set(c.mode);
        else
            keys::mode.erase();
        enter(kWithoutWorld);
        EXPECT_EQ(gc().player().ChangeMode->isThirdPerson(), c.third);
        EXPECT_FLOAT_EQ(gc().dialogs().ControlHandler->value(), c.third ? 0 : 1);
        if (c.third) {
            EXPECT_FLOAT_EQ(gc().player().ChangeMode->zoomDistance(), 1.0f) << "the short zoom";
        }
    }
}

// In first person the arms object is switched on and the torso's renderer is disabled, while the
// model object itself stays active. Hiding the body by deactivating the model would fail the last
// check.
TEST_F(GamePlayTest, TheCameraSeesTheFigureFromBehindAndOnlyTheArmsFromTheEyes) {
    struct Case {
        const char* mode;
        bool eyes;
    };
    for (const Case& c : {Case{"First", true}, Case{"Second", false}}) {
        SCOPED_TRACE(c.mode);
        keys::mode.set(c.mode);
        enter();
        engine::Transform* arms = gc().player().ChangeMode->transform().find("FirstPersonArms/Arms");
        ASSERT_NE(arms, nullptr);
        EXPECT_EQ(arms->gameObject()->activeSelf(), c.eyes);
        engine::Transform* torso = gc().player().PlayerModels[0]->transform().find("Torso");
        ASSERT_NE(torso, nullptr);
        EXPECT_EQ(torso->gameObject()->getComponent<engine::MeshRenderer>()->enabled(), !c.eyes);
        EXPECT_TRUE(gc().player().PlayerModels[0]->activeSelf())
            << "the model on show stays on show for the game";
    }
}

// One row of stored progress and the look it must lead to. The test name is built from the mission
// and the two outfit flags alone, and GoogleTest needs unique names, so two rows must not share
// all three.
struct ModelCase {
    int mission;
    bool firstOutfit;
    bool secondOutfit;
    // Index into PlayerModels, 0 or 1.
    int shownModel;
    // Index into _CharacterImages, which holds five pictures, so 0 to 4.
    int portrait;
    // Whether each model's material carries its outfit texture. This is checked for both models,
    // including the one that is hidden.
    bool firstDressed;
    bool secondDressed;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const ModelCase& c, std::ostream* os) {
        *os << "mission" << c.mission << (c.firstOutfit ? "WithFirstOutfit" : "")
            << (c.secondOutfit ? "WithSecondOutfit" : "");
    }
};

// Joins the scene fixture with a parameter, so each row runs as its own test with a fresh store
// and needs no clearing between rows.
class CharacterModelTest : public GamePlayTest, public testing::WithParamInterface<ModelCase> {};

TEST_P(CharacterModelTest, TheMissionAndTheOutfitsPickModelPortraitAndTexture) {
    const ModelCase& m = GetParam();
    keys::mission.set(m.mission);
    keys::tutorial2.set("Yes");
    // An outfit not owned is left as a missing key, as in a store that never had it.
    if (m.firstOutfit) keys::clothes1.set("Done");
    if (m.secondOutfit) keys::clothes.set("Done");
    enter();
    GameController& c = gc();
    EXPECT_EQ(c.player().PlayerModels[0]->activeSelf(), m.shownModel == 0);
    EXPECT_EQ(c.player().PlayerModels[1]->activeSelf(), m.shownModel == 1);
    EXPECT_EQ(GameController::IndexofModel, m.shownModel);
    const auto& portrait = c.hud()._CharacterImages[static_cast<size_t>(m.portrait)];
    EXPECT_EQ(c.hud().CharacterImage->sprite, portrait);
    EXPECT_EQ(c.hud().CharacterImage1->sprite, portrait);
    // The comparison's result is matched against the flag, so a texture set too early fails just
    // as a missing one does.
    EXPECT_EQ(c.player().PlayerModels_Material[0]->mainTexture == c.player().PlayerModels_Texture[0],
              m.firstDressed);
    EXPECT_EQ(c.player().PlayerModels_Material[1]->mainTexture == c.player().PlayerModels_Texture[1],
              m.secondDressed);
    // The model on show wears it: its shirt, or its outfit once dressed.
    const auto shown = static_cast<size_t>(m.shownModel);
    engine::Transform* torso = c.player().PlayerModels[shown]->transform().find("Torso");
    ASSERT_NE(torso, nullptr);
    auto* clothes = torso->gameObject()->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(clothes && clothes->material);
    // For example, mission 23 shows model 1 with secondDressed false, so the wanted texture is
    // that model's name followed by " Shirt", even though the second outfit's key is stored.
    const std::string wanted = c.player().PlayerModels[shown]->name() +
                               ((shown == 0 ? m.firstDressed : m.secondDressed) ? " Outfit" : " Shirt");
    EXPECT_EQ(clothes->material->texture, "Textures/" + wanted);
}

// Owning an outfit is not enough; the mission counts too. With the first outfit stored, mission 21
// leaves model 0 undressed and mission 22 dresses it. With both stored, mission 23 leaves model 1
// undressed and mission 24 dresses it.
INSTANTIATE_TEST_SUITE_P(Missions, CharacterModelTest,
                         testing::Values(ModelCase{12, false, false, 1, 1, false, false},
                                         ModelCase{22, true, false, 0, 3, true, false},
                                         ModelCase{21, true, false, 1, 1, false, false},
                                         ModelCase{5, false, true, 0, 0, false, false},
                                         ModelCase{24, true, true, 0, 4, true, true},
                                         ModelCase{23, true, true, 1, 3, true, false}),
                         testing::PrintToStringParamName());

// Prize 2 puts one Meat in the backpack and prize 9 puts nothing there, yet in both cases the
// pending key is erased, so a later entry finds no prize to grant again.
TEST_F(GamePlayTest, ThePendingSpinPrizeIsGrantedOnceWithoutAHelpCard) {
    struct Case {
        int prize;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{2, {"Meat x1"}}, Case{9, {}}}) {
        SCOPED_TRACE(c.prize);
        // Removes what the previous pass stored, spinTemp above all, which would otherwise already
        // read "Yes".
        engine::Prefs::deleteAll();
        keys::tutorial2.set("Yes");
        keys::mission.set(5);
        keys::spinValue.set(c.prize);
        enter(kWithoutWorld);
        run(0.6);
        EXPECT_EQ(backpack(), c.expected);
        EXPECT_FALSE(keys::spinValue.exists());
        EXPECT_EQ(keys::spinTemp.get(), "Yes");
        EXPECT_FALSE(shown(gc().dialogs().HelpDialoug));
    }
}

// Health is stored as it is, but hunger and thirst are stored as what is left of 100: a stored
// hunger of 70 comes back as hunger level 30.
TEST_F(GamePlayTest, StoredVitalsComeBackAndEveryReadoutChangeIsStored) {
    keys::mission.set(6);
    keys::tutorial2.set("Yes");
    keys::health.set(40);
    keys::hunger.set(70);
    enter(kWithoutWorld);
    run(0.1);
    engine::Vitals& vitals = *gc().player().playerVitals;
    EXPECT_FLOAT_EQ(vitals.health(), 40);
    EXPECT_NEAR(vitals.hungerLevel(), 30, 0.1);
    EXPECT_NEAR(vitals.thirstLevel(), 0, 0.1) << "nothing stored keeps the character's own value";

    vitals.damage(15);
    vitals.raiseThirst(20);
    run(0.1);
    // 40 - 15 = 25 for health; a thirst level raised from 0 to 20 is stored as 100 - 20 = 80.
    EXPECT_FLOAT_EQ(keys::health.get(), 25);
    EXPECT_NEAR(keys::thirst.get(), 80, 0.1);
}

TEST_F(GamePlayTest, DeathOpensTheFailureDialogWhoseRetryReplaysTheSameMissionWithFullVitals) {
    keys::mission.set(9);
    keys::tutorial2.set("Yes");
    // All three start away from 100, so the values of 100 read after the death can only have been
    // written by it.
    keys::health.set(30);
    keys::hunger.set(20);
    keys::thirst.set(10);
    enter();
    run(0.1);
    gc().player().playerVitals->damage(1000);
    run(0.1);
    EXPECT_FLOAT_EQ(keys::health.get(), 100) << "stored at the death, before any choice";
    EXPECT_FLOAT_EQ(keys::hunger.get(), 100);
    EXPECT_FLOAT_EQ(keys::thirst.get(), 100);
    ASSERT_TRUE(shown(gc().dialogs().FailureDialog));
    // Seven seconds of frames: game time stops two seconds in.
    for (int frame = 0; frame < 420; ++frame) engine.frame(kFrame);
    // The frames above are counted by hand because run() waits for game time to advance and would
    // never return once the time scale is 0.
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the dialog pauses the game behind its cover";
    EXPECT_TRUE(shown(gc().dialogs().FailureDialog)) << "nothing reloads until the player chooses";
    EXPECT_FALSE(shown(gc().dialogs().Fadebackground));

    engine::Transform* retry = gc().dialogs().FailureDialog->transform().find("Retry");
    ASSERT_NE(retry, nullptr);
    // Invokes the click handler directly, without pointer input. The time scale must be 1 again
    // before the next wait, whose limit is also measured in game time.
    retry->gameObject()->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(shown(gc().dialogs().FailureDialog));
    EXPECT_TRUE(shown(gc().dialogs().Fadebackground));
    // The rebuilt scene has the same name as the old one, so only a changed controller instance id
    // shows that the reload took place.
    ASSERT_GT(runUntilNewController(6), 0) << "the scene is built again";
    EXPECT_EQ(sceneName(), "GamePlay");
    EXPECT_EQ(keys::mission.get(), 9);
    run(0.1);
    EXPECT_FLOAT_EQ(gc().player().playerVitals->health(), 100);
    EXPECT_NEAR(gc().player().playerVitals->hungerLevel(), 0, 0.1);
}

// Hunger or thirst counts as the cause only at a level of 100. At 99 for both, the death is put
// down to wounds.
TEST_F(GamePlayTest, TheDeathMessageSaysWhatKilledThePlayer) {
    struct Case {
        float hungerLevel, thirstLevel;
        const char* message;
    } cases[] = {
        {100, 20, "death.hunger"},
        {30, 100, "death.thirst"},
        {100, 100, "death.hungerAndThirst"},
        {99, 99, "death.wounds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The death in the previous pass stored vitals, which would carry over into this one.
        engine::Prefs::deleteAll();
        keys::mission.set(9);
        keys::tutorial2.set("Yes");
        enter();
        run(0.1);
        engine::Vitals& vitals = *gc().player().playerVitals;
        // The levels are set before the fatal damage, so they are in place when the cause of death
        // is worked out.
        vitals.setHungerLevel(c.hungerLevel);
        vitals.setThirstLevel(c.thirstLevel);
        vitals.damage(1000);
        // Kept short on purpose: the failure dialog stops game time about two seconds after a
        // death, and a longer run() would then never return.
        run(0.1);
        ASSERT_TRUE(shown(gc().dialogs().DeathMessage));
        EXPECT_EQ(gc().dialogs().DeathMessage->getComponent<engine::Text>()->text,
                  engine::texts::get(c.message));
        // Without this, the check above would also pass if the lookup merely gave back the key it
        // was asked for.
        EXPECT_NE(engine::texts::get(c.message), c.message) << "the table has the message";
    }
}

// The controller's object fields the scene leaves to play.
const std::vector<std::string> kSetByPlay{"_SplitItemDelete", "WoodsParent",         "StonesParent",
                                          "FibersParent",     "NavigationSystemObj", "NavigationCanvasObj"};

// Expects every object field of `c` but those named in `unset` to hold objects.
void expectFieldsWired(const GameController& c, const std::vector<std::string>& unset) {
    // Walks the controller's own field list, so a field added there is checked with no change
    // here. An empty list fails as well as a null entry. Names in `unset` are skipped, not checked
    // to be empty, and a misspelt name there skips nothing.
    for (const engine::ObjectField& field : c.objectFields()) {
        if (std::find(unset.begin(), unset.end(), field.name) != unset.end()) continue;
        const std::vector<GameObject*> objects = field.objects();
        EXPECT_FALSE(objects.empty()) << field.name;
        for (size_t i = 0; i < objects.size(); ++i)
            EXPECT_NE(objects[i], nullptr) << field.name << "[" << i << "]";
    }
}

TEST_F(GamePlayTest, EveryFieldTheSceneSetsIsWired) {
    keys::mission.set(3);
    // Comes before enter() so that the scene is built with the real pictures, which the hasPixels
    // check on the recipes relies on.
    usePictureFiles();
    enter();
    expectFieldsWired(gc(), kSetByPlay);
    GameController& c = gc();
    EXPECT_EQ(c.craft().ItemAvail.size(), 4u);
    EXPECT_EQ(c.hud().ToolBar_Button.size(), 4u);
    EXPECT_EQ(c.hud()._CharacterImages.size(), 5u);
    std::vector<std::string> buttons, setups;
    const RecipeCard* card = c.craft().CraftItemDetail->getComponent<RecipeCard>();
    ASSERT_NE(card, nullptr);
    // Guards the loop below, which uses one index for both lists.
    ASSERT_EQ(card->lines.size(), c.craft().ItemAvail.size());
    for (size_t i = 0; i < card->lines.size(); ++i)
        EXPECT_EQ(card->lines[i].have.get(), c.craft().ItemAvail[i].get()) << "the held count of line " << i;
    for (const auto& b : c.craft().CraftItems_Button) {
        buttons.push_back(b->gameObject()->name());
        const engine::Transform* picture = b->gameObject()->transform().find("Picture");
        const engine::Image* image = picture ? picture->gameObject()->getComponent<engine::Image>() : nullptr;
        EXPECT_TRUE(image && image->sprite && image->sprite->hasPixels())
            << "the recipe " << b->gameObject()->name() << " shows its product's picture";
    }
    // ElementsAre compares order too, so moving a recipe button within the list fails here even
    // when none is missing.
    EXPECT_THAT(buttons, ElementsAre("Axe", "PickAxe", "Rope", "StorageBox", "Campfire", "Knife", "Shelter",
                                     "Bow", "TanningRack", "ThickClothes", "Clothes", "Boat", "WoodBoard"));
    // One set-up for each mission number from 0 to 25. A new mission needs this count and the
    // loop's bound raised together, and a start point in its set-up.
    ASSERT_EQ(c.world().Missions->transform().childCount(), 26);
    for (int n = 0; n < 26; ++n)
        EXPECT_EQ(scene_layout::startPoint(scene_layout::missionSetup(c.world().Missions.get(), n))->name(),
                  "StartPoint")
            << n;
    EXPECT_TRUE(c.player().PlayerObj->compareTag("Player"));
    EXPECT_EQ(c.player().PlayerObj->getComponent<PlayerInventory>()->inventorys, c.backpack().Inventories);
    EXPECT_NE(engine::GameObject::findWithTag("MainCamera"), nullptr);
    EXPECT_NE(engine::EventSystem::current(), nullptr);
}

// The scene without its world, which the tests of single rules use, wires the same controller
// fields but the environment, and has no ground, stations or world scripts.
TEST_F(GamePlayTest, TheSceneWithoutItsWorldWiresEveryFieldButTheEnvironment) {
    keys::mission.set(3);
    enter(kWithoutWorld);
    std::vector<std::string> unset = kSetByPlay;
    // Env belongs to the world, so it joins the fields that may stay empty here; the others must
    // be wired as in the whole scene.
    unset.push_back("Env");
    expectFieldsWired(gc(), unset);
    EXPECT_EQ(gc().world().Env.get(), nullptr);
    EXPECT_EQ(engine::GameObject::findObjectOfType<FireCampHandler>(true), nullptr) << "no stations";
    EXPECT_EQ(engine::GameObject::findObjectOfType<BloodScreenEffect>(true), nullptr) << "no world scripts";
    // An empty optional means no ground was found at the origin, which is different from ground at
    // height 0.
    EXPECT_EQ(engine::Physics::groundHeight(0, 0), std::nullopt) << "no ground";
    EXPECT_TRUE(gc().player().PlayerObj->compareTag("Player"));
    EXPECT_EQ(gc().player().PlayerObj->getComponent<PlayerInventory>()->inventorys,
              gc().backpack().Inventories);
    // The mission set-ups are not part of the world, so all 26 are still present.
    EXPECT_EQ(gc().world().Missions->transform().childCount(), 26);
    EXPECT_NE(engine::EventSystem::current(), nullptr);
}

}  // namespace
