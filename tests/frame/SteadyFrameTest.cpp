// Once the game scene has settled, a frame takes nothing from the heap: not the scripts, not the
// UI layout, not the physics step (Bullet included), also while the player walks through triggers
// and the animals wander, and in mission 1, where the animals far from the camera are switched off
// and on again as they wander over the edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// Every heap allocation of this program is counted.
#include "frame/SteadyPlay.h"

namespace {

TEST_P(SteadyPlay, TakesNothingFromTheHeap) {
    ASSERT_TRUE(counterSeesTheHeap());

    // The start-up routines run and every list and pool grows to what the walk needs: two rounds
    // to and fro. The next round is measured.
    play(4 * kTurnEvery);
    travelled_ = 0;
    EXPECT_EQ(play(GetParam().measured), 0u);
    if (GetParam().walking) {
        EXPECT_GT(travelled_, 5.0f) << "the player did not walk";
    }
}

INSTANTIATE_TEST_SUITE_P(GamePlay, SteadyPlay,
                         ::testing::Values(Situation{"StandingStill", false}, Situation{"Walking", true},
                                           // The animals' on/off check runs every 600 frames.
                                           Situation{"MissionOneStandingStill", false, 1, 10000},
                                           Situation{"MissionOneWalking", true, 1, 10000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
