/*
 * Drives the player's side of the running game from console words: items, hits, kills, tools,
 * position and vitals. A handler returns plain false on a wrong argument count and refuses a bad
 * value or a missing object through ctx.fail with a reason. The player's parts are looked up
 * afresh by each command, so no pointer is kept across a scene change. The hit command is the
 * involved one: it records the target's state, delivers one hit through the game's own route, then
 * works out the result by comparing before and after. addPlayCommands enters the handlers in the
 * shared table.
 */
#include <algorithm>
#include <string>

#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "gameplay/Gathering.h"
#include "gameplay/PlayerParts.h"
#include "items/Inventory.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/Resources.h"
#include "platform/packages/character/Animal.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/physics/Collider.h"
#include "stations/CoconutCut.h"
#include "stations/ResourceHitDelivery.h"
#include "stations/StoneCut.h"
#include "stations/TreeCut.h"

namespace {

using engine::GameObject;

// Prefers the manager wired to the scene's PlayerParts and falls back to the first one found in
// the scene, so a scene without that wiring still works. The result can be null, and callers must
// test it.
engine::WeaponManager* playerWeapons() {
    if (PlayerParts* player = engine::activeScenePart<PlayerParts>())
        if (engine::WeaponManager* wm = player->weaponManager.get()) return wm;
    return GameObject::findObjectOfType<engine::WeaponManager>();
}

bool grantCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 2) return false;
    auto id = parseIntWord(args[0].text);
    auto amount = parseIntWord(args[1].text);
    // Zero is refused along with negative amounts, which also keeps the clamp range below valid,
    // since its upper bound is then at least 1.
    if (!id || !amount || *amount <= 0)
        return ctx.fail("grant needs an item id and an amount from 1 to " + std::to_string(kMaxIntWord));
    Gathering* gathering = engine::activeScenePart<Gathering>();
    PlayerParts* player = engine::activeScenePart<PlayerParts>();
    if (!gathering || !player) return ctx.fail("no game controller in this scene");
    // The id is looked up before anything is granted, so an unknown item fails without touching
    // the inventory.
    auto database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    if (!database || !database->getItemByID(*id)) return ctx.fail("no item " + std::to_string(*id));
    if (!player->_inventory) return ctx.fail("the game controller has no main inventory");
    // grant's result is read as the number of items that found no place. The clamp keeps the
    // printed figures within 0 and the amount asked for: with 5 asked and 2 lost, the line reads
    // "granted 45 x3 lost 2".
    const int lost = std::clamp(gathering->grant(*id, *amount), 0, *amount);
    ctx.out << "granted " << *id << " x" << (*amount - lost);
    if (lost > 0) ctx.out << " lost " << lost;
    ctx.out << '\n';
    return true;
}

// The resource node on `object`, by the type name and hit count the readout shows.
struct NodeState {
    // Null means that the object carries none of the node components; hitcount then has no meaning
    // and must not be compared.
    const char* type = nullptr;
    int hitcount = 0;
};

// The first matching component decides, so an object with several node types is reported as the
// earliest one tested here. Only the object itself is searched, not its parents or children.
NodeState nodeOn(engine::GameObject& object) {
    if (auto* tree = object.getComponent<TreeCut>()) return {"TreeCut", tree->hitcount};
    if (auto* rock = object.getComponent<StoneCut>()) return {"StoneCut", rock->hitcount};
    if (auto* palm = object.getComponent<CoconutCut>()) return {"CoconutCut", palm->hitcount};
    return {};
}

