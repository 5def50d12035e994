#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

// Slides `Board` along the world's forward axis by `distance` over `lerpTime` seconds of game
// time while `KeyHit` is set, and leaves it at the end.
class MoveBoard : public engine::Behaviour {
public:
    static constexpr engine::TypeName<MoveBoard> kTypeName{"MoveBoard"};

    engine::Ref<engine::GameObject> Board;
    engine::Vector3 startpos{};
    engine::Vector3 endpos{};
    float distance = 60;
    float lerpTime = 5;
    float currentLerptime = 0;
    bool KeyHit = false;

    void start() override;
    void update() override;
};
