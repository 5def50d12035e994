#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "platform/core/GameObject.h"
#include "platform/input/WindowEvents.h"

namespace {

// Starts with a space because each handler puts its command's name in front.
constexpr const char* kNeedsWindow =
    " needs the desktop client's window (castaway --script FILE); the headless console has no "
    "window events";

// The action word of a pointer line: down, move or up.
std::optional<engine::MouseAction> actionNamed(const std::string& word) {
    if (word == "down") return engine::MouseAction::Down;
    if (word == "move") return engine::MouseAction::Move;
    if (word == "up") return engine::MouseAction::Up;
    return std::nullopt;
}

// The window point that `X Y` (window pixels from the top-left) or `TARGET [DX DY]` (the centre of
// the target's rectangle, moved DX DY window pixels) names; an error line when it names none.
std::optional<engine::Vector2> windowPointOf(ConsoleContext& ctx, engine::WindowEvents& window,
                                             const std::string& command,
                                             const std::vector<ConsoleWord>& args) {
    // Two words can only be X Y, since a TARGET stands alone or with both DX and DY. So `#Bag 5`
    // is refused below, while three words such as `1 2 3` look for a target called 1.
    if (args.size() == 2) {
        auto x = parseFloatWord(args[0].text), y = parseFloatWord(args[1].text);
        if (x && y) return engine::Vector2{*x, *y};
        if (parseFloatWord(args[0].text)) {
            ctx.fail(command + " needs X Y in window pixels, or a TARGET");
            return std::nullopt;
        }
    }
    if (args.empty() || args.size() == 2 || args.size() > 3) {
        ctx.fail(command + " needs X Y in window pixels, or a TARGET");
        return std::nullopt;
    }
    TargetLookup found = resolveTarget(args[0].text);
    if (!found.object) {
        ctx.fail(found.error);
        return std::nullopt;
    }
    // The centre is turned from screen to window coordinates before DX DY are added, so the offset
    // is in window pixels whatever the scale between the two. A centre at (400, 300) with `10 -20`
    // gives (410, 280), which is higher up, as y counts from the top.
    engine::Vector2 at = window.windowPointOf(screenCentreOf(*found.object));
    if (args.size() == 3) {
        auto dx = parseFloatWord(args[1].text), dy = parseFloatWord(args[2].text);
        if (!dx || !dy) {
            ctx.fail(command + " needs DX DY in window pixels after the TARGET");
            return std::nullopt;
        }
        at = {at.x + *dx, at.y + *dy};
    }
    return at;
}

// `mouse [right] down|move|up X Y` or `mouse [right] down|move|up TARGET [DX DY]`: a mouse event
// of the left (or right) button posted into the window's event queue, then one frame runs.
bool mouseCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& all) {
    const bool right = !all.empty() && all[0].text == "right" && !all[0].quoted;
    const std::vector<ConsoleWord> args(all.begin() + (right ? 1 : 0), all.end());
    if (args.size() < 2 || args.size() > 4) return false;
    const auto action = actionNamed(args[0].text);
    if (!action) return false;
    engine::WindowEvents* window = engine::WindowEvents::current();
    if (!window) return ctx.fail(std::string("mouse") + kNeedsWindow);
    const auto at = windowPointOf(ctx, *window, "mouse", {args.begin() + 1, args.end()});
    if (!at) return true;
    window->postMouse(*action, *at, right ? engine::MouseButton::Right : engine::MouseButton::Left);
    ctx.app.runFrames(1);
    ctx.out << "mouse " << (right ? "right " : "") << args[0].text << " at " << formatFloat(at->x) << ' '
            << formatFloat(at->y) << '\n';
    return true;
}

// `finger down|move|up N X Y` or `finger down|move|up N TARGET [DX DY]`: a touch of finger N posted
// into the window's event queue, then one frame runs.
bool fingerCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() < 3 || args.size() > 5) return false;
    const auto action = actionNamed(args[0].text);
    const auto finger = parseIntWord(args[1].text);
    // Both words must have parsed before *finger is read, so the order of these tests matters.
    // Finger 9 passes and 10 does not.
    if (!action || !finger || *finger < 0 || *finger > 9) return false;
    engine::WindowEvents* window = engine::WindowEvents::current();
    if (!window) return ctx.fail(std::string("finger") + kNeedsWindow);
    // The action and the finger number are left off, so the rest reads just as it does for mouse.
    const auto at = windowPointOf(ctx, *window, "finger", {args.begin() + 2, args.end()});
    if (!at) return true;
    window->postFinger(*action, *at, *finger);
    ctx.app.runFrames(1);
    ctx.out << "finger " << *finger << ' ' << args[0].text << " at " << formatFloat(at->x) << ' '
            << formatFloat(at->y) << '\n';
    return true;
}

// `window-focus lost|gained`: the window loses or regains the input focus, then one frame runs.
bool windowFocusCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    // Only these two words get through, which lets the test for "gained" below stand for both
    // cases.
    if (args.size() != 1 || (args[0].text != "lost" && args[0].text != "gained")) return false;
    engine::WindowEvents* window = engine::WindowEvents::current();
    if (!window) return ctx.fail(std::string("window-focus") + kNeedsWindow);
    window->postFocus(args[0].text == "gained");
    ctx.app.runFrames(1);
    ctx.out << "window-focus " << args[0].text << '\n';
    return true;
}

