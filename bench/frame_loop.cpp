// Cost of one engine frame over N behaviours with a trivial update, against a plain loop that makes
// the same virtual call on the same N objects. The ratios are printed after the runs.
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

// Console output as usual, then the engine frame's time as a multiple of the plain loop's, per N.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The fastest repetition, or the median when only aggregates are reported.
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!median && (r.run_type != Run::RT_Iteration || r.iterations == 0)) continue;
            auto& best = times_[r.run_name.function_name].try_emplace(r.run_name.args, kNone).first->second;
            best = std::min(best, r.GetAdjustedRealTime());
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto& plain = times_["BM_PlainLoop"];
        for (const auto& [args, frame] : times_["BM_EngineFrame"]) {
            auto base = plain.find(args);
            if (base == plain.end() || base->second <= 0) continue;
            char line[96];
            std::snprintf(line, sizeof line, "ratio_vs_plain_loop N=%s: %.2f\n", args.c_str(),
                          frame / base->second);
            GetOutputStream() << line;
        }
    }

private:
    static constexpr double kNone = std::numeric_limits<double>::max();
    std::map<std::string, std::map<std::string, double>> times_;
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
