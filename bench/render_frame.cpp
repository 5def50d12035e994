// The rendered frame of the game scene at mission 5 at 1280x720 (the desktop client's renderer on
// whatever OpenGL the display offers; CI runs it under Xvfb with Mesa's software renderer), against
// the headless frame of the same scene in the same run: the engine's frame with the headless
// renderer gathering, culling and batching what would be drawn. Prints the median and 99th
// percentile frame times, the draw calls, and where the rendered frame's time goes.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "frontend/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFolder.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PictureFiles.h"
#include "report/BenchReport.h"

namespace {

// Every frame is handed this same step whatever time it really took, so the game advances equally
// far per frame in the headless and the rendered runs and on slow and fast machines alike.
constexpr float kFrame = 1.0f / 60;

// A game session in the mission's scene, ready to be measured. The constructor sets up the data
// folder, preferences and content before it loads the scene; engine_ is a member, so it already
// exists when that body starts. The destructor's body runs before the members go, so engine_ is
// destroyed after the preferences are shut down.
struct Session {
    Session() {
        engine::DataFolder::set(std::filesystem::temp_directory_path() / "castaway-bench-render");
        engine::Prefs::install(std::make_unique<engine::MemoryPreferenceStore>());
        // quiet_ holds the sink that setSink hands back, not the silent one installed here; the
        // destructor puts it back.
        quiet_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        MainMenuController::slotvalue = 1;
        engine::Prefs::setInt("Mission1", 5);
        for (const char* key : {"Tutorial11", "Tutorial21", "Tutorial12", "Tutorial22"})
            engine::Prefs::setString(key, "Yes");
        registerGameContent(DeviceSettings{});
        engine::registerPictureFiles(engine::Resources::dataRoot() / "pictures");
        engine::SceneManager::loadScene("GamePlay");
        // 120 frames of 1/60 s let two seconds of game time pass before the story card's button is
        // looked for.
        for (int i = 0; i < 120; ++i) engine_.frame(kFrame);
        // The mission's story card closes, as the player's first tap does.
        if (engine::GameObject* next = engine::GameObject::find("Continue"))
            if (auto* events = engine::EventSystem::current()) events->click(next);
        for (int i = 0; i < 10; ++i) engine_.frame(kFrame);
    }
    ~Session() {
        engine::Log::setSink(std::move(quiet_));
        engine::Prefs::shutdown();
    }
    using GameObject = engine::GameObject;
    engine::Engine engine_;
    engine::Log::Sink quiet_;
};

// Frame times gathered by measure(), with the renderer's counts for the last frame alone.
struct Figures {
    std::vector<double> ms;
    engine::FrameStats last;
    double median() const { return percentile(0.5); }
    // Sorts a copy, so ms stays in the order measured, and takes one sample without interpolating.
    // With 10 samples, 0.5 gives index 5, the sixth smallest, and 0.99 gives index 9, the largest.
    // The min keeps a q of 1 from reading past the end, and no samples give 0.
    double percentile(double q) const {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1,
                               static_cast<size_t>(q * static_cast<double>(sorted.size())))];
    }
};

// Borrowed from the unique_ptr in main, which sets it before the benchmarks run, because benchmark
// functions take no arguments of their own.
engine::GlWindow* g_window = nullptr;
Figures g_headless, g_rendered, g_profiled;
struct Passes {
    double world = 0, post = 0, ui = 0;  // mean milliseconds, with a wait after each
};
Passes g_passes;
constexpr double kFrameAt60Ms = 1000.0 / 60;

// Times the engine's frame and the drawing together. Samples are appended to figures and never
// cleared, so when the library calls a benchmark several times to reach its minimum time, the
// percentiles cover all those calls.
void measure(benchmark::State& state, Figures& figures, engine::Renderer& renderer, Session& s, bool finish) {
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        s.engine_.frame(kFrame);
        renderer.renderFrame();
        // OpenGL may queue commands and return early; without this wait the clock would stop
        // before the drawing was done. The headless renderer passes false.
        if (finish) glFinish();
        figures.ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    figures.last = renderer.lastFrame();
    state.counters["median_ms"] = figures.median();
    state.counters["p99_ms"] = figures.percentile(0.99);
    state.counters["draw_calls"] = figures.last.drawCalls;
    state.counters["triangles"] = figures.last.triangles;
}

