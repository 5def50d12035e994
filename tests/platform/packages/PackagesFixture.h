#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace packagestest {

// One engine per test, frames of a tenth of a second.
class PackagesTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.1f;

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.frame(kStep);
    }
    // Runs frames until `seconds` of real time have passed.
    void runSeconds(double seconds) { step(static_cast<int>(seconds / kStep + 0.5)); }

    engine::Engine engine;
};

}  // namespace packagestest
