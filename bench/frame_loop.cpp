// Cost of one engine frame over N behaviours with a trivial update, against a plain loop that makes
// the same virtual call on the same N objects. The ratios are printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "report/BenchReport.h"

namespace {

class Counter : public engine::Behaviour {
public:
    explicit Counter(uint64_t* hits) : hits_(hits) {}
    void update() override { ++*hits_; }

private:
    uint64_t* hits_;
};

// N objects with one Counter each, already past their first frame (awake and start done).
struct World {
    engine::Engine engine;
    uint64_t hits = 0;
    std::vector<engine::Component*> counters;

    explicit World(int64_t n) {
        for (int64_t i = 0; i < n; ++i)
            counters.push_back(
                engine::GameObject::create("Counter" + std::to_string(i))->addComponent<Counter>(&hits));
        engine.frame(1.0f / 60);
    }
};

void BM_PlainLoop(benchmark::State& state) {
    World world(state.range(0));
    for (auto _ : state) {
        for (engine::Component* c : world.counters) c->update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(world.hits);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EngineFrame(benchmark::State& state) {
    World world(state.range(0));
    for (auto _ : state) {
        world.engine.frame(1.0f / 60);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(world.hits);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_PlainLoop)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Console output as usual, then the engine frame's time as a multiple of the plain loop's, per N.
int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    for (const char* n : {"100", "1000", "10000"})
        reporter.ratio(std::string("engine_frame_vs_plain_loop N=") + n, std::string("BM_EngineFrame/") + n,
                       std::string("BM_PlainLoop/") + n);
    return bench::runAll(argc, argv, reporter);
}
