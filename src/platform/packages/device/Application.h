#pragma once
#include <functional>
#include <string>
#include <string_view>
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

    // Asks the system to open `url` in its browser when it is an openable link (isOpenableLink):
    // the request is recorded in order and handed to the link opener. Anything else is logged and
    // refused. Returns whether the link was taken.
    static bool openURL(const std::string& url);
    // True for an http or https address with a host and no spaces or control characters.
    static bool isOpenableLink(std::string_view url);
    // The links asked for since the last call, oldest first; empties the list.
    static std::vector<std::string> takeOpenedLinks();
    // The backend's way of carrying a link out (the desktop client opens the system browser); none
    // until set, so that a headless run only records links. An empty function removes it.
    static void setLinkOpener(std::function<void(const std::string&)> opener);

    // While set, the screen never dims or locks; off until set.
    static void setScreenNeverSleeps(bool on);
    static bool screenNeverSleeps();

    // Back to the state of a fresh start: no quit asked for, no links, screen sleep allowed (the
    // link opener stays).
    static void reset();
};

}  // namespace engine
