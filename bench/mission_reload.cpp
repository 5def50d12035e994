// Mission reload: from EndResultNextMission to the first frame of the rebuilt "GamePlay" scene,
// counting the scene build and start-up work but not the fixed waits (the fade and the loading
// screen's pauses). Reported as a ratio to one frame at 60 fps, and to the first load of the game
// scene in a new session (a new engine, store and content, as a started game has them), measured
// in the same run. The interface pictures are drawn once per process, so only the very first
// load draws them: both figures leave that out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/GameContent.h"
#include "frontend/MainMenuController.h"
#include "gameplay/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFolder.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "report/BenchReport.h"

namespace {

constexpr double kFrameAt60 = 1.0 / 60.0;

struct Session {
    Session() {
        engine::DataFolder::set(std::filesystem::temp_directory_path() / "castaway-bench");
        engine::Prefs::install(std::make_unique<engine::MemoryPreferenceStore>());
        quiet_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        MainMenuController::slotvalue = 1;
        engine::Prefs::setInt("Mission1", 6);
        engine::Prefs::setString("Tutorial11", "Yes");
        engine::Prefs::setString("Tutorial21", "Yes");
        registerGameContent(DeviceSettings{});
    }
    ~Session() {
        engine::Log::setSink(std::move(quiet_));
        engine::Prefs::shutdown();
    }
    // Loads `name` the way the loading routine's last step does and runs its first frame.
    void reload(const std::string& name) {
        engine::SceneManager::loadScene(name);
        engine_.frame(static_cast<float>(kFrameAt60));
    }
    engine::Engine engine_;
    engine::Log::Sink quiet_;
};

void BM_ReloadGamePlay(benchmark::State& state) {
    Session s;
    s.reload("GamePlay");
    for (auto _ : state) {
        if (GameController* gc = GameController::_instance.get()) gc->EndResultNextMission();
        s.reload("GamePlay");
    }
}
BENCHMARK(BM_ReloadGamePlay)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstLoadInANewSession(benchmark::State& state) {
    {
        Session warm;  // draws the pictures that the process keeps
        warm.reload("GamePlay");
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        state.ResumeTiming();
        s->reload("GamePlay");
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLoadInANewSession)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    reporter.line([](const bench::Times& t) {
        if (!t.has("BM_ReloadGamePlay")) return std::string();
        return bench::format("mission_reload_vs_frame_at_60fps: %.2f",
                             t.seconds("BM_ReloadGamePlay") / kFrameAt60);
    });
    reporter.ratio("mission_reload_vs_first_load_in_a_new_session", "BM_ReloadGamePlay", "BM_FirstLoadInANewSession");
    return bench::runAll(argc, argv, reporter);
}
