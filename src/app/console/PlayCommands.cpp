#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "gameplay/GameController.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/packages/character/Animal.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/physics/Collider.h"

namespace {

using engine::GameObject;

engine::WeaponManager* playerWeapons() {
    if (GameController* gc = GameController::_instance.get())
        if (engine::WeaponManager* wm = gc->obj.get()) return wm;
    return GameObject::findObjectOfType<engine::WeaponManager>();
}

bool grantCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 2) return false;
    auto id = parseIntWord(args[0].text);
    auto amount = parseIntWord(args[1].text);
    if (!id || !amount || *amount <= 0) return ctx.fail("grant needs an item id and an amount above 0");
    GameController* gc = GameController::_instance.get();
    if (!gc) return ctx.fail("no game controller in this scene");
    auto database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    if (!database || !database->getItemByID(*id)) return ctx.fail("no item " + std::to_string(*id));
    gc->additeminventory(*id, *amount);
    return true;
}

bool hitCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    auto* collider = t.object->getComponentInChildren<engine::Collider>();
    if (!collider) return ctx.fail(args[0].text + " has no collider");
    engine::WeaponManager* weapons = playerWeapons();
    engine::Weapon* inHand = weapons ? weapons->currentWeapon() : nullptr;
    engine::WeaponHit::deliver(inHand, *collider, collider->transform().position());
    return true;
}

bool killCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    for (engine::Animal* animal : GameObject::findObjectsOfType<engine::Animal>()) {
        if (animal->isDead() || animal->name() != args[0].text) continue;
        engine::WeaponManager* weapons = playerWeapons();
        animal->die(true, weapons ? weapons->currentWeapon() : nullptr);
        return true;
    }
    return ctx.fail("no living animal named " + quoteText(args[0].text));
}

bool weaponCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    engine::WeaponManager* weapons = playerWeapons();
    if (!weapons) return ctx.fail("no weapon manager in this scene");
    for (int slot = 0; slot < weapons->slotCount(); ++slot) {
        engine::Weapon* w = weapons->weaponInSlot(slot);
        if (!w || w->name() != args[0].text) continue;
        if (!w->haveWeapon) return ctx.fail(quoteText(args[0].text) + " is not owned");
        if (!weapons->switchToSlot(slot)) return ctx.fail("cannot switch to " + quoteText(args[0].text));
        ctx.out << "weapon " << weapons->currentSlot() << '\n';
        return true;
    }
    return ctx.fail("no weapon named " + quoteText(args[0].text));
}

bool tpCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    GameObject* player = GameObject::findWithTag("Player");
    if (!player) return ctx.fail("no active player in this scene");
    engine::Vector3 to = t.object->transform().position();
    if (auto* mover = player->getComponent<engine::PlayerMovement>())
        mover->teleport(to);
    else
        player->transform().setPosition(to);
    return true;
}

engine::Vitals* playerVitals() {
    if (GameController* gc = GameController::_instance.get())
        if (engine::Vitals* v = gc->fps.get()) return v;
    GameObject* player = GameObject::findWithTag("Player");
    return player ? player->getComponentInChildren<engine::Vitals>(true) : nullptr;
}

bool vitalsCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    engine::Vitals* v = playerVitals();
    if (!v) return ctx.fail("no player vitals in this scene");
    ctx.out << "vitals health=" << formatFloat(v->health()) << " hunger=" << formatFloat(v->hungerLevel())
            << " thirst=" << formatFloat(v->thirstLevel()) << " stamina=" << formatFloat(v->stamina()) << '\n';
    return true;
}

bool hurtCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    auto amount = parseFloatWord(args[0].text);
    if (!amount || *amount < 0) return ctx.fail("hurt needs an amount of 0 or more");
    engine::Vitals* v = playerVitals();
    if (!v) return ctx.fail("no player vitals in this scene");
    v->damage(*amount);
    return true;
}

}  // namespace

void addPlayCommands(ConsoleCommandTable& table) {
    table["grant"] = {"grant ID N", grantCommand};
    table["hit"] = {"hit TARGET", hitCommand};
    table["kill"] = {"kill NAME", killCommand};
    table["weapon"] = {"weapon NAME", weaponCommand};
    table["tp"] = {"tp TARGET", tpCommand};
    table["vitals"] = {"vitals", vitalsCommand};
    table["hurt"] = {"hurt AMOUNT", hurtCommand};
}
