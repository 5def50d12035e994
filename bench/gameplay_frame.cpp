// The headless game scene at mission 6, the player walking, the animals wandering. Measured in the
// same run:
//   - a whole GamePlay frame against the engine's frame over as many trivial behaviours as the
//     scene runs (the cost of the game's own work per behaviour), with the heap allocations of a
//     steady frame counted;
//   - the same frame with half the animals and with none (the others taken out of the scene before
//     the walk): the cost of one animal per frame, and whether it grows in proportion;
// The figures compare CPU time: all of it is the main thread's, and on a shared machine the time
// that passes also counts what other programs ran meanwhile.
//   - the physics step alone, with the player walking and every animal standing still (nothing
//     else runs between the steps), against the home-made step it replaced, which tested every
//     trigger against every collider's world shape each frame, run over the same colliders. The
//     step inside the real frame, with the animals moving, costs more than this one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "frontend/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/DataFolder.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "platform/packages/character/Animal.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Mover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shapes.h"
#include "report/BenchReport.h"
#include "report/HeapCount.h"

namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60;
// Frames measured per run: three minutes of walking, well before the day's story moves the game on
// to another scene (which would be measured as a frame otherwise). Each run starts a new session.
constexpr int kWalkFrames = 3 * 60 * 60 - 4 * 240;
double g_allocsPerFrame = 0;
int64_t g_behaviours = 0;

struct Session {
    static constexpr int kTurnEvery = 240;  // frames

    // `animalsKept`: the share of the scene's animals left in it, in percent.
    explicit Session(int animalsKept = 100) {
        engine::DataFolder::set(std::filesystem::temp_directory_path() / "castaway-bench-frame");
        engine::Prefs::install(std::make_unique<engine::MemoryPreferenceStore>());
        quiet_ = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        MainMenuController::slotvalue = 1;
        engine::Prefs::setInt("Mission1", 6);
        engine::Prefs::setString("Tutorial11", "Yes");
        engine::Prefs::setString("Tutorial21", "Yes");
        engine::Prefs::setString("Tutorial12", "Yes");
        engine::Prefs::setString("Tutorial22", "Yes");
        registerGameContent(DeviceSettings{});
        engine::SceneManager::loadScene("GamePlay");
        for (int i = 0; i < 180; ++i) engine_.frame(kFrame);  // past the start-up routines
        if (animalsKept < 100) {
            const auto animals = GameObject::findObjectsOfType<engine::Animal>(true);
            const size_t keep = animals.size() * static_cast<size_t>(animalsKept) / 100;
            for (size_t i = keep; i < animals.size(); ++i) GameObject::destroy(animals[i]->gameObject());
            engine_.frame(kFrame);
        }
        animals_ = static_cast<int64_t>(GameObject::findObjectsOfType<engine::Animal>(true).size());
        GameObject* player = GameObject::findWithTag("Player");
        walker_ = player ? player->getComponent<engine::PlayerMovement>() : nullptr;
        rig_ = GameObject::findObjectOfType<engine::CameraRig>();
    }
    ~Session() {
        engine::Log::setSink(std::move(quiet_));
        engine::Prefs::shutdown();
    }
    // The player walks to and fro across the meadow, turning every four seconds.
    void walk() {
        if (!walker_) return;
        if (++walked_ % kTurnEvery == 0 && rig_) rig_->look({180, 0});
        walker_->move({0, 1});
    }
    int64_t behaviours() const {
        int64_t n = 0;
        for (engine::Behaviour* b : GameObject::findObjectsOfType<engine::Behaviour>())
            if (b->isActiveAndEnabled()) ++n;
        return n;
    }

    engine::Engine engine_;
    engine::Log::Sink quiet_;
    engine::PlayerMovement* walker_ = nullptr;
    engine::CameraRig* rig_ = nullptr;
    int walked_ = 0;
    int64_t animals_ = 0;
};

// The animals of the last frame run of each share, by share.
std::map<int, int64_t> g_animals;