void BM_HeadlessFrame(benchmark::State& state) {
    Session s;
    engine::HeadlessRenderer renderer;
    measure(state, g_headless, renderer, s, false);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond)->MinTime(0.3);

void BM_RenderedFrame(benchmark::State& state) {
    Session s;
    std::string error;
    // Declared after the session, so the renderer is destroyed first, while the scene still
    // exists.
    engine::GlRenderer renderer(*g_window, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", error);
    measure(state, g_rendered, renderer, s, true);
}
BENCHMARK(BM_RenderedFrame)->Unit(benchmark::kMillisecond)->MinTime(1.5);

// The same frame with a wait for the GPU after each pass, to see where the time goes.
void BM_RenderedFrameByPass(benchmark::State& state) {
    Session s;
    std::string error;
    engine::GlRenderer renderer(*g_window, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", error);
    renderer.setProfilePasses(true);
    double world = 0, post = 0, ui = 0;
    int n = 0;
    for (auto _ : state) {
        s.engine_.frame(kFrame);
        renderer.renderFrame();
        world += renderer.lastFrame().worldMilliseconds;
        post += renderer.lastFrame().postMilliseconds;
        ui += renderer.lastFrame().interfaceMilliseconds;
        ++n;
    }
    // The sums become means per frame; n is 0 when the loop ran no frame.
    state.counters["world_ms"] = n ? world / n : 0;
    state.counters["post_ms"] = n ? post / n : 0;
    state.counters["interface_ms"] = n ? ui / n : 0;
    // Overwritten on each call, so the report shows the means of the last one.
    g_passes = {n ? world / n : 0, n ? post / n : 0, n ? ui / n : 0};
}
BENCHMARK(BM_RenderedFrameByPass)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    // A missing display ends with code 0, so a caller does not see a failure; a window that cannot
    // be opened is treated alike.
    if (!display || !*display) {
        std::printf("render_frame: no display; run it under xvfb-run (nothing measured)\n");
        return 0;
    }
    std::string error;
    engine::WindowOptions options;
    // With vsync on, presenting a frame could wait for the display's refresh, and that wait would
    // be counted in the frame time.
    options.vsync = false;
    options.title = "Castaway benchmark";
    auto window = engine::GlWindow::open(options, error);
    if (!window) {
        std::printf("render_frame: %s (nothing measured)\n", error.c_str());
        return 0;
    }
    g_window = window.get();
    bench::RatioReporter reporter;
    // Needs samples from both benchmarks, since a filter on the command line can leave one out.
    // The floor of 1e-6 ms keeps the ratio from dividing by zero.
    reporter.line([](const bench::Times&) {
        if (g_rendered.ms.empty() || g_headless.ms.empty()) return std::string();
        return bench::format(
            "\nrendered frame at 1280x720: median %.2f ms, p99 %.2f ms, %d draw calls, %d triangles, "
            "%d interface quads\n"
            "headless frame of the same scene: median %.2f ms, p99 %.2f ms (%d draw calls gathered)\n"
            "rendered / headless: %.1fx; goal: a median at or below 16.7 ms",
            g_rendered.median(), g_rendered.percentile(0.99), g_rendered.last.drawCalls,
            g_rendered.last.triangles, g_rendered.last.uiQuads, g_headless.median(),
            g_headless.percentile(0.99), g_headless.last.drawCalls,
            g_rendered.median() / std::max(1e-6, g_headless.median()));
    });
    // A median of 25 ms against 16.67 ms prints as 1.50. The pass figures stay 0 if the benchmark
    // by pass did not run.
    reporter.line([](const bench::Times&) {
        if (g_rendered.ms.empty()) return std::string();
        return bench::format("rendered_frame_vs_frame_at_60fps: %.2f (%.2f ms against %.2f ms); by pass: world "
                             "%.2f ms, post %.2f ms, interface %.2f ms",
                             g_rendered.median() / kFrameAt60Ms, g_rendered.median(), kFrameAt60Ms,
                             g_passes.world, g_passes.post, g_passes.ui);
    });
    const int code = bench::runAll(argc, argv, reporter);
    g_window = nullptr;
    return code;
}
