#pragma once
#include "platform/core/Math.h"
#include "platform/packages/touch/TouchControl.h"

namespace engine {

// The run button: while it is held the player runs, and a tap (released within kTapSeconds of
// real time of going down) latches running on until the next tap. Its object's image shows the
// latch: `latchedColor` while latched, `idleColor` otherwise.
class RunButton : public TouchButton {
public:
    static constexpr TypeName<RunButton> kTypeName{"RunButton"};

    static constexpr double kTapSeconds = 0.3;

    Color idleColor{1, 1, 1, 0.35f};
    Color latchedColor{0.95f, 0.55f, 0.16f, 0.85f};

    // True while running stays on without a finger on the button.
    bool latched() const { return latched_; }
    // Latches running on or off, as a tap does, and shows it.
    void setLatched(bool on);
    // True while the button asks for running: held or latched.
    bool running() const { return held() || latched_; }

    // Shows the latch on the object's image.
    void start() override;

protected:
    void pressed() override;
    void released() override;

private:
    void show();

    bool latched_ = false;
    double downAt_ = 0;
};

}  // namespace engine
