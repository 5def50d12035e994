#pragma once
#include "platform/core/Component.h"

// Starts the app over from its first scene on request (bound as "ResetScene").
class Reset : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Reset> kTypeName{"Reset"};

    Reset();
    // Loads the scene at build position 0.
    void ResetScene();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<Reset>& classOperations();
};
