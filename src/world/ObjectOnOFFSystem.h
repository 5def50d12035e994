#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/Animal.h"

// Switches the island's animals off while they are far from the camera: when it starts, and then
// every 600th frame, each animal listed at the start is active exactly when it is at most
// kReach units from `_MainCamera`.
class ObjectOnOFFSystem : public engine::Behaviour {
public:
    static constexpr engine::TypeName<ObjectOnOFFSystem> kTypeName{"ObjectOnOFFSystem"};

    static constexpr float kReach = 200;
    static constexpr uint64_t kEveryFrames = 600;

    std::vector<engine::Ref<engine::Animal>> Objs;
    float distances = 0;
    engine::Ref<engine::GameObject> _MainCamera;

    void start() override;
    void update() override;

private:
    void check();
};