// `pad in|out`, `pad BUTTON [down|up]`, `pad stick left|right X Y`: a game controller plugged in or
// out, a button pressed and released (a frame each) or held or let go, a stick tilted; then a
// frame runs.
bool padCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.empty()) return false;
    engine::WindowEvents* window = engine::WindowEvents::current();
    if (!window) return ctx.fail(std::string("pad") + kNeedsWindow);
    const std::string& what = args[0].text;
    // Handled before the check for a controller, since `pad in` has to work without one. As in,
    // out and stick are matched first, they can never be read as button names.
    if (what == "in" || what == "out") {
        if (args.size() != 1) return false;
        // False means the plug is already in the state asked for or, for `in`, that no controller
        // could be made; no frame runs then.
        if (!window->plugController(what == "in"))
            return ctx.fail(what == "in" ? "a game controller is plugged in already, or none can be"
                                         : "no game controller is plugged in");
        ctx.app.runFrames(1);
        ctx.out << "pad " << what << '\n';
        return true;
    }
    if (!window->state().controller) return ctx.fail("no game controller is plugged in (pad in)");
    if (what == "stick") {
        if (args.size() != 4 || (args[1].text != "left" && args[1].text != "right")) return false;
        auto x = parseFloatWord(args[2].text), y = parseFloatWord(args[3].text);
        // The ends count as valid: 1 and -1 are a stick pushed all the way, while 1.01 is refused
        // rather than cut down to 1.
        if (!x || !y || std::fabs(*x) > 1 || std::fabs(*y) > 1)
            return ctx.fail("pad stick needs X and Y from -1 to 1");
        window->tiltControllerStick(args[1].text == "left" ? engine::Stick::Left : engine::Stick::Right,
                                    {*x, *y});
        ctx.app.runFrames(1);
        ctx.out << "pad stick " << args[1].text << ' ' << formatFloat(*x) << ' ' << formatFloat(*y) << '\n';
        return true;
    }
    if (args.size() > 2 || (args.size() == 2 && args[1].text != "down" && args[1].text != "up")) return false;
    // A button name alone is a tap, pressed and let go by this one command. With `down` the button
    // stays held over the following commands until `up` is given.
    const bool tap = args.size() == 1;
    // The first post also checks the name, so an unknown button ends here before a frame has run.
    if (!window->postControllerButton(what, tap || args[1].text == "down"))
        return ctx.fail("no controller button named " + quoteText(what));
    ctx.app.runFrames(1);
    if (tap) {
        // The release waits for a frame of its own, so the app has one frame with the button down;
        // posted together, press and release would fall into the same frame. The result needs no
        // check, as the name was accepted above.
        window->postControllerButton(what, false);
        ctx.app.runFrames(1);
    }
    ctx.out << "pad " << what << (tap ? "" : " " + args[1].text) << '\n';
    return true;
}

// `window`: the window's state as the client sees it.
bool windowCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    engine::WindowEvents* window = engine::WindowEvents::current();
    if (!window) return ctx.fail(std::string("window") + kNeedsWindow);
    // One copy is taken, so the values printed belong together. This command posts nothing and
    // runs no frame.
    const engine::WindowState s = window->state();
    ctx.out << "window " << s.width << 'x' << s.height << " fullscreen=" << s.fullscreen
            << " focused=" << s.focused << " muted=" << s.muted << " controller=" << s.controller << '\n';
    return true;
}

// `window-key NAME`: the key goes down in the window's event queue, a frame runs, it goes up and
// another frame runs.
bool windowKeyCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    engine::WindowEvents* window = engine::WindowEvents::current();
    if (!window) return ctx.fail(std::string("window-key") + kNeedsWindow);
    // The press tells whether the name is known; after a refusal there is nothing to release.
    if (!window->postKey(args[0].text, true)) return ctx.fail("no key named " + quoteText(args[0].text));
    ctx.app.runFrames(1);
    // Let go only after a frame has run with the key down, so that code looking at held keys once
    // a frame can see it.
    window->postKey(args[0].text, false);
    ctx.app.runFrames(1);
    ctx.out << "window-key " << args[0].text << '\n';
    return true;
}

}  // namespace

void addWindowInputCommands(ConsoleCommandTable& table) {
    table["mouse"] = {"mouse [right] down|move|up X Y | mouse [right] down|move|up TARGET [DX DY]", mouseCommand,
                      "Posts a mouse event of the left (or right) button into the window's event queue at "
                      "window pixel (X, Y) or the target's centre (moved DX DY), then runs a frame (desktop "
                      "client only).",
                      "mouse down #MainInventory:0"};
    table["window-key"] = {"window-key NAME", windowKeyCommand,
                           "Presses and releases the key NAME (\"I\", \"F11\") through the window's "
                           "event queue, a frame each (desktop client only).",
                           "window-key I"};
    table["finger"] = {
        "finger down|move|up N X Y | finger down|move|up N TARGET [DX DY]", fingerCommand,
        "Posts a touch of finger N (0 to 9) into the window's event queue at window pixel (X, Y) "
        "or the target's centre (moved DX DY), then runs a frame (desktop client only).",
        "finger down 0 *Joystick"};
    table["window-focus"] = {"window-focus lost|gained", windowFocusCommand,
                             "The window loses or regains the input focus through its event queue, then a "
                             "frame runs (desktop client only).",
                             "window-focus lost"};
    table["pad"] = {"pad in|out | pad BUTTON [down|up] | pad stick left|right X Y", padCommand,
                    "Plugs a game controller in or out, presses (or holds, or lets go) one of its buttons "
                    "(SDL's names: a, b, x, y, back, start, rightshoulder), or tilts a stick (-1..1, y up); "
                    "frames run as for window-key (desktop client only).",
                    "pad y"};
    table["window"] = {"window", windowCommand,
                       "Prints the window's state: window WxH fullscreen=0|1 focused=0|1 muted=0|1 "
                       "controller=0|1 (desktop client only).",
                       "window"};
}
