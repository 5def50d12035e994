#pragma once
#include <memory>

#include "app/AppOptions.h"
#include "platform/core/Engine.h"

// The running game: the engine, the preference store, the registered content and scenes. The
// console and the desktop client both drive one App; only their input and output differ.
class App {
public:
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
    // Finishes pending saves and flushes the preference store; safe to call twice.
    void shutdown();

    engine::Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }

private:
    AppOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    bool shutDown_ = false;
};
