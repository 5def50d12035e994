/*
 * Starts the desktop client: takes out the window's options, gives the other words to
 * parseAppOptions, then sets up window, renderer, sound and App. After that either a Console runs
 * the script or a loop runs frames timed by the clock until the app or the window wants to quit.
 * Without a usable display the same words go to runConsoleMain. The renderer and the mixer are
 * handed to the engine while plain pointers to them stay in use here, so the steps at the end must
 * keep their order: app shutdown, renderer, App, sound.
 */
#include "app/ClientMain.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/App.h"
#include "app/ConsoleMain.h"
#include "app/DisplayReach.h"
#include "app/StopSignal.h"
#include "app/console/Console.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/sdl/SdlMixerAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Resources.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/input/sdl/SdlWindowEvents.h"
#include "platform/packages/device/Application.h"
#include "platform/packages/device/SystemBrowser.h"
#include "platform/render/gl/DevOverlay.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/Language.h"

namespace {

// The first CJK-capable font found among the Debian font packages the game asks for.
std::string findFont() {
    for (const char* path : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                             "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"})
        if (std::filesystem::exists(path)) return path;
    // No font is not an error: the caller warns and passes the empty path on to the renderer.
    return "";
}

// Reads "WxH", each side from 64 to 16384. stoi reports how many characters it used, and these
// must fill the side: "1280x720" gives 4 and 3 and passes, while "1280x720p" gives 3 where 4 are
// needed and fails.
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t a = 0, b = 0;
        w = std::stoi(text.substr(0, x), &a);
        h = std::stoi(text.substr(x + 1), &b);
        return a == x && b == text.size() - x - 1 && w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
    } catch (...) {
        // stoi throws when a side does not start with a number or does not fit an int; both count
        // as a bad size.
        return false;
    }
}

// A whole number of frames from 1 to 100000, digits only.
bool parseFrames(const std::string& text, int& frames) {
    // The length limit keeps stoi from overflowing: six digits are at most 999999, which the range
    // test then refuses.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    frames = std::stoi(text);
    return frames >= 1 && frames <= 100000;
}

}  // namespace

