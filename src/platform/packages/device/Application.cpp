/*
 * Keeps the state behind Application, Cursor and QualitySettings in one shared struct that setters
 * write and a backend reads back. An accepted link goes two ways: it waits in a list until
 * takeOpenedLinks empties it, and it goes at once to the opener if one is set. The resets are
 * separate, so Application::reset leaves cursor, quality level and opener as they are.
 */
#include "platform/packages/device/Application.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/packages/device/Cursor.h"
#include "platform/packages/device/QualitySettings.h"

namespace engine {
namespace {

struct AppState {
    bool quit = false;
    bool neverSleep = false;
    std::vector<std::string> links;
    std::function<void(const std::string&)> opener;
    Cursor::LockMode lock = Cursor::LockMode::None;
    bool cursorVisible = true;
    int quality = 1;
};

// Built on the first call, so static initialisers in other source files can already use it.
AppState& state() {
    static AppState s;
    return s;
}

}  // namespace

void Application::quit() {
    if (!state().quit) Log::info("quit requested");
    state().quit = true;
}

bool Application::quitRequested() {
    return state().quit;
}

bool Application::isOpenableLink(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool Application::openURL(const std::string& url) {
    if (!isOpenableLink(url)) {
        Log::warning("open link refused: \"" + url + "\" is not an http or https address");
        return false;
    }
    Log::info("open link " + url);
    state().links.push_back(url);
    // Runs inside this call, after the link is recorded, so an opener that calls takeOpenedLinks
    // finds it there.
    if (state().opener) state().opener(url);
    return true;
}

void Application::setLinkOpener(std::function<void(const std::string&)> opener) {
    state().opener = std::move(opener);
}

std::vector<std::string> Application::takeOpenedLinks() {
    return std::exchange(state().links, {});
}

void Application::setScreenNeverSleeps(bool on) {
    state().neverSleep = on;
}

bool Application::screenNeverSleeps() {
    return state().neverSleep;
}

void Application::reset() {
    state().quit = false;
    state().neverSleep = false;
    state().links.clear();
}

Cursor::LockMode Cursor::lockState() {
    return state().lock;
}

void Cursor::setLockState(LockMode mode) {
    state().lock = mode;
}

bool Cursor::visible() {
    return state().cursorVisible;
}

void Cursor::setVisible(bool on) {
    state().cursorVisible = on;
}

void Cursor::release() {
    state().lock = LockMode::None;
    state().cursorVisible = true;
}

int QualitySettings::level() {
    return state().quality;
}

void QualitySettings::setLevel(int level) {
    const int clamped = std::clamp(level, 0, kMaxLevel);
    if (clamped != level)
        Log::warning("quality level " + std::to_string(level) + " is out of range, using " +
                     std::to_string(clamped));
    state().quality = clamped;
}

void QualitySettings::reset() {
    state().quality = 1;
}

}  // namespace engine
