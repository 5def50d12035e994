#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace coretest {

using Trace = std::vector<std::string>;

// A behaviour that writes each lifecycle call to a trace as "<label>.<call>". `onUpdate` runs
// after the update entry; the operation "ping" notes the frame and argument of every call.
class Probe : public engine::Behaviour {
public:
    Probe(Trace* trace, std::string label) : trace_(trace), label_(std::move(label)) {
        registerOperation("ping", [this](const engine::OpArg& arg) {
            note("ping");
            pings.emplace_back(engine::Time::frameCount(), engine::opArgText(arg));
        });
    }

    std::function<void(Probe&)> onUpdate;
    std::vector<std::pair<uint64_t, std::string>> pings;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* call) {
        if (trace_) trace_->push_back(label_ + "." + call);
    }
    Trace* trace_;
    std::string label_;
};

// One engine per test, frames of a quarter second, and a shared trace.
class CoreTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.25f;

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.frame(kStep);
    }
    Probe* probe(engine::GameObject* object, const std::string& label) {
        return object->addComponent<Probe>(&trace, label);
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), entry));
    }

    Trace trace;  // outlives the engine, whose shutdown still reports onDestroy
    engine::Engine engine;
};

}  // namespace coretest