int runClientMain(const std::vector<std::string>& args) {
    // Help is looked for before anything is parsed, so it is printed even beside a bad option.
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        std::cout
            << "usage: castaway [--window WxH] [--fullscreen] [--draw-every N] [console options]\n"
               "Opens the game in a window (1280x720 unless --window says otherwise); --script FILE runs\n"
               "console commands in the window, and `screenshot FILE` among them saves the frame;\n"
               "--draw-every N draws one frame in N while the script runs (screenshots draw their own).\n"
               "Without a display it starts the console instead.\n";
        printConsoleUsage(std::cout);
        return 0;
    }
    engine::WindowOptions window;
    int drawEvery = 1;
    // Words that are not the window's, in their order, so that an option stays next to its value.
    // runConsoleMain gets this list too and must not see --window or --fullscreen, which
    // parseAppOptions does not know.
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fullscreen") {
            window.fullscreen = true;
        } else if (args[i] == "--draw-every") {
            if (i + 1 >= args.size() || !parseFrames(args[i + 1], drawEvery)) {
                std::cerr << "castaway: --draw-every needs a number of frames from 1 to 100000\n";
                // 64 is the sysexits status for a bad command line, the console's kUsageError.
                return 64;
            }
            ++i;
        } else if (args[i] == "--window") {
            if (i + 1 >= args.size() || !parseSize(args[i + 1], window.width, window.height)) {
                std::cerr << "castaway: --window needs a size such as 1280x720\n";
                return 64;
            }
            ++i;
        } else {
            rest.push_back(args[i]);
        }
    }
    std::string error;
    auto options = parseAppOptions(rest, error);
    // Kept apart from `language`, which only --lang sets, so that a default from the locale is not
    // mistaken for a choice.
    if (options) options->systemLanguage = engine::systemLanguage();
    if (!options) {
        std::cerr << "castaway: " << error << '\n'
                  << "usage: castaway [--data DIR] [--window WxH] [--fullscreen] [--seed N] [--script FILE]\n"
                     "       castaway console [options]   (the headless console)\n";
        return 64;
    }
    // Asked before the script is opened, since runConsoleMain parses the words and opens the
    // script itself.
    if (const std::optional<std::string> why = unreachableDisplay()) {
        std::cerr << "castaway: no display (" << *why << "); starting the console\n";
        return runConsoleMain(rest);
    }
    // A person at the window gets links in the desktop's browser; a scripted run only records them.
    if (!options->script) engine::Application::setLinkOpener(engine::openInSystemBrowser);
    std::ifstream script;
    // Opened before the window, so that an unreadable script ends the start with 66 and no window
    // appears.
    if (!openScript(*options, script)) return 66;
    auto gl = engine::GlWindow::open(window, error);
    if (!gl) {
        // The error's text decides: one that mentions OpenGL ends the client with status 1, and
        // any other falls back to the console. The console opens the script with a stream of its
        // own and so reads it from the first line.
        if (error.find("OpenGL") != std::string::npos) {
            std::cerr << "castaway: " << error << '\n';
            return 1;
        }
        std::cerr << "castaway: " << error << "; starting the console\n";
        return runConsoleMain(rest);
    }
    std::string font = findFont();
    if (font.empty())
        std::cerr << "castaway: no CJK font found (install fonts-wqy-microhei); text is not drawn\n";
    auto renderer = std::make_unique<engine::GlRenderer>(*gl, font, error);
    if (!renderer->ok()) {
        std::cerr << "castaway: the renderer cannot start: " << error << '\n';
        return 1;
    }
    // `renderer` is moved away below, but the render system and setDrawEvery still need the
    // object.
    engine::GlRenderer* gr = renderer.get();
    // The renderer's callback holds this overlay by reference, so it is declared outside the block
    // that runs the app and lives longer than that block.
    engine::DevOverlay overlay(*gl);
    gr->setOverlay([&overlay](const engine::FrameStats& stats, double ms) { overlay.draw(stats, ms); });
    // Stays null when no sound device opens; the lambdas below test it before use.
    engine::SdlMixerAudio* sound = nullptr;
    if (auto mixer = engine::SdlMixerAudio::open(engine::Resources::dataRoot() / "sounds", error)) {
        sound = mixer.get();
        engine::Audio::setBackend(std::move(mixer));
    } else {
        engine::Log::warning("no sound device (" + error + "); the game goes on silent");
    }
    stop_signal::install();
    int code = 0;
    {
        // The App belongs to this block so that it is destroyed before the sound backend is taken
        // away below.
        std::unique_ptr<App> started;
        try {
            started = std::make_unique<App>(*options);
        } catch (const DataFolderInUse& e) {
            std::cerr << "castaway: " << e.what() << '\n';
            // 75 is the sysexits status for "try again later", the console's kTryAgainLater.
            return 75;
        }
        App& app = *started;
        engine::Renderer::install(std::move(renderer));
        // Tied to the engine's Render phase, so that frames run by a script and frames run by the
        // window loop both reach the renderer.
        app.engine().addSystem(engine::FramePhase::Render, [gr] { gr->frameDue(); });
        // A script's run needs only the frames it looks at; a person at the window sees each one.
        if (options->script) gr->setDrawEvery(drawEvery);
        app.boot();
        auto observe = [&overlay](const SDL_Event& e) { return overlay.processEvent(e); };
        // The sound goes quiet while the window is in the background.
        auto obey = [sound](const engine::WindowRequests& r) {
            if (r.focusChanged && sound) sound->setMuted(!r.focused);
        };
        if (options->script) {
            // The script's window lines (mouse, keys, fingers, focus, a game controller) go through
            // the window's own event queue and meet what the window loop below does with them.
            engine::SdlWindowHooks hooks;
            hooks.observer = observe;
            hooks.onRequests = obey;
            hooks.muted = [sound] { return sound && sound->muted(); };
            engine::WindowEvents::install(engine::makeSdlWindowEvents(*gl, std::move(hooks)));
            // Each frame reads the queue too, as the loop does, so that what the window system
            // reports (a new size after F11, the focus) arrives while the script runs frames.
            const int reader = app.engine().addSystem(engine::FramePhase::Input, [] {
                if (engine::WindowEvents* window = engine::WindowEvents::current()) window->readQueue();
            });
            Console console(app, std::cout, options->strict);
            code = console.run(script);
            // The reader and the window events go before shutDown(), so frames run from then on no
            // longer read the window's queue through them.
            app.engine().removeSystem(reader);
            engine::WindowEvents::install(nullptr);
            // shutDown() may change the script's status: with --strict, unsaved changes turn 0
            // into 1.
            code = console.shutDown(code);
        } else {
            auto last = std::chrono::steady_clock::now();
            while (!app.quitRequested()) {
                // Events come before the frame, so a frame sees the input that arrived ahead of
                // it, and a quit leaves without running another.
                engine::WindowRequests r = engine::pumpSdlEvents(*gl, observe);
                if (r.quit) break;
                obey(r);
                auto now = std::chrono::steady_clock::now();
                float dt = std::chrono::duration<float>(now - last).count();
                last = now;
                // Caps the step: after a stall of 2 seconds the game moves on by 0.1 seconds, not
                // by one jump of 2.
                app.engine().frame(std::min(dt, 0.1f));
            }
        }
        // The player learns before the window closes that the last changes are not on the disk.
        if (const std::optional<std::string> unsaved = app.shutdown(); unsaved && !options->script) {
            std::cerr << "castaway: error: " << unsavedMessage(*unsaved) << '\n';
            gl->showMessage(
                engine::texts::get("menu.title"),
                engine::texts::get("window.unsaved",
                                   {engine::textArg("reason", *unsaved),
                                    engine::textArg("folder", engine::DataFolder::path().string())}));
        }
        // Taken out while the window it was built on and the overlay it calls still exist.
        engine::Renderer::install(nullptr);
    }
    // Only now, after the App is gone; `sound` must not be used from here on.
    engine::Audio::setBackend(nullptr);
    return code;
}
