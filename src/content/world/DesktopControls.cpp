#include "content/world/DesktopControls.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/packages/touch/TouchControls.h"
#include "platform/ui/EventSystem.h"

using engine::Input;
namespace KeyCode = engine::KeyCode;

namespace {

bool held(int a, int b) {
    return Input::getKey(a) || Input::getKey(b);
}

// Clicks the active button object of that name, as a finger on it would.
void clickNamed(const char* name) {
    // Without an event system or an object of that name the key does nothing.
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* target = engine::GameObject::find(name);
    if (events && target) events->click(target);
}

// Closes the panel at `panelPath` with its close button when it is open, else presses `opener`.
void toggle(const char* panelPath, const char* opener) {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* panel = engine::GameObject::find(panelPath);
    engine::Transform* close = panel ? panel->transform().find("Close") : nullptr;
    if (events && close)
        events->click(close->gameObject());
    else
        clickNamed(opener);
}

}  // namespace

void DesktopControls::update() {
    engine::Vector2 axis{
        static_cast<float>(held('d', KeyCode::RightArrow)) -
            static_cast<float>(held('a', KeyCode::LeftArrow)),
        static_cast<float>(held('w', KeyCode::UpArrow)) - static_cast<float>(held('s', KeyCode::DownArrow))};
    axis = axis + engine::Gamepad::leftStick();
    if (axis.x != 0 || axis.y != 0) {
        engine::TouchControls::setAxis("Joystick", axis);
        pushing_ = true;
    } else if (pushing_) {
        engine::TouchControls::setAxis("Joystick", {});
        pushing_ = false;
    }

    engine::EventSystem* events = engine::EventSystem::current();
    if (events) {
        engine::Vector2 pointer = events->pointerPosition();
        bool right = events->pointerData(engine::PointerButton::Secondary).pressed;
        if (right && looking_) {
            engine::Vector2 delta = pointer - lastPointer_;
            if (delta.x != 0 || delta.y != 0) engine::TouchControls::drag("Look-TrackPad", delta);
        }
        looking_ = right;
        lastPointer_ = pointer;
        // A left click that lands on no control fires, as the fire button would.
        if (Input::getKeyDown(KeyCode::Mouse0) && !events->isPointerOverGameObject())
            engine::TouchControls::press("Button-Fire");
    }
    engine::Vector2 look = engine::Gamepad::rightStick();
    if (look.x != 0 || look.y != 0)
        engine::TouchControls::drag("Look-TrackPad",
                                    look * stickLookPixelsPerSecond * engine::Time::unscaledDeltaTime());

    // Shift holds the run button down for as long as it is held.
    const bool shift = held(KeyCode::LeftShift, KeyCode::RightShift);
    if (shift != running_ && engine::TouchControls::hold("Button-Run", shift)) running_ = shift;
    if (Input::getKeyDown(KeyCode::Space)) engine::TouchControls::press("Button-Jump");
    if (Input::getKeyDown('f')) engine::TouchControls::press("Button-Fire");
    if (Input::getKeyDown(KeyCode::LeftControl)) engine::TouchControls::press("Button-Aim");
    // C opens crafting and closes it again, Tab the missions.
    if (Input::getKeyDown('c')) toggle("/Canvas/CraftPanel", "Button-CraftingDlg");
    if (Input::getKeyDown(KeyCode::Tab)) toggle("/Canvas/TaskPanel", "Button-MissionAndTask");
    // Esc (and the pad's Start) pauses, and resumes the paused game whatever covers the dialog.
    if (Input::getKeyDown(KeyCode::Escape)) {
        engine::GameObject* resume = engine::GameObject::find("/Canvas/PauseDialog/Resume");
        if (events && resume)
            events->click(resume);
        else
            clickNamed("PauseButton");
    }
}
