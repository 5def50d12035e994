#pragma once
#include <array>
#include <cstddef>

#include "platform/core/Object.h"

union SDL_Event;

namespace engine {

class GameObject;
class GlWindow;
struct FrameStats;

// The developer overlay (Dear ImGui), shown and hidden with F1: the scene tree with each object's
// components and active flag, the selected object's fields, the frame time and the draw calls.
// It only reads the game.
class DevOverlay {
public:
    explicit DevOverlay(GlWindow& window);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // Hands a window event to the overlay's widgets; true when the overlay takes it (a mouse event
    // over the overlay's window while it is shown), so that the game does not get it too.
    bool processEvent(const SDL_Event& event);
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    // Toggles on F1, then draws (when shown) into the bound framebuffer.
    void draw(const FrameStats& stats, double frameMilliseconds);

private:
    void drawTree(GameObject& object);
    void drawSelected();

    GlWindow& window_;
    bool visible_ = false;
    Ref<GameObject> selected_;
    // The last frames' times, oldest first from `nextTime_` on, in a ring that takes no heap.
    static constexpr size_t kTimesKept = 120;
    std::array<float, kTimesKept> frameTimes_{};
    size_t nextTime_ = 0, timesHeld_ = 0;
    // The pointer as the window's mouse events tell it (a script's posted events move no system
    // pointer, so the widgets follow the events rather than the pointer's state).
    bool pointerKnown_ = false;
    float pointerX_ = 0, pointerY_ = 0;
    bool buttonsHeld_[3] = {false, false, false};
};

}  // namespace engine
