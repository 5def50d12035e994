// Once the game scene has settled, a frame takes nothing from the heap: not the scripts, not the
// UI layout, not the physics step (Bullet included), also while the player walks through triggers
// and the animals wander, and in mission 1, where the animals far from the camera are switched off
// and on again as they wander over the edge.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameplay/GamePlayFixture.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"

// Every heap allocation of this program is counted. Under the address sanitizer through its
// allocation hook; otherwise this program's malloc, calloc and realloc stand in front of the C
// library's (operator new and Bullet's allocator both end in malloc).
namespace {
std::atomic<uint64_t> g_heapAllocations{0};
void countAllocation() {
    g_heapAllocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#if !defined(__has_feature)
#define __has_feature(x) 0
#endif
// gcc says so with the first, clang with the second.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
// The sanitizer runtime's hook, as its allocator interface declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
namespace {
void onAllocation(const volatile void*, size_t) {
    countAllocation();
}
void onFree(const volatile void*) {}
[[maybe_unused]] const int g_hooked = __sanitizer_install_malloc_and_free_hooks(onAllocation, onFree);
}  // namespace
#else
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* malloc(size_t size) {
    countAllocation();
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    countAllocation();
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size) {
    countAllocation();
    return __libc_realloc(block, size);
}
#endif

namespace {

struct Situation {
    const char* name;
    bool walking;  // to and fro across the meadow, turning every four seconds
    int mission = 6;
    int measured = 480;  // frames, after the warm-up
};

void PrintTo(const Situation& s, std::ostream* out) {
    *out << s.name;
}

class SteadyFrame : public GamePlayTest, public ::testing::WithParamInterface<Situation> {
protected:
    static constexpr int kTurnEvery = 240;

    void SetUp() override {
        GamePlayTest::SetUp();
        engine::Prefs::setInt("Mission1", GetParam().mission);
        for (const char* key : {"Tutorial11", "Tutorial21", "Tutorial12", "Tutorial22"})
            engine::Prefs::setString(key, "Yes");
        enter();
        engine::GameObject* player = engine::GameObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        walker_ = player->getComponent<engine::PlayerMovement>();
        rig_ = engine::GameObject::findObjectOfType<engine::CameraRig>();
        ASSERT_NE(walker_, nullptr);
        ASSERT_NE(rig_, nullptr);
        last_ = walker_->transform().position();
    }
    // Runs `frames` frames as the situation says; returns the heap allocations they made.
    uint64_t play(int frames) {
        uint64_t made = 0;
        for (int i = 0; i < frames; ++i) {
            if (GetParam().walking) {
                if (++walked_ % kTurnEvery == 0) rig_->look({180, 0});
                walker_->move({0, 1});
            }
            const uint64_t before = g_heapAllocations.load(std::memory_order_relaxed);
            engine.frame(kFrame);
            made += g_heapAllocations.load(std::memory_order_relaxed) - before;
            const engine::Vector3 at = walker_->transform().position();
            travelled_ += engine::Vector3::distance(at, last_);
            last_ = at;
        }
        return made;
    }

    engine::PlayerMovement* walker_ = nullptr;
    engine::CameraRig* rig_ = nullptr;
    int walked_ = 0;
    engine::Vector3 last_{};
    float travelled_ = 0;  // metres the player has moved
};

// Where a made string lands, so that the allocation is not optimised away.
const char* volatile g_sink = nullptr;

TEST_P(SteadyFrame, TakesNothingFromTheHeap) {
    const uint64_t before = g_heapAllocations.load();
    auto text = std::make_unique<std::string>(64, 'x');
    g_sink = text->data();
    ASSERT_GT(g_heapAllocations.load(), before) << "the counter does not see the heap";

    // The start-up routines run and every list and pool grows to what the walk needs: two rounds
    // to and fro. The next round is measured.
    play(4 * kTurnEvery);
    travelled_ = 0;
    EXPECT_EQ(play(GetParam().measured), 0u);
    if (GetParam().walking) {
        EXPECT_GT(travelled_, 5.0f) << "the player did not walk";
    }
}

INSTANTIATE_TEST_SUITE_P(GamePlay, SteadyFrame,
                         ::testing::Values(Situation{"StandingStill", false}, Situation{"Walking", true},
                                           // The animals' on/off check runs every 600 frames.
                                           Situation{"MissionOneStandingStill", false, 1, 10000},
                                           Situation{"MissionOneWalking", true, 1, 10000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
