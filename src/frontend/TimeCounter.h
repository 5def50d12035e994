#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

// The daily reward's countdown on the main menu controller's object: hours, minutes and seconds
// left until the wheel may turn again, counted down one second of game time at a time by a single
// chain of timed waits.
class TimeCounter : public engine::Behaviour {
public:
    static constexpr engine::TypeName<TimeCounter> kTypeName{"TimeCounter"};

    // Registers the countdown's operations for the console.
    TimeCounter();

    engine::Ref<engine::Text> TimerText;
    float Hours = 0;
    float Minutes = 0;
    float Seconds = 0;
    bool flag = true;
    bool check = false;
    // Raised once when the countdown reaches zero (the menu makes the daily reward available).
    engine::UiEvent<> onElapsed{"onElapsed"};

    // Sets check and starts the chain.
    void start() override;
    // Shows minutes and seconds left while the countdown runs; nothing once it has stopped.
    void update() override;

    // Starts a one-second chain in place of the one running, if any.
    void StartTime();
    // One second of the countdown; starts the next chain unless the countdown stops.
    void CountDown();
    // The chain's wait: one second of game time, then CountDown.
    engine::Routine Wait();
    void MinusHours() { Hours -= 1; }
    void MinusMinute() { Minutes -= 1; }
    void MinusSeconds() { Seconds -= 1; }
    // Sets hours, minutes and seconds to 0; leaves check alone.
    void StopTimer();
    // Stops the countdown where it is, without raising onElapsed: no chain runs and nothing shows.
    void Halt();

    // The shown text: minutes, a colon and the seconds, with a leading 0 for seconds of 9 or less.
    static std::string displayText(float minutes, float seconds);

private:
    engine::RoutineId chain_;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<TimeCounter>& classOperations();
};
