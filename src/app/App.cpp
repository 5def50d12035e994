/*
 * Builds the running game in a fixed order, steps it frame by frame and closes it so that pending
 * changes reach the preference store. The constructor claims the data folder before it opens the
 * store and registers content; boot() then enters the first scene and runFrames() advances it.
 * shutdown() undoes this once, whether called directly or by the destructor.
 */
#include "app/App.h"

#include "app/StopSignal.h"
#include "content/GameContent.h"
#include "gameplay/SettingChoices.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/DataFolder.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/packages/device/Application.h"
#include "platform/ui/Language.h"
#include "platform/ui/PictureFiles.h"

App::App(AppOptions options) : options_(std::move(options)) {
    if (options_.dataDir) engine::DataFolder::set(*options_.dataDir);
    const std::filesystem::path folder = engine::DataFolder::path();
    std::string error;
    folderLock_ = engine::DataFolderLock::claim(folder, error);
    // Thrown before the store is installed, since a constructor that throws gets no destructor
    // call to clean up after it.
    if (!folderLock_) throw DataFolderInUse(error);
    engine::Prefs::install(std::make_unique<engine::SqlitePreferenceStore>(folder));
    engine::Random::seed(options_.seed);
    engine_ = std::make_unique<engine::Engine>();
    engine::Time::setTargetFrameRate(options_.fps);
    // Text that does not parse is ignored and the clock stays as it was.
    if (options_.clock)
        if (const auto when = engine::LocalDateTime::parse(*options_.clock)) engine::Clock::set(*when);
    DeviceSettings device;
    device.online = options_.online;
    device.adsReady = options_.adsReady;
    device.apiLevel = options_.apiLevel;
    device.memoryMb = options_.memoryMb;
    registerGameContent(device);
    engine::texts::setLanguage(startLanguage(options_.language, options_.systemLanguage));
    engine::registerPictureFiles(engine::Resources::dataRoot() / "pictures");
    engine_->addSystem(engine::FramePhase::Render,
                       [] { engine::Prefs::store().tick(engine::Time::unscaledTime()); });
    // A scene change must not drop the writes still waiting in the scene it leaves.
    engine_->addSystem(engine::FramePhase::SceneLeave, [] { runPendingSaves(); });
}

App::~App() {
    shutdown();
}

void App::boot() {
    if (!engine::SceneManager::loadScene(0)) {
        engine::Log::error("the build has no first scene");
        return;
    }
    // Applies the load at once, so the scene is in place before the first frame.
    engine_->applyPendingSceneLoad();
}

void App::runFrames(int count) {
    // The quit test comes before each frame, so the frame in which the game asks to quit still
    // finishes.
    for (int i = 0; i < count && !quitRequested(); ++i) engine_->frame(frameTime());
}

bool App::quitRequested() const {
    return engine::Application::quitRequested() || stop_signal::requested();
}

std::optional<std::string> App::shutdown() {
    // A second call, such as the destructor's, repeats the first result.
    if (shutDown_) return unsaved_;
    shutDown_ = true;
    // Order matters: pending saves write into the store, so they precede the flush, and the engine
    // goes before the store its Render system uses.
    runPendingSaves();
    engine::Prefs::flush();
    engine_.reset();
    unsaved_ = engine::Prefs::shutdown();
    return unsaved_;
}

std::string unsavedMessage(const std::string& reason) {
    return "the last changes could not be saved (" + reason + "); the game's data folder is " +
           engine::DataFolder::path().string();
}
