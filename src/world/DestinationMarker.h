#pragma once
#include "platform/core/Component.h"

// A marker behaviour the scenes may carry; its one operation (bound as "setdesitation") has no effect.
class DestinationMarker : public engine::Behaviour {
public:
    // The console knows it by its former name.
    static constexpr engine::TypeName<DestinationMarker> kTypeName{"Test"};

    DestinationMarker();
    // Does nothing.
    void setDestination() {}

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<DestinationMarker>& classOperations();
};
