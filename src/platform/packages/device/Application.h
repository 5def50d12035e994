#pragma once
#include <string>
#include <vector>

namespace engine {

// The app as the operating system sees it: quitting, opening links in the system browser and
// keeping the screen awake. The game asks; the running backend (desktop window or console)
// reads the requests and carries them out.
class Application {
public:
    // Asks the app to quit after the current frame; leaves the game state alone (the backend
    // finishes pending saves and flushes the preference store on its way out).
    static void quit();
    // True once quit() has been asked for.
    static bool quitRequested();

    // Asks the system to open `url` in its browser; the request is recorded in order. An empty
    // url is logged and ignored.
    static void openURL(const std::string& url);
    // The links asked for since the last call, oldest first; empties the list.
    static std::vector<std::string> takeOpenedLinks();

    // While set, the screen never dims or locks; off until set.
    static void setScreenNeverSleeps(bool on);
    static bool screenNeverSleeps();

    // Back to the state of a fresh start: no quit asked for, no links, screen sleep allowed.
    static void reset();
};

}  // namespace engine
