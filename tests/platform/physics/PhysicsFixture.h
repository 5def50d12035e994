#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace physicstest {

using Trace = std::vector<std::string>;

// Writes "<object>.enter(<other object>)" and "<object>.exit(<other object>)" to a trace.
class ContactProbe : public engine::Component {
public:
    explicit ContactProbe(Trace* trace) : trace_(trace) {}
    void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }

private:
    void note(const char* what, engine::Collider& other) {
        trace_->push_back(gameObject()->name() + "." + what + "(" + other.gameObject()->name() + ")");
    }
    Trace* trace_;
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.1f;

    // One physics step per frame, so that the cases can follow the motion frame by frame.
    PhysicsTest() { engine::Physics::setFixedTimeStep(kStep); }
    ~PhysicsTest() override { engine::Physics::setFixedTimeStep(1.0f / 60); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.frame(kStep);
    }
    // A trigger box of `size` at `at`, with a probe.
    engine::GameObject* zone(const std::string& name, engine::Vector3 at, engine::Vector3 size = {2, 2, 2}) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform().setPosition(at);
        engine::addBoxCollider(g, size, true);
        g->addComponent<ContactProbe>(&trace);
        return g;
    }
    // A solid sphere of radius 0.5 at `at` on a kinematic body, with a probe.
    engine::GameObject* body(const std::string& name, engine::Vector3 at) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform().setPosition(at);
        engine::addSphereCollider(g, 0.5f);
        g->addComponent<engine::Rigidbody>()->isKinematic = true;
        g->addComponent<ContactProbe>(&trace);
        return g;
    }

    Trace trace;
    engine::Engine engine;
};

}  // namespace physicstest
