// Mission reload: from EndResultNextMission to the first frame of the rebuilt "GamePlay" scene,
// counting the scene build and start-up work but not the fixed waits (the fade and the loading
// screen's pauses). Reported as a ratio to one frame at 60 fps, and to the first load of the game
// scene in a new session (a new engine, store and content, as a started game has them), measured
// in the same run. The interface pictures are made once per process, so only the very first load
// makes them: both figures leave that out.
//
// The cold load, the first of the process (it runs first), is measured on its own: the load, and
// then the drawing of every picture that the load left waiting to be drawn (the headless game
// draws none; a load that drew them would have cost both). Both in the CPU time of the thread,
// which on a busy machine leaves out what other programs ran meanwhile.
#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>
#include <memory>
#include <set>

#include "content/GameContent.h"
#include "frontend/MainMenuController.h"
#include "gameplay/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFolder.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "world/BloodScreenEffect.h"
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
        loadedBefore = true;
        engine::SceneManager::loadScene(name);
        engine_.frame(static_cast<float>(kFrameAt60));
    }
    engine::Engine engine_;
    engine::Log::Sink quiet_;
    static inline bool loadedBefore = false;  // a scene was loaded in this process
};

// Every picture of the scene's images and screen effects that waits to be drawn.
std::set<const engine::Sprite*> picturesWaiting() {
    std::set<const engine::Sprite*> waiting;
    auto note = [&](const engine::Sprite* s) {
        if (s && s->waitsToBeDrawn()) waiting.insert(s);
    };
    for (const engine::Image* image : engine::GameObject::findObjectsOfType<engine::Image>(true))
        note(image->sprite.get());
    for (const BloodScreenEffect* blood : engine::GameObject::findObjectsOfType<BloodScreenEffect>(true)) {
        note(blood->mainTexture.get());
        note(blood->bumpTexture.get());
    }
    return waiting;
}

double g_coldLoad = 0, g_drawingItsPictures = 0;

// The CPU time of this thread so far, in seconds.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_ColdLoad(benchmark::State& state) {
    if (Session::loadedBefore) {
        state.SkipWithError("the cold load must be the first load of the process");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        state.ResumeTiming();
        const double start = threadSeconds();
        s->reload("GamePlay");
        g_coldLoad = threadSeconds() - start;
        state.PauseTiming();
        const std::set<const engine::Sprite*> waiting = picturesWaiting();
        const double drawStart = threadSeconds();
        for (const engine::Sprite* picture : waiting) benchmark::DoNotOptimize(picture->hasPixels());
        g_drawingItsPictures = threadSeconds() - drawStart;
        state.counters["pictures_waiting"] = static_cast<double>(waiting.size());
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
    reporter.line([](const bench::Times& t) {
        if (!t.has("BM_ColdLoad") || g_coldLoad <= 0) return std::string();
        const double eager = g_coldLoad + g_drawingItsPictures;
        return bench::format(
            "cold_load_vs_cold_load_drawing_its_pictures: %.2f (%s against %s; the pictures would be "
            "%.0f%% of it)",
            g_coldLoad / eager, bench::formatSeconds(g_coldLoad).c_str(), bench::formatSeconds(eager).c_str(),
            100 * g_drawingItsPictures / eager);
    });
    return bench::runAll(argc, argv, reporter);
}