void BM_GamePlayFrame(benchmark::State& state) {
    const int kept = static_cast<int>(state.range(0));
    Session s(kept);
    g_animals[kept] = s.animals_;
    if (kept == 100) g_behaviours = s.behaviours();
    // Two rounds to and fro first, so that the kept lists and pools have grown to what the walk
    // needs: what is measured is the steady frame.
    for (int i = 0; i < 4 * Session::kTurnEvery; ++i) {
        s.walk();
        s.engine_.frame(kFrame);
    }
    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        s.walk();
        const uint64_t before = bench::heapAllocationsSoFar();
        s.engine_.frame(kFrame);
        allocations += bench::heapAllocationsSoFar() - before;
        ++frames;
    }
    // The worst of the runs.
    g_allocsPerFrame = std::max(g_allocsPerFrame,
                                frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0);
    state.counters["behaviours"] = static_cast<double>(s.behaviours());
    state.counters["animals"] = static_cast<double>(s.animals_);
    state.counters["allocs_per_frame"] = g_allocsPerFrame;
}
// Every animal, half of them, none.
BENCHMARK(BM_GamePlayFrame)
    ->Arg(100)
    ->Arg(50)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kWalkFrames)
    ->Repetitions(5);

class Counter : public engine::Behaviour {
public:
    explicit Counter(uint64_t* hits) : hits_(hits) {}
    void update() override { ++*hits_; }

private:
    uint64_t* hits_;
};

void BM_EngineFrameSameBehaviours(benchmark::State& state) {
    engine::Engine engine;
    uint64_t hits = 0;
    const int64_t n = g_behaviours > 0 ? g_behaviours : 1;
    for (int64_t i = 0; i < n; ++i)
        GameObject::create("Counter" + std::to_string(i))->addComponent<Counter>(&hits);
    engine.frame(kFrame);
    for (auto _ : state) engine.frame(kFrame);
    benchmark::DoNotOptimize(hits);
    state.counters["behaviours"] = static_cast<double>(n);
}
BENCHMARK(BM_EngineFrameSameBehaviours)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(5);

void BM_PhysicsStepBullet(benchmark::State& state) {
    Session s;
    engine::PhysicsWorld& world = engine::PhysicsWorld::current();
    for (auto _ : state) {
        s.walk();
        if (s.walker_) s.walker_->update();  // the player moves between steps, as in a frame
        world.step();
    }
}
BENCHMARK(BM_PhysicsStepBullet)->Unit(benchmark::kMicrosecond)->Iterations(kWalkFrames)->Repetitions(5);

