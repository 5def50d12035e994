#pragma once
// The game scene played steadily, standing or walking, with the heap allocations of its frames
// counted. It brings the program's allocation counter with it: one file of a program includes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "gameplay/GamePlayFixture.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "support/HeapAllocations.h"

struct Situation {
    const char* name;
    bool walking;  // to and fro across the meadow, turning every four seconds
    int mission = 6;
    int measured = 480;  // frames, after the warm-up
};

inline void PrintTo(const Situation& s, std::ostream* out) {
    *out << s.name;
}

class SteadyPlay : public GamePlayTest, public ::testing::WithParamInterface<Situation> {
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
    // True when the counter sees an allocation made here.
    static bool counterSeesTheHeap() {
        const uint64_t before = heapAllocations();
        auto text = std::make_unique<std::string>(64, 'x');
        sink_ = text->data();
        return heapAllocations() > before;
    }
    // Runs `frames` frames as the situation says; returns the heap allocations they made.
    uint64_t play(int frames) {
        uint64_t made = 0;
        for (int i = 0; i < frames; ++i) {
            if (GetParam().walking) {
                if (++walked_ % kTurnEvery == 0) rig_->look({180, 0});
                walker_->move({0, 1});
            }
            const uint64_t before = heapAllocations();
            engine.frame(kFrame);
            made += heapAllocations() - before;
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
    // Where a made string lands, so that the allocation is not optimised away.
    static inline const char* volatile sink_ = nullptr;
};

