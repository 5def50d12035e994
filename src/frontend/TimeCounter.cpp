/*
 * Counts a stored time down through a chain in which each one-second wait calls CountDown, and
 * CountDown starts the next wait. The check flag gates both the counting and the text, which
 * update() rebuilds from the fields each frame.
 */
#include "frontend/TimeCounter.h"

#include <sstream>

namespace {

// Stream output drops the empty decimals, so 5.0f reads "5", where std::to_string would give
// "5.000000".
std::string numberText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

const engine::ClassOperations<TimeCounter>& TimeCounter::classOperations() {
    using Ops = engine::ClassOperations<TimeCounter>;
    static const Ops ops{
        Ops::op("StartTime", &TimeCounter::StartTime),
        Ops::op("CountDown", &TimeCounter::CountDown),
        Ops::op("StopTimer", &TimeCounter::StopTimer),
    };
    return ops;
}

TimeCounter::TimeCounter() {
    bindOperations(classOperations());
    registerObjectField("TimerText", [this] {
        return std::vector<engine::GameObject*>{TimerText ? TimerText->gameObject() : nullptr};
    });
}

void TimeCounter::start() {
    check = true;
    StartTime();
}

void TimeCounter::update() {
    if (engine::Text* text = TimerText.get()) text->text = check ? displayText(Minutes, Seconds) : "";
}

std::string TimeCounter::displayText(float minutes, float seconds) {
    return numberText(minutes) + (seconds > 9 ? ":" : ":0") + numberText(seconds);
}

void TimeCounter::StartTime() {
    // Two chains side by side would take two seconds off for each one that passes.
    stopRoutine(chain_);
    chain_ = startRoutine(Wait());
}

engine::Routine TimeCounter::Wait() {
    co_await engine::seconds(1);
    // Cleared first because CountDown may reach StartTime, which would otherwise stop the very
    // routine that is still running.
    chain_ = {};  // this chain is over; the next one starts from CountDown
    CountDown();
}

void TimeCounter::CountDown() {
    if (!check) return;
    // Borrows a minute: 2:00 becomes 1 minute and 60 seconds, then 1:59 after the decrement below.
    if (Seconds <= 0) {
        Seconds = 60;
        MinusMinute();
    }
    if (Minutes >= 0) MinusSeconds();
    // An hour is turned into minutes once the minutes run out: 1 h 1 min 0 s first becomes 0 min
    // 59 s, then 0 h 60 min 59 s.
    if (Minutes <= 0 && Hours > 0) {
        Minutes = 60;
        MinusHours();
        StartTime();
        return;
    }
    if (Minutes <= 0 && Seconds <= 0 && Hours <= 0) {
        // The state is settled before the event, so a handler that sets a new time and restarts
        // the countdown is not overwritten afterwards.
        check = false;
        StopTimer();
        onElapsed.invoke();
        return;
    }
    StartTime();
}

void TimeCounter::StopTimer() {
    Hours = Minutes = Seconds = 0;
}

// The time left stays in the fields, so start() resumes from it; StartTime alone would not, as
// CountDown returns while check is false.
void TimeCounter::Halt() {
    check = false;
    stopRoutine(chain_);
}