// What a hit did: "hit TreeCut hitcount=3", "hit Animal Stag health=40", or "hit ignored: WHY".
std::string hitOutcome(engine::GameObject& object, const NodeState& before, const std::string& weapon,
                       engine::Animal* animal, float healthBefore, bool wasDead) {
    const std::string held = weapon.empty() ? std::string("bare hands") : quoteText(weapon);
    if (animal) {
        // The state from before the hit is tested first. Otherwise a blow on a carcass would read
        // as a kill, because isDead() is true in both cases afterwards.
        if (wasDead) return "hit ignored: " + quoteText(animal->name()) + " is already dead";
        if (animal->isDead()) return "hit Animal " + quoteText(animal->name()) + " dead";
        // Exact float comparison is right here: both values come from the same getter around a
        // single hit, so an untouched animal gives the identical number.
        if (animal->health() == healthBefore)
            return "hit ignored: " + quoteText(animal->name()) + " took no damage";
        return "hit Animal " + quoteText(animal->name()) + " health=" + formatFloat(animal->health());
    }
    // From here on the target is no animal, so only a resource node could have reacted.
    if (!before.type) return "hit ignored: " + quoteText(object.name()) + " is no tree, rock, palm or animal";
    // The node is read again after the hit, and a changed count is the only proof that the hit
    // landed. A count going from 2 to 3 prints "hitcount=3"; an unchanged one leads on to the
    // reasons below.
    const NodeState after = nodeOn(object);
    if (after.type && after.hitcount != before.hitcount)
        return std::string("hit ") + after.type + " hitcount=" + std::to_string(after.hitcount);
    // The reasons are tried from the target outwards: no tool suits its tag, the wrong tool is in
    // hand, no delivery is installed. The order matters, as each message assumes that the earlier
    // causes are ruled out.
    const std::string_view needed = ResourceHitDelivery::weaponFor(object);
    if (needed.empty())
        return "hit ignored: " + quoteText(object.name()) + " tagged " + quoteText(object.tag()) +
               " takes no tool";
    if (needed != weapon)
        return "hit ignored: " + std::string(before.type) + " takes the " + std::string(needed) + ", not " +
               held;
    if (!ResourceHitDelivery::installed())
        return "hit ignored: no hit delivery to resource nodes is installed";
    // Reached by elimination: the node takes this tool and delivery is installed, yet the count
    // did not move.
    return std::string("hit ignored: the player has no stamina left");
}

bool hitCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    // The collider may sit on a child of the named object. What is struck, read and reported from
    // here on is the collider's own object, not necessarily the target typed.
    auto* collider = t.object->getComponentInChildren<engine::Collider>();
    if (!collider) return ctx.fail(echoInput(args[0].text) + " has no collider");
    engine::GameObject& hitObject = *collider->gameObject();
    // An ignored hit still returns true: the command itself ran, and the printed line tells the
    // script what happened.
    if (!hitObject.activeInHierarchy()) {
        ctx.out << "hit ignored: " << quoteText(escapeControlAndInvalid(hitObject.name()))
                << " is inactive\n";
        return true;
    }
    engine::WeaponManager* weapons = playerWeapons();
    engine::Weapon* inHand = weapons ? weapons->currentWeapon() : nullptr;
    const std::string weapon = inHand ? inHand->name() : std::string();
    // Looked for upwards as well, since the collider struck may belong to a body part below the
    // Animal.
    engine::Animal* animal = hitObject.getComponentInParent<engine::Animal>();
    // Held as a Ref because the hit may destroy the animal; the plain pointer must not be used
    // after delivery.
    const engine::Ref<engine::Animal> animalRef(animal);
    // Health, death and node state have to be read before deliver(), since hitOutcome has nothing
    // else to compare with.
    const float healthBefore = animal ? animal->health() : 0;
    const bool wasDead = animal && animal->isDead();
    const NodeState before = nodeOn(hitObject);
    const engine::Ref<engine::GameObject> objectRef(&hitObject);
    // The hit point is the position of the collider's transform, not a point computed on its
    // surface. With bare hands inHand is null.
    engine::WeaponHit::deliver(inHand, *collider, collider->transform().position());
    // hitObject is a plain reference, so this test must come before any further use of it. The
    // node type was saved earlier and can still be printed.
    if (!objectRef) {
        ctx.out << "hit " << (before.type ? before.type : "object") << " destroyed\n";
        return true;
    }
    ctx.out << escapeControlAndInvalid(
                   hitOutcome(hitObject, before, weapon, animalRef.get(), healthBefore, wasDead))
            << '\n';
    return true;
}

bool killCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    for (engine::Animal* animal : GameObject::findObjectsOfType<engine::Animal>()) {
        // Dead animals are skipped by name too, so repeating the command moves on to the next
        // living one of that name.
        if (animal->isDead() || animal->name() != args[0].text) continue;
        engine::WeaponManager* weapons = playerWeapons();
        animal->die(true, weapons ? weapons->currentWeapon() : nullptr);
        // Returning at once limits the command to one death and avoids walking on through the list
        // after the scene has changed.
        return true;
    }
    return ctx.fail("no living animal named " + quoteText(echoInput(args[0].text)));
}

