#pragma once
#include "platform/core/Component.h"

// A placeholder the scenes may carry; its one operation (bound as "setdesitation") does nothing.
class Test : public engine::Behaviour {
public:
    Test();
    // Does nothing.
    void setdesitation() {}
};
