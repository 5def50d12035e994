/*
 * Controls the running session from the console: advancing time, changing scene, choosing the save
 * slot and language, and asking to quit. Time moves only through App::runFrames, with seconds
 * first turned into a whole number of frames. The other handlers set shared state that the rest of
 * the program reads, such as the menu's static slot value or the context's quit code.
 */
#include <cmath>

#include "app/App.h"
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "frontend/MainMenuController.h"
#include "gameplay/SettingChoices.h"
#include "platform/core/Scene.h"
#include "platform/ui/Language.h"

namespace {

// Bounds the time so that the frame count fits an int: at 60 fps the limit gives 60 million
// frames.
constexpr float kMaxSeconds = 1e6f;

bool framesCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    auto n = parseIntWord(args[0].text);
    if (!n || *n < 0) return ctx.fail("frames needs a count from 0 to " + std::to_string(kMaxIntWord));
    ctx.app.runFrames(*n);
    return true;
}

bool secondsCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    auto s = parseFloatWord(args[0].text);
    if (!s || *s < 0 || *s > kMaxSeconds) return ctx.fail("seconds needs a time from 0 to 1000000");
    double frames = static_cast<double>(*s) * ctx.app.options().fps;
    // Rounds up, so that at least the time asked for passes, after taking off a sliver for float
    // error. At 60 fps, 0.1 is stored as about 0.1000000015 and gives 6.00000009 frames; without
    // the subtraction that would run 7 instead of 6.
    ctx.app.runFrames(static_cast<int>(std::ceil(frames - 1e-6)));
    return true;
}

bool sceneCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    engine::Scene* scene = engine::SceneManager::activeScene();
    // With no active scene the name is left empty, and the command still succeeds.
    ctx.out << "scene " << (scene ? scene->name() : std::string()) << '\n';
    return true;
}

bool loadCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    // Checked first, so that a mistyped name leaves the current scene running.
    if (!engine::SceneManager::hasScene(args[0].text))
        return ctx.fail("no scene named " + quoteText(echoInput(args[0].text)));
    engine::SceneManager::loadScene(args[0].text);
    // loadScene only leaves a request; applying it here means that the next command already finds
    // the new scene. Objects of the old scene must not be used after this.
    ctx.app.engine().applyPendingSceneLoad();
    return true;
}

bool slotCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    auto n = parseIntWord(args[0].text);
    if (!n || (*n != 1 && *n != 2)) return ctx.fail("slot must be 1 or 2");
    // A static shared with the main menu, so the choice outlives scene changes. Nothing is loaded
    // or saved here.
    MainMenuController::slotvalue = *n;
    return true;
}

bool quitCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() > 1) return false;
    int code = 0;
    if (args.size() == 1) {
        auto n = parseIntWord(args[0].text);
        // The range is that of a process exit status, which keeps only eight bits on POSIX
        // systems.
        if (!n || *n < 0 || *n > 255) return ctx.fail("quit code must be 0..255");
        code = *n;
    }
    // Only records the request; the handler returns normally and leaves the exit to whoever reads
    // quitCode.
    ctx.quitCode = code;
    return true;
}

bool langCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() > 1) return false;
    if (args.size() == 1) {
        // chooseLanguage both validates and applies the word, so false means that it was not
        // accepted. Success prints nothing.
        if (!chooseLanguage(args[0].text))
            return ctx.fail("lang must be en or zh, not " + quoteText(echoInput(args[0].text)));
        return true;
    }
    ctx.out << "lang " << engine::languageCode(engine::texts::current()) << '\n';
    return true;
}

}  // namespace

// The help texts repeat limits that the handlers enforce, such as the slot numbers and quit codes,
// so a changed limit has to be changed here too.
void addSessionCommands(ConsoleCommandTable& table) {
    table["frames"] = {"frames N", framesCommand, "Runs N frames at the fixed frame time (1/fps).",
                       "frames 60"};
    table["seconds"] = {"seconds S", secondsCommand,
                        "Runs frames until S seconds of unscaled time have passed.", "seconds 1.5"};
    table["scene"] = {"scene", sceneCommand, "Prints the running scene: scene NAME.", "scene"};
    table["load"] = {"load NAME", loadCommand, "Loads that scene at once, as a scene change would.",
                     "load MainMenu"};
    table["slot"] = {"slot N", slotCommand, "Sets the current save slot, 1 or 2.", "slot 2"};
    table["lang"] = {"lang [en|zh]", langCommand,
                     "Prints the language shown (lang zh); lang en or lang zh switches to it and stores it "
                     "as the settings do, and every open text is redrawn at once.",
                     "lang en"};
    table["quit"] = {"quit [CODE]", quitCommand,
                     "Finishes the saves, flushes the store and exits with CODE (0..255, default 0).",
                     "quit 3"};
}