// The step of the home-made layer, as it was: every frame it pruned its lists, moved the bodies by
// the frame time and then compared every trigger with the world shape of every live collider,
// building the contact set anew.
class HomeMadeStep {
public:
    HomeMadeStep() {
        for (engine::Collider* c : GameObject::findObjectsOfType<engine::Collider>(true))
            colliders_.emplace_back(c);
        for (engine::Rigidbody* b : GameObject::findObjectsOfType<engine::Rigidbody>(true))
            bodies_.emplace_back(b);
    }
    void step() {
        std::erase_if(colliders_, [](const engine::Ref<engine::Collider>& r) { return !r; });
        std::erase_if(bodies_, [](const engine::Ref<engine::Rigidbody>& r) { return !r; });
        moveBodies();
        reportTriggers();
    }

private:
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Contact {
        engine::Ref<engine::Collider> a, b;
    };
    static bool dying(const GameObject* g) {
        for (; g; g = g->parentObject())
            if (g->isDestroying()) return true;
        return false;
    }
    static const GameObject* bodyOf(const engine::Collider& c) {
        for (const GameObject* g = c.gameObject(); g; g = g->parentObject())
            if (g->getComponent<engine::Rigidbody>() || g->getComponent<engine::Mover>()) return g;
        return nullptr;
    }
    void moveBodies() {
        const float dt = engine::Time::deltaTime();
        for (auto& ref : bodies_) {
            engine::Rigidbody* body = ref.get();
            if (!body || !body->isActiveAndEnabled() || body->isKinematic) continue;
            engine::Transform& t = body->transform();
            t.setPosition(t.position() + body->velocity * dt);
        }
    }
    void reportTriggers() {
        struct Live {
            engine::Collider* collider;
            const GameObject* body;
            engine::WorldShape shape;
        };
        std::vector<Live> live;
        for (auto& ref : colliders_) {
            engine::Collider* c = ref.get();
            if (!c || !c->isActiveAndEnabled() || dying(c->gameObject())) continue;
            live.push_back({c, bodyOf(*c), engine::worldShapeOf(*c)});
        }
        std::map<PairKey, Contact> now;
        for (size_t i = 0; i < live.size(); ++i) {
            if (!live[i].collider->isTrigger) continue;
            for (size_t j = 0; j < live.size(); ++j) {
                if (i == j || (live[j].collider->isTrigger && j < i)) continue;
                if (!live[i].body && !live[j].body) continue;
                if (live[i].body == live[j].body) continue;
                if (!engine::shapesOverlap(live[i].shape, live[j].shape)) continue;
                engine::Collider* a = live[i].collider;
                engine::Collider* b = live[j].collider;
                if (a->instanceId() > b->instanceId()) std::swap(a, b);
                now.emplace(PairKey{a->instanceId(), b->instanceId()}, Contact{a, b});
            }
        }
        contacts_ = std::move(now);
        benchmark::DoNotOptimize(contacts_.size());
    }

    std::vector<engine::Ref<engine::Collider>> colliders_;
    std::vector<engine::Ref<engine::Rigidbody>> bodies_;
    std::map<PairKey, Contact> contacts_;
};

void BM_PhysicsStepHomeMade(benchmark::State& state) {
    Session s;
    HomeMadeStep old;
    for (auto _ : state) {
        s.walk();
        if (s.walker_) s.walker_->update();
        old.step();
    }
}
BENCHMARK(BM_PhysicsStepHomeMade)->Unit(benchmark::kMicrosecond)->Iterations(kWalkFrames)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    reporter.onCpuTime();  // every benchmark here runs on the main thread alone
    reporter.ratio("gameplay_frame_vs_engine_frame", "BM_GamePlayFrame/100", "BM_EngineFrameSameBehaviours");
    reporter.ratio("bullet_step_animals_still_vs_home_made_step", "BM_PhysicsStepBullet", "BM_PhysicsStepHomeMade");
    reporter.line([](const bench::Times& t) {
        if (!t.has("BM_GamePlayFrame/100")) return std::string();
        return bench::format("gameplay_frame_allocations_per_frame (the worst run): %.4f", g_allocsPerFrame);
    });
    // What one animal adds to a frame, over all of them and over the first half: about the same
    // when the cost grows in proportion to their number.
    reporter.line([](const bench::Times& t) {
        if (!t.has("BM_GamePlayFrame/100") || !t.has("BM_GamePlayFrame/50") || !t.has("BM_GamePlayFrame/0"))
            return std::string();
        const double all = static_cast<double>(g_animals[100] - g_animals[0]);
        const double half = static_cast<double>(g_animals[50] - g_animals[0]);
        if (all <= 0 || half <= 0) return std::string("gameplay_frame_per_animal: the scene has no animals");
        const double none = t.seconds("BM_GamePlayFrame/0");
        const double each = (t.seconds("BM_GamePlayFrame/100") - none) / all;
        const double eachOfHalf = (t.seconds("BM_GamePlayFrame/50") - none) / half;
        return bench::format(
            "gameplay_frame_per_animal: %.3f us over %.0f animals, %.3f us over the first %.0f "
            "(half against all: %.2f)",
            each * 1e6, all, eachOfHalf * 1e6, half, each > 0 ? eachOfHalf / each : 0.0);
    });
    return bench::runAll(argc, argv, reporter);
}
