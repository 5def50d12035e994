#include <string>

#include "app/App.h"
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "platform/core/GameObject.h"
#include "platform/input/WindowEvents.h"

namespace {

constexpr const char* kNeedsWindow =
    " needs the desktop client's window (castaway --script FILE); the headless console has no "
    "window events";

// `mouse down|move|up X Y` (window pixels from the top-left) or `mouse down|move|up TARGET [DX DY]`
// (the centre of the target's rectangle, moved DX DY window pixels): a left-button event posted
// into the window's event queue, then one frame runs.
bool mouseCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() < 2 || args.size() > 4) return false;
    engine::MouseAction action;
    if (args[0].text == "down")
        action = engine::MouseAction::Down;
    else if (args[0].text == "move")
        action = engine::MouseAction::Move;
    else if (args[0].text == "up")
        action = engine::MouseAction::Up;
    else
        return false;
    engine::WindowEvents* window = engine::WindowEvents::current();
    if (!window) return ctx.fail(std::string("mouse") + kNeedsWindow);
    engine::Vector2 at;
    if (args.size() == 3) {
        auto x = parseFloatWord(args[1].text), y = parseFloatWord(args[2].text);
        if (!x || !y) return ctx.fail("mouse needs X Y in window pixels, or a TARGET");
        at = {*x, *y};
    } else {
        TargetLookup found = resolveTarget(args[1].text);
        if (!found.object) return ctx.fail(found.error);
        at = window->windowPointOf(screenCentreOf(*found.object));
        if (args.size() == 4) {
            auto dx = parseFloatWord(args[2].text), dy = parseFloatWord(args[3].text);
            if (!dx || !dy) return ctx.fail("mouse needs DX DY in window pixels after the TARGET");
            at = {at.x + *dx, at.y + *dy};
        }
    }
    window->postMouse(action, at);
    ctx.app.runFrames(1);
    ctx.out << "mouse " << args[0].text << " at " << formatFloat(at.x) << ' ' << formatFloat(at.y) << '\n';
    return true;
}

// `window-key NAME`: the key goes down in the window's event queue, a frame runs, it goes up and
// another frame runs.
bool windowKeyCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    engine::WindowEvents* window = engine::WindowEvents::current();
    if (!window) return ctx.fail(std::string("window-key") + kNeedsWindow);
    if (!window->postKey(args[0].text, true)) return ctx.fail("no key named " + quoteText(args[0].text));
    ctx.app.runFrames(1);
    window->postKey(args[0].text, false);
    ctx.app.runFrames(1);
    ctx.out << "window-key " << args[0].text << '\n';
    return true;
}

}  // namespace

void addWindowInputCommands(ConsoleCommandTable& table) {
    table["mouse"] = {"mouse down|move|up X Y | mouse down|move|up TARGET [DX DY]", mouseCommand,
                      "Posts a left-button mouse event into the window's event queue at window pixel "
                      "(X, Y) or the target's centre (moved DX DY), then runs a frame (desktop client only).",
                      "mouse down #MainInventory:0"};
    table["window-key"] = {"window-key NAME", windowKeyCommand,
                           "Presses and releases the key NAME (\"I\", \"F11\") through the window's "
                           "event queue, a frame each (desktop client only).",
                           "window-key I"};
}
