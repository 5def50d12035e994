#pragma once
#include "platform/core/Component.h"

// The daily wheel's disc. At rest prize 0 stands under the pointer at the top and prizes 1 to 5
// follow clockwise; a turn spins the disc clockwise, fast at first, and slows it to a stop with
// the chosen prize under the pointer. The disc's object turns with it (its z rotation).
class PrizeWheel : public engine::Behaviour {
public:
    static constexpr engine::TypeName<PrizeWheel> kTypeName{"PrizeWheel"};
    static constexpr int kPrizes = 6;

    // Starts a turn of `seconds` of game time from where the disc stands that ends on `prize`
    // (0..5) after at least `fullTurns` whole turns; a prize out of range is taken modulo 6.
    void turnTo(int prize, float seconds, int fullTurns = 3);
    // Ends the turn at once, its prize under the pointer; nothing while the disc stands still.
    void stop();
    bool turning() const { return turning_; }
    // The disc's angle, in degrees clockwise from rest.
    float angle() const { return angle_; }
    // The prize under the pointer now.
    int prizeUnderPointer() const;

    void update() override;

private:
    void show();

    bool turning_ = false;
    float angle_ = 0, from_ = 0, to_ = 0;
    float seconds_ = 0, elapsed_ = 0;
};

// The prize under the pointer when the disc stands `clockwiseDegrees` from rest (the nearest
// sector's, so that a sector counts from half a sector before the pointer).
int prizeAtAngle(float clockwiseDegrees);
// The first angle, at least `fullTurns` whole turns past `from`, at which `prize` stands centred
// under the pointer.
float stopAngle(float from, int prize, int fullTurns);
// The angle a fraction `t` (0..1, clamped) into a turn from `from` to `to`: it starts at full speed
// and slows evenly to a stop at `to`.
float easedAngle(float from, float to, float t);
