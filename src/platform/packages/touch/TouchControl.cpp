/*
 * Turns pointer events and injected input into the held state, stick axis and pad movement that
 * the game reads. Pointer events act at once, while TouchControls' calls go through inject() into
 * a queue belonging to the current engine, which its input phase drains. Both routes end in
 * setHeld(), which stamps the frame and calls the pressed or released hook. Taps and drags that
 * put a control down are remembered and released in the next input phase.
 */
#include "platform/packages/touch/TouchControl.h"

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/packages/touch/TouchControls.h"
#include "platform/packages/touch/TrackPad.h"

namespace engine {

bool TouchControl::wentDown() const {
    return downFrame_ == Time::frameCount();
}

bool TouchControl::wentUp() const {
    return upFrame_ == Time::frameCount();
}

// Repeating the current state changes nothing, so the frame stamps and hooks mark real changes
// only. The hooks run last and already see the new held() value and frame.
void TouchControl::setHeld(bool on) {
    if (on == held_) return;
    held_ = on;
    if (on) {
        downFrame_ = Time::frameCount();
        pressed();
    } else {
        upFrame_ = Time::frameCount();
        released();
    }
}

void TouchControl::onPointerDown(PointerEventData&) {
    setHeld(true);
}

void TouchControl::onPointerUp(PointerEventData&) {
    setHeld(false);
}

// Keeps a control that is disabled in mid-press from staying held.
void TouchControl::onDisable() {
    setHeld(false);
}

void Joystick::setAxis(Vector2 axis) {
    float m = axis.magnitude();
    // For example (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, 0.4) is kept.
    axis_ = m > 1 ? axis / m : axis;
}

void Joystick::onPointerDown(PointerEventData& data) {
    TouchControl::onPointerDown(data);
    setAxis({});
}

void Joystick::onDrag(PointerEventData& data) {
    if (!held() || radius <= 0) return;
    // Measured from the press position, not the last event: with radius 100, a finger 50 pixels to
    // the right gives x = 0.5.
    setAxis((data.position - data.pressPosition) / radius);
}

// Movement stamped with an earlier frame reads as zero, so nothing has to clear the pad between
// frames.
Vector2 TrackPad::delta() const {
    return deltaFrame_ == Time::frameCount() ? delta_ : Vector2{};
}

void TrackPad::addDelta(Vector2 d) {
    if (deltaFrame_ != Time::frameCount()) {
        delta_ = {};
        deltaFrame_ = Time::frameCount();
    }
    delta_ = delta_ + d;
}

void TrackPad::onDrag(PointerEventData& data) {
    addDelta(data.delta);
}

namespace {

// Injections waiting for the next input phase of one engine. The engine's input system owns the
// queue, so it ends with the engine.
struct Injection {
    enum class Kind { Down, Up, Tap, Axis, Drag } kind;
    Ref<TouchControl> control;
    Vector2 value;
};
struct InjectionQueue {
    std::vector<Injection> waiting;
    std::vector<Ref<TouchControl>> releaseNext;  // taps of the previous frame

    // Releases the previous frame's taps before handling new input, so a control tapped in two
    // successive frames goes up and down again and counts as a fresh press.
    void run() {
        auto taps = std::move(releaseNext);
        releaseNext.clear();
        for (auto& c : taps)
            if (c) c->setHeld(false);
        // The batch is moved out first: a pressed or released hook that injects input appends to
        // the emptied list, for the next run, without disturbing this loop.
        auto due = std::move(waiting);
        waiting.clear();
        for (auto& in : due) {
            TouchControl* c = in.control.get();
            if (!c) continue;
            switch (in.kind) {
                case Injection::Kind::Down:
                    c->setHeld(true);
                    break;
                case Injection::Kind::Up:
                    c->setHeld(false);
                    break;
                case Injection::Kind::Tap:
                    c->setHeld(true);
                    releaseNext.emplace_back(c);
                    break;
                case Injection::Kind::Axis:
                    if (auto* stick = dynamic_cast<Joystick*>(c)) {
                        bool on = in.value.x != 0 || in.value.y != 0;
                        // A zero axis releases the stick, and Joystick::released() recentres it.
                        c->setHeld(on);
                        if (on) stick->setAxis(in.value);
                    }
                    break;
                case Injection::Kind::Drag:
                    if (auto* pad = dynamic_cast<TrackPad*>(c)) {
                        // Only a pad put down here is queued for release, so one already held by a
                        // finger or hold() stays held.
                        if (!c->held()) {
                            c->setHeld(true);
                            releaseNext.emplace_back(c);
                        }
                        pad->addDelta(in.value);
                    }
                    break;
            }
        }
    }
};

// Looks up an engine's queue without owning it; the weak pointer expires once the engine's input
// system lets the queue go.
struct QueueEntry {
    const Engine* engine;
    std::weak_ptr<InjectionQueue> queue;
};

InjectionQueue& queueForCurrentEngine() {
    static std::vector<QueueEntry> entries;
    Engine& engine = Engine::current();
    // Dropping expired entries first keeps a new engine at a reused address from matching an old
    // one's entry.
    std::erase_if(entries, [](const QueueEntry& e) { return e.queue.expired(); });
    for (auto& e : entries)
        if (e.engine == &engine)
            if (auto q = e.queue.lock()) return *q;
    auto q = std::make_shared<InjectionQueue>();
    entries.push_back({&engine, q});
    // The lambda's shared pointer keeps the queue alive after this function returns, which the
    // returned reference relies on.
    engine.addSystem(FramePhase::Input, [q] { q->run(); });
    return *q;
}

bool inject(TouchControl* c, Injection::Kind kind, Vector2 value = {}) {
    if (!c) return false;
    // Checked here as well as in run(), so the caller learns of a wrong control type at once.
    if (kind == Injection::Kind::Axis && !dynamic_cast<Joystick*>(c)) return false;
    if (kind == Injection::Kind::Drag && !dynamic_cast<TrackPad*>(c)) return false;
    queueForCurrentEngine().waiting.push_back({kind, Ref<TouchControl>(c), value});
    return true;
}

bool inject(std::string_view name, Injection::Kind kind, Vector2 value = {}) {
    return inject(TouchControls::find(name), kind, value);
}

}  // namespace

TouchControl* TouchControls::find(std::string_view name) {
    for (TouchControl* c : GameObject::findObjectsOfType<TouchControl>())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}

bool TouchControls::press(std::string_view name) {
    return inject(name, Injection::Kind::Tap);
}

void TouchControls::press(TouchControl& control) {
    inject(&control, Injection::Kind::Tap);
}

void TouchControls::hold(TouchControl& control, bool on) {
    inject(&control, on ? Injection::Kind::Down : Injection::Kind::Up);
}

bool TouchControls::hold(std::string_view name, bool on) {
    return inject(name, on ? Injection::Kind::Down : Injection::Kind::Up);
}

bool TouchControls::setAxis(std::string_view name, Vector2 axis) {
    return inject(name, Injection::Kind::Axis, axis);
}

bool TouchControls::drag(std::string_view name, Vector2 delta) {
    return inject(name, Injection::Kind::Drag, delta);
}

}  // namespace engine
