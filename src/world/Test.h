#pragma once
#include "platform/core/Component.h"

// A marker behaviour the scenes may carry; its one operation (bound as "setdesitation") has no effect.
class Test : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Test> kTypeName{"Test"};

    Test();
    // Does nothing.
    void setdesitation() {}

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<Test>& classOperations();
};