bool weaponCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    engine::WeaponManager* weapons = playerWeapons();
    if (!weapons) return ctx.fail("no weapon manager in this scene");
    for (int slot = 0; slot < weapons->slotCount(); ++slot) {
        engine::Weapon* w = weapons->weaponInSlot(slot);
        // Empty slots are passed over. The first slot whose weapon has this name settles the
        // outcome, even when that weapon is not owned.
        if (!w || w->name() != args[0].text) continue;
        if (!w->haveWeapon) return ctx.fail(quoteText(args[0].text) + " is not owned");
        if (!weapons->switchToSlot(slot)) return ctx.fail("cannot switch to " + quoteText(args[0].text));
        // The slot is read back from the manager rather than taken from the loop, so the line
        // shows what the manager itself reports.
        ctx.out << "weapon " << weapons->currentSlot() << '\n';
        return true;
    }
    return ctx.fail("no weapon named " + quoteText(echoInput(args[0].text)));
}

bool tpCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    GameObject* player = GameObject::findWithTag("Player");
    if (!player) return ctx.fail("no active player in this scene");
    engine::Vector3 to = t.object->transform().position();
    // A player with a PlayerMovement is moved through it, so that the mover takes part in the
    // jump; the bare transform is set only when there is none.
    if (auto* mover = player->getComponent<engine::PlayerMovement>())
        mover->teleport(to);
    else
        player->transform().setPosition(to);
    return true;
}

// Follows the same pattern as playerWeapons: the wired reference first, then a search, here below
// the object tagged Player. Null when neither gives one.
engine::Vitals* playerVitals() {
    if (PlayerParts* player = engine::activeScenePart<PlayerParts>())
        if (engine::Vitals* v = player->playerVitals.get()) return v;
    GameObject* player = GameObject::findWithTag("Player");
    return player ? player->getComponentInChildren<engine::Vitals>(true) : nullptr;
}

bool vitalsCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    engine::Vitals* v = playerVitals();
    if (!v) return ctx.fail("no player vitals in this scene");
    ctx.out << "vitals health=" << formatFloat(v->health()) << " hunger=" << formatFloat(v->hungerLevel())
            << " thirst=" << formatFloat(v->thirstLevel()) << " stamina=" << formatFloat(v->stamina())
            << '\n';
    return true;
}

bool hurtCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    auto amount = parseFloatWord(args[0].text);
    // An amount of 0 is accepted and passed on; negative values are refused so that the command
    // cannot be used to heal.
    if (!amount || *amount < 0) return ctx.fail("hurt needs an amount of 0 or more");
    engine::Vitals* v = playerVitals();
    if (!v) return ctx.fail("no player vitals in this scene");
    v->damage(*amount);
    return true;
}

}  // namespace

// Assigning by key replaces an entry already stored under the same word, so command names must be
// unique across the groups sharing this table.
void addPlayCommands(ConsoleCommandTable& table) {
    table["grant"] = {"grant ID N", grantCommand,
                      "Grants N of item ID to the backpack as the game does; prints granted ID xPLACED and "
                      "lost K when the backpack had no room for K.",
                      "grant 45 5"};
    table["hit"] = {"hit TARGET", hitCommand,
                    "One hit of the weapon in hand on the target's collider; prints what it did (hit TreeCut "
                    "hitcount=3, hit Animal \"Stag\" health=40) or hit ignored: WHY.",
                    "hit *Tree"};
    table["kill"] = {"kill NAME", killCommand,
                     "The first living animal of that name dies by the player's hand.", "kill Rabbit"};
    table["weapon"] = {"weapon NAME", weaponCommand, "Takes an owned tool in hand; prints weapon SLOT.",
                       "weapon Axe"};
    table["tp"] = {"tp TARGET", tpCommand, "Moves the player to the target's position.", "tp *EndPoint"};
    table["vitals"] = {"vitals", vitalsCommand, "Prints the player's health, hunger, thirst and stamina.",
                       "vitals"};
    table["hurt"] = {"hurt AMOUNT", hurtCommand, "The player takes AMOUNT of damage.", "hurt 25"};
}
