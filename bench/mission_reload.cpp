// Mission reload: from EndResultNextMission to the first frame of the rebuilt "GamePlay" scene,
// counting the scene build and start-up work but not the fixed waits (the fade and the loading
// screen's pauses). Reported as a ratio to one frame at 60 fps, and to reloading an empty scene
// measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "content/GameContent.h"
#include "frontend/MainMenuController.h"
#include "gameplay/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFolder.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"

namespace {

constexpr double kFrameAt60 = 1.0 / 60.0;
double g_reloadSeconds = 0;
double g_emptySeconds = 0;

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
        engine::SceneManager::registerScene("BenchEmpty", 99, [](engine::Scene&) {});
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

void BM_ReloadEmptyScene(benchmark::State& state) {
    Session s;
    s.reload("BenchEmpty");
    for (auto _ : state) s.reload("BenchEmpty");
}
BENCHMARK(BM_ReloadEmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
            double seconds = r.GetAdjustedRealTime() / 1000.0;  // reported in milliseconds
            if (r.run_name.function_name == "BM_ReloadGamePlay") g_reloadSeconds = seconds;
            if (r.run_name.function_name == "BM_ReloadEmptyScene") g_emptySeconds = seconds;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        char line[160];
        if (g_reloadSeconds > 0) {
            std::snprintf(line, sizeof line, "mission_reload_vs_frame_at_60fps: %.2f\n", g_reloadSeconds / kFrameAt60);
            GetOutputStream() << line;
        }
        if (g_reloadSeconds > 0 && g_emptySeconds > 0) {
            std::snprintf(line, sizeof line, "mission_reload_vs_empty_scene_reload: %.1f\n",
                          g_reloadSeconds / g_emptySeconds);
            GetOutputStream() << line;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
