#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// The daily reward's countdown on the main menu controller's object: hours, minutes and seconds
// left until the wheel may turn again.
class TimeCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TimerText;
    float Hours = 0;
    float Minutes = 0;
    float Seconds = 0;
    bool flag = true;
    bool check = false;
};
