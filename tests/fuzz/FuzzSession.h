#pragma once
// A console session on a game started afresh for each fuzzing input, as `castaway console` starts
// one: a data folder of its own, emptied before each input (a harness may put files in it first),
// the app booted on it, and its console, whose answers are dropped. The log is silenced.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "app/App.h"
#include "app/console/Console.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/packages/device/Application.h"

class FuzzSession {
public:
    // The sessions' data folder, made once for the run.
    static const std::filesystem::path& folder() {
        static const std::filesystem::path dir = [] {
            engine::Log::setSink([](engine::LogLevel, std::string_view) {});
            std::string pattern = (std::filesystem::temp_directory_path() / "castaway-fuzz-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) __builtin_trap();
            return std::filesystem::path(pattern);
        }();
        return dir;
    }
    // Empties folder() for the next session.
    static void emptyFolder() {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder(), ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

    // Starts the app on folder() as it is now.
    FuzzSession() {
        // What an earlier session left in the game's class-wide state (a quit asked for, ...).
        engine::resetClassWideState();
        engine::Application::reset();
        AppOptions options;
        options.dataDir = folder();
        app_ = std::make_unique<App>(options);
        app_->boot();
        console_ = std::make_unique<Console>(*app_, dropped_, false);
    }
    ~FuzzSession() { console_->shutDown(0); }
    FuzzSession(const FuzzSession&) = delete;
    FuzzSession& operator=(const FuzzSession&) = delete;

    // Runs one console line; false once the session has ended (quit).
    bool run(std::string_view line) { return console_->execute(line); }

private:
    std::ostream dropped_{nullptr};
    std::unique_ptr<App> app_;
    std::unique_ptr<Console> console_;
};
