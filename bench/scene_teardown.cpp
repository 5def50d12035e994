// Cost of tearing down a scene of N root objects (the switch to an empty scene), for N = 10,000
// and N = 100,000. Teardown that is linear in its roots makes the ratio of the two about 10; one
// that searches each root's list from the wrong end makes it about 100. The ratio is printed after
// the runs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "report/BenchReport.h"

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

}  // namespace

// Console output as usual, then the teardown time of 100,000 roots as a multiple of 10,000's.
int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    reporter.ratio("teardown_100000_vs_10000_roots (10 is linear)", "BM_SceneTeardown/100000",
                   "BM_SceneTeardown/10000");
    return bench::runAll(argc, argv, reporter);
}
