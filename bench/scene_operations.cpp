// What a component's named operations cost per object, measured in the same run:
//   - building the GamePlay scene and running its first frame (time and heap allocations);
//   - making components that each carry 24 operations, once registered object by object
//     (per-instance lambdas in a table of their own) and once declared for the class
//     (ClassOperations, bound by pointer), with the ratio of the two and their allocations.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "frontend/MainMenuController.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFolder.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "report/BenchReport.h"
#include "report/HeapCount.h"

namespace {

using engine::GameObject;

// Each call of a benchmark overwrites its entry, so main prints the figure of the last call.
std::map<std::string, double> g_allocs;  // heap allocations per measured unit, by benchmark

// Each iteration builds the scene from the empty one and runs one frame; going back to the empty
// scene is neither timed nor counted.
void BM_GamePlaySceneBuild(benchmark::State& state) {
    engine::DataFolder::set(std::filesystem::temp_directory_path() / "castaway-bench-operations");
    engine::Prefs::install(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Log::Sink quiet = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    MainMenuController::slotvalue = 1;
    {
        // The inner block destroys the engine before the log sink is put back and the preferences
        // are shut down.
        engine::Engine engine;
        registerGameContent(DeviceSettings{});
        engine::SceneManager::registerScene("BenchEmpty", 90, [](engine::Scene&) {});
        uint64_t allocations = 0;
        for (auto _ : state) {
            // The count covers the whole process and only grows, so the difference between two
            // readings is what was allocated in between.
            const uint64_t before = bench::heapAllocationsSoFar();
            engine::SceneManager::loadScene("GamePlay");
            // Applied explicitly, so that the build is done before the frame below starts.
            engine.applyPendingSceneLoad();
            engine.frame(1.0f / 60);  // the first frame starts what the build made
            allocations += bench::heapAllocationsSoFar() - before;
            // The allocations have been added up by now, so leaving the scene affects neither
            // figure.
            state.PauseTiming();
            engine::SceneManager::loadScene("BenchEmpty");
            engine.applyPendingSceneLoad();
            state.ResumeTiming();
        }
        // After the loop, iterations() is the number of builds done: 90000 allocations over 3
        // builds give 30000.
        g_allocs["BM_GamePlaySceneBuild"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["allocs_per_build"] = g_allocs["BM_GamePlaySceneBuild"];
    }
    engine::Log::setSink(std::move(quiet));
    engine::Prefs::shutdown();
}
BENCHMARK(BM_GamePlaySceneBuild)->Unit(benchmark::kMillisecond)->MinTime(2);

// 24 operations of the usual kinds: no argument, an int, a text.
class Machine : public engine::Behaviour {
public:
    // Both classes below inherit this state and these methods, so they differ only in how the
    // operations are attached.
    int count = 0;
    std::string said;
    void bump() { ++count; }
    void add(int n) { count += n; }
    void say(const std::string& text) { said = text; }
};

// The position decides what a name does, not its wording: i % 3 of 0 is bump, 1 is add, 2 is say.
// "AddWood" is at index 6 and so runs bump, "AddRock" at 7 runs add. Both classes walk the list in
// this order, so a name means the same in each; the loops count to 24, which must match the list's
// length.
const char* const kNames[] = {"Start",   "Stop",    "Pause",    "Resume",   "OpenPanel", "ClosePanel",
                              "AddWood", "AddRock", "Say",      "Shout",    "Reset",     "Refresh",
                              "Craft",   "Cook",    "Tan",      "Eat",      "Drink",     "Sleep",
                              "Save",    "Load",    "ShowHelp", "HideHelp", "Equip",     "Unequip"};

// Registers all 24 operations again for every object. The lambdas hold this, so they are valid
// only as long as the object they were made in.
class PerInstanceMachine : public Machine {
public:
    PerInstanceMachine() {
        for (int i = 0; i < 24; ++i) {
            if (i % 3 == 0) registerOperation(kNames[i], [this](const engine::OpArg&) { bump(); });
            if (i % 3 == 1)
                registerOperation(kNames[i], [this](const engine::OpArg& a) { add(engine::opArgInt(a)); });
            if (i % 3 == 2)
                registerOperation(kNames[i], [this](const engine::OpArg& a) { say(engine::opArgText(a)); });
        }
    }
};

// Binds every object to one table shared by the class, so making an object repeats none of the 24
// registrations.
class ClassTableMachine : public Machine {
public:
    ClassTableMachine() { bindOperations(classOperations()); }

private:
    static const engine::ClassOperations<ClassTableMachine>& classOperations() {
        using Ops = engine::ClassOperations<ClassTableMachine>;
        // A local static, built when the first object is constructed and then kept for the rest of
        // the process. Its allocations therefore count towards that first object only. The entries
        // are member pointers with no object in them, which is what lets all instances share the
        // table.
        static const Ops ops = [] {
            std::vector<Ops::Entry> entries;
            for (int i = 0; i < 24; ++i) {
                if (i % 3 == 0) entries.push_back(Ops::op(kNames[i], &Machine::bump));
                if (i % 3 == 1) entries.push_back(Ops::op(kNames[i], &Machine::add));
                if (i % 3 == 2) entries.push_back(Ops::op(kNames[i], &Machine::say));
            }
            return Ops(std::move(entries));
        }();
        return ops;
    }
};

// Pausing and resuming the timer has a cost of its own; with a batch, that cost is spread over 256
// objects.
constexpr int kBatch = 256;

// Makes kBatch objects carrying an M each, then calls one operation on every one of them.
template <class M>
void makeMachines(benchmark::State& state, const std::string& name) {
    engine::Engine engine;
    uint64_t allocations = 0;
    std::vector<GameObject*> made;
    // Reserved once, and clear() keeps the capacity, so the list never grows inside the timed
    // part.
    made.reserve(kBatch);
    for (auto _ : state) {
        // Creating the objects is inside the measured time, but comes before the count is read, so
        // its allocations are left out.
        for (int i = 0; i < kBatch; ++i) made.push_back(GameObject::create("Machine"));
        const uint64_t before = bench::heapAllocationsSoFar();
        // "AddWood" is bound to bump in both classes, so the call adds one to count and makes no
        // use of the 2.
        for (GameObject* g : made) g->addComponent<M>()->callOperation("AddWood", 2);
        allocations += bench::heapAllocationsSoFar() - before;
        state.PauseTiming();
        // No engine frame runs in this loop, so the objects are removed at once and each batch
        // starts without those of the last.
        for (GameObject* g : made) GameObject::destroyImmediate(g);
        made.clear();
        state.ResumeTiming();
    }
    // Per component, not per batch: 10 iterations divide by 2560.
    g_allocs[name] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * kBatch);
    state.counters["allocs_per_component"] = g_allocs[name];
}
void BM_PerInstanceOperations(benchmark::State& state) {
    makeMachines<PerInstanceMachine>(state, "BM_PerInstanceOperations");
}
void BM_ClassOperations(benchmark::State& state) {
    makeMachines<ClassTableMachine>(state, "BM_ClassOperations");
}
BENCHMARK(BM_PerInstanceOperations)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_ClassOperations)->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    // A ratio below 1 means that the class table is the faster of the two.
    reporter.ratio("class_table_vs_per_instance_components", "BM_ClassOperations",
                   "BM_PerInstanceOperations");
    // The times only tell whether both benchmarks ran; the figures come from g_allocs. Without the
    // check, operator[] would add a missing name and print it as 0.
    reporter.line([](const bench::Times& t) {
        if (!t.has("BM_ClassOperations") || !t.has("BM_PerInstanceOperations")) return std::string();
        return bench::format("allocations_per_component: %.1f with the class table against %.1f per instance",
                             g_allocs["BM_ClassOperations"], g_allocs["BM_PerInstanceOperations"]);
    });
    reporter.line([](const bench::Times& t) {
        if (!t.has("BM_GamePlaySceneBuild")) return std::string();
        return bench::format("gameplay_scene_build_allocations: %.0f", g_allocs["BM_GamePlaySceneBuild"]);
    });
    return bench::runAll(argc, argv, reporter);
}
