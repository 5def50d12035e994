#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Language.h"

// How the app was started: the console's command-line options (the desktop client shares them).
struct AppOptions {
    std::optional<std::filesystem::path> dataDir;
    uint64_t seed = 1;
    int fps = 60;
    std::optional<std::filesystem::path> script;
    bool strict = false;
    bool online = true;
    bool adsReady = true;
    int apiLevel = 30;
    int memoryMb = 4096;
    std::optional<std::string> clock;  // "YYYY-MM-DD HH:MM:SS": the local time the game reads at start
    std::optional<engine::Language> language;        // --lang: shown this session, whatever is stored
    std::optional<engine::Language> systemLanguage;  // the locale's, for a start with no stored choice
};

// Parses options such as "--data DIR --seed 3"; returns nullopt and sets `error` on a bad option.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);
