/*
 * Plays pointer and key input into the game as if a user made it: drags, secondary presses,
 * hovering and key strokes. A pointer command resolves its target word, picks the object to aim
 * at, asks unreachableReason whether a pointer could get there, and only then sends events to the
 * EventSystem. Positions depend on a current canvas layout, so layout has to run before a screen
 * centre is read. Key commands bypass targets and go straight to Input.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "items/Inventory.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerReach.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A point off the screen, where nothing is under the pointer.
constexpr Vector2 kNowhere{-100, -100};
// The number of moves a drag is split into, so that the objects along the way see the pointer pass
// instead of one jump.
constexpr int kDragSteps = 6;

// The object a pointer over TARGET aims at: for a slot, its item's icon when it holds one.
GameObject* aimOf(const TargetLookup& t) {
    if (!t.isSlot) return t.object;
    GameObject* view = Inventory::itemViewOf(t.object);
    // For an empty slot the view is null and is handed on as it is, so icon() has to accept null;
    // the slot itself is then the aim.
    GameObject* icon = panel_layout::icon(view);
    return icon ? icon : t.object;
}

// Moves the pointer to `at` and runs the move.
void pointAt(engine::EventSystem& events, Vector2 at) {
    events.pointerMove(at);
    // The move is worked off here, so its enter and exit effects have happened by the time the
    // command returns.
    events.processQueuedEvents();
}

bool dragCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 2) return false;
    TargetLookup from = resolveTarget(args[0].text);
    if (!from.object) return ctx.fail(from.error);
    if (!from.isSlot) return ctx.fail(args[0].text + " is not a PANEL:I slot");
    GameObject* view = Inventory::itemViewOf(from.object);
    // An empty slot is refused before the target is looked at, as there would be nothing to pick
    // up.
    if (!view) return ctx.fail("slot " + args[0].text + " is empty");
    GameObject* grip = aimOf(from);
    if (std::string why = unreachableReason(*grip, args[0].text); !why.empty()) return ctx.fail(why);
    // The drop target is reached as a press reaches it (shown, on the screen, on top at its centre),
    // checked before anything moves so that a refused drag changes nothing.
    GameObject* aim = nullptr;
    // Only the bare word means the ground and leaves aim null; in quotes it is resolved like any
    // other target.
    if (args[1].text != "ground" || args[1].quoted) {
        TargetLookup to = resolveTarget(args[1].text);
        if (!to.object) return ctx.fail(to.error);
        aim = aimOf(to);
        if (std::string why = unreachableReason(*aim, args[1].text); !why.empty()) return ctx.fail(why);
    }
    engine::EventSystem& events = engine::EventSystem::ensure();
    engine::Canvas::layoutAll();
    // Both ends are fixed before the button goes down, because the drag may move the icon and so
    // shift its centre.
    const Vector2 start = screenCentreOf(*grip);
    const Vector2 end = aim ? screenCentreOf(*aim) : kNowhere;
    events.pointerMove(start);
    events.pointerDown(engine::PointerButton::Primary, start);
    // Counting from 1 to kDragSteps makes the last fraction 1, so the final move arrives at the
    // end point. From x=100 to x=700 the moves land on 200, 300 and so on up to 700.
    for (int i = 1; i <= kDragSteps; ++i)
        events.pointerMove(start + (end - start) * (static_cast<float>(i) / kDragSteps));
    // The release is at the end point, after the last move there, so the object under the pointer
    // is already the drop target. For the ground that point is off the screen.
    events.pointerUp(engine::PointerButton::Primary, end);
    events.processQueuedEvents();
    return true;
}

bool rpressCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    GameObject* target = t.object;
    if (t.isSlot) {
        // A slot stands for the item view inside it, not the icon that aimOf would choose, so an
        // empty slot is an error here.
        target = Inventory::itemViewOf(t.object);
        if (!target) return ctx.fail("slot " + args[0].text + " is empty");
    }
    if (std::string why = unreachableReason(*target, args[0].text); !why.empty()) return ctx.fail(why);
    if (!engine::EventSystem::ensure().click(target, engine::PointerButton::Secondary))
        return ctx.fail("'" + target->name() + "' cannot be pressed");
    return true;
}

bool hoverCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    engine::EventSystem& events = engine::EventSystem::ensure();
    engine::Canvas::layoutAll();
    // Tested before resolveTarget, which would refuse the word for lacking a target sign.
    if (args[0].text == "none" && !args[0].quoted) {
        pointAt(events, kNowhere);
        return true;
    }
    TargetLookup t = resolveTarget(args[0].text);
    if (!t.object) return ctx.fail(t.error);
    GameObject* aim = aimOf(t);
    if (std::string why = unreachableReason(*aim, args[0].text); !why.empty()) return ctx.fail(why);
    pointAt(events, screenCentreOf(*aim));
    return true;
}

bool keyCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.empty() || args.size() > 2) return false;
    std::string name = args[0].text;
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII input. Lowering makes "Space" and "space" the same key.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const int code = engine::KeyCode::fromName(name);
    if (code == engine::KeyCode::None) return ctx.fail("no key named " + quoteText(args[0].text));
    if (args.size() == 1) {
        engine::Input::tap(code);
    } else if (args[1].text == "down") {
        // The key stays held across later commands until a matching "up" is sent.
        engine::Input::keyDown(code);
    } else if (args[1].text == "up") {
        engine::Input::keyUp(code);
    } else {
        // No input has been sent on this path, so a mistyped second word leaves the keys as they
        // were.
        return false;
    }
    return true;
}

}  // namespace

// The usage strings mirror the argument checks in the handlers; change both together.
void addPointerCommands(ConsoleCommandTable& table) {
    table["drag"] = {"drag FROM TO|ground", dragCommand,
                     "Drags the item in slot FROM (PANEL:I) with the primary button and lets go over TO "
                     "(a slot, any target, or ground).",
                     "drag #MainInventory:0 #MainInventory:3"};
    table["rpress"] = {"rpress TARGET", rpressCommand,
                       "A secondary-button press on the target (the item of a PANEL:I slot).",
                       "rpress #MainInventory:0"};
    table["hover"] = {
        "hover TARGET|none", hoverCommand,
        "Moves the pointer over the target (entering it, leaving the last one), or off the screen.",
        "hover #MainInventory:0"};
    table["key"] = {"key NAME [down|up]", keyCommand,
                    "Taps a key (down in the next frame, up in the one after), or holds or releases it.",
                    "key 1"};
}
