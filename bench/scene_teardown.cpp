// Cost of tearing down a scene of N root objects (the switch to an empty scene), for N = 10,000
// and N = 100,000. Teardown that is linear in its roots makes the ratio of the two about 10; one
// that searches each root's list from the wrong end makes it about 100. The ratio is printed after
// the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

void BM_SceneTeardown(benchmark::State& state) {
    const int64_t roots = state.range(0);
    engine::Engine engine;
    engine::SceneManager::registerScene("Crowded", 1, [roots](engine::Scene&) {
        for (int64_t i = 0; i < roots; ++i) engine::GameObject::create("Root");
    });
    engine::SceneManager::registerScene("Empty", 2, [](engine::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneManager::loadScene("Crowded");
        engine.applyPendingSceneLoad();
        engine::SceneManager::loadScene("Empty");
        state.ResumeTiming();
        engine.applyPendingSceneLoad();
        benchmark::DoNotOptimize(engine::SceneManager::activeScene()->rootCount());
    }
    state.SetItemsProcessed(state.iterations() * roots);
}

BENCHMARK(BM_SceneTeardown)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Console output as usual, then the teardown time of 100,000 roots as a multiple of 10,000's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!median && (r.run_type != Run::RT_Iteration || r.iterations == 0)) continue;
            auto& best = times_.try_emplace(r.run_name.args, kNone).first->second;
            best = std::min(best, r.GetAdjustedRealTime());
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto small = times_.find("10000");
        auto large = times_.find("100000");
        if (small == times_.end() || large == times_.end() || small->second <= 0) return;
        char line[96];
        std::snprintf(line, sizeof line, "ratio_100000_vs_10000_roots: %.1f (10 is linear)\n",
                      large->second / small->second);
        GetOutputStream() << line;
    }

private:
    static constexpr double kNone = std::numeric_limits<double>::max();
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
