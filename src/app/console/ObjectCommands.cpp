/*
 * Backs `get`, `press` and `call`, which all resolve their first word to an object. `get` prints
 * its state, `press` clicks it only if a pointer could reach it, and `call` runs a named operation
 * without that check. A wrong number of words returns false; other failures go through ctx.fail.
 */
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/ObjectReadout.h"
#include "app/console/Targets.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"

namespace {

bool getCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    ctx.out << args[0].text << ' ' << describeObject(*t.object) << '\n';
    return true;
}

bool pressCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    engine::GameObject* pressed = t.object;
    // A slot is only the place: the click goes to the item view in it, and an empty slot is an
    // error.
    if (t.isSlot) {
        pressed = panel_layout::slotContent(t.object);
        if (!pressed) return ctx.fail("slot " + echoInput(args[0].text) + " is empty");
    }
    // Must come before the click, since pressObject acts on the object.
    if (std::string why = unreachableReason(*pressed, echoInput(args[0].text)); !why.empty())
        return ctx.fail(why);
    std::string error;
    if (!pressObject(*pressed, error)) return ctx.fail(error);
    return true;
}

bool callCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 2 && args.size() != 3) return false;
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    const std::string& operation = args[1].text;
    engine::OpArg arg;
    if (args.size() == 3) {
        // Quotes force text: 5 is passed as an int, "5" as text. An unquoted word that is no int
        // is passed as text too.
        auto asInt = args[2].quoted ? std::nullopt : parseIntWord(args[2].text);
        if (asInt)
            arg = *asInt;
        else
            arg = args[2].text;
    }
    // The first component with the operation wins, and returning at once means the loop never goes
    // on over a list the operation may have changed.
    for (auto& component : t.object->components()) {
        if (!component->hasOperation(operation)) continue;
        component->callOperation(operation, arg);
        return true;
    }
    return ctx.fail("no operation '" + echoInput(operation) + "' on " + echoInput(args[0].text));
}

}  // namespace

void addObjectCommands(ConsoleCommandTable& table) {
    table["get"] = {
        "get TARGET", getCommand,
        "Prints the object's state: active=, and text=, fill=, value=, interactable=, color=, sprite= "
        "where it has them.",
        "get @MissionTextButton"};
    table["press"] = {"press TARGET", pressCommand,
                      "Clicks the target with the primary button at its centre, where a pointer could (an "
                      "error names what covers it); for PANEL:I the item view in that slot.",
                      "press @TaskDoneDlg/Continue"};
    table["call"] = {"call TARGET OPERATION [ARG]", callCommand,
                     "Runs a named operation of the first component on TARGET that has it, with one optional "
                     "int or text argument.",
                     "call $GameController CraftItemDesicion \"Axe\""};
}
