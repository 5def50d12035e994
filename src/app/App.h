#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/data/DataFolderLock.h"

// Thrown by App's constructor when another running game holds the data folder; what() names it.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the player is told when the last changes could not be saved for `reason`: that, and where
// the data folder is.
std::string unsavedMessage(const std::string& reason);

// The running game: the engine, the preference store, the registered content and scenes. The
// console and the desktop client both drive one App; only their input and output differ.
class App {
public:
    // Claims the data folder (throws DataFolderInUse when another game holds it), opens the
    // preference store in it and registers the content.
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Loads the first scene of the build, as a phone starting the app would.
    void boot();
    // Runs `count` frames of the fixed frame time (1 / fps); stops early once the game asks to quit.
    void runFrames(int count);
    // True once the game asked to quit (the exit dialog's "Yes").
    bool quitRequested() const;
    float frameTime() const { return 1.0f / static_cast<float>(options_.fps); }
    // Finishes pending saves and flushes the preference store; safe to call twice. Returns why the
    // last changes could not be saved (logged too), nullopt when everything was saved.
    std::optional<std::string> shutdown();

    engine::Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }

private:
    AppOptions options_;
    std::optional<engine::DataFolderLock> folderLock_;
    std::unique_ptr<engine::Engine> engine_;
    bool shutDown_ = false;
    std::optional<std::string> unsaved_;
};
