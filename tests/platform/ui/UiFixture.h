/*
 * Sets up the scene that the UI tests share and offers helpers to build boxes, run frames and
 * compare positions. Each test gets its own engine, canvas and event system. A test adds boxes
 * under the canvas, calls step so that layout gives them their places, and then reads rectangles
 * or sends pointer events. Recorders attached to boxes write to one common trace, so the order of
 * events across objects can be checked.
 */
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace uitest {

using Trace = std::vector<std::string>;

// Writes every pointer event it gets to a trace as "<object>.<event>".
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler {
public:
    // The recorder does not own the trace and writes through the pointer at each event, so the
    // trace must still exist whenever events arrive.
    explicit Recorder(Trace* trace) : trace_(trace) {}
    void onPointerDown(engine::PointerEventData&) override { note("down"); }
    void onPointerUp(engine::PointerEventData&) override { note("up"); }
    void onPointerClick(engine::PointerEventData&) override { note("click"); }
    void onPointerEnter(engine::PointerEventData&) override { note("enter"); }
    void onPointerExit(engine::PointerEventData&) override { note("exit"); }
    void onBeginDrag(engine::PointerEventData& d) override {
        note("beginDrag");
        // The hook is optional and runs after the note, so whatever it sets off comes later in the
        // trace.
        if (onBegin) onBegin(d);
    }
    void onDrag(engine::PointerEventData&) override { note("drag"); }
    void onEndDrag(engine::PointerEventData& d) override {
        note("endDrag");
        // Keeps what the pointer was over when the drag ended. It is a plain pointer that does not
        // keep the object alive, so compare it rather than follow it.
        endEnter = d.pointerEnter.get();
    }
    void onDrop(engine::PointerEventData&) override { note("drop"); }

    std::function<void(engine::PointerEventData&)> onBegin;
    engine::GameObject* endEnter = nullptr;

private:
    void note(const char* what) { trace_->push_back(gameObject()->name() + "." + what); }
    Trace* trace_;
};

// One engine, a 1280x720 screen with an overlay canvas "Canvas" and an event system.
class UiTest : public ::testing::Test {
protected:
    // The engine member is already constructed when this body runs, so the objects have an engine
    // to live in. The screen gets its size before the canvas is made.
    UiTest() {
        engine::Screen::setSize(1280, 720);
        canvasObject = engine::GameObject::create("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
        events = &engine::EventSystem::ensure();
    }

    // A centred `size` rectangle with an image, at `position` from the parent's centre.
    engine::GameObject* box(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                            engine::Vector2 position = {}) {
        engine::GameObject* g =
            engine::GameObject::create(name, &(parent ? parent : canvasObject)->transform());
        g->addComponent<engine::Image>();
        auto& rt = engine::RectTransform::of(*g);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(position);
        return g;
    }
    Recorder* record(engine::GameObject* g) { return g->addComponent<Recorder>(&trace); }
    static engine::RectTransform& rect(engine::GameObject* g) { return engine::RectTransform::of(*g); }
    // Runs whole frames at 60 per second; rectangles changed by a test take their new places
    // during these.
    void step(int frames = 1) { engine.runFrames(frames, 60); }

    engine::Engine engine;
    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
    engine::EventSystem* events;
    Trace trace;
};

// Compares each axis on its own with an absolute tolerance; a NaN fails, since its comparison is
// false. With the default, 640.0005 matches 640 and 640.01 does not. The result carries both
// points, so a failed expectation prints them.
inline ::testing::AssertionResult near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

}  // namespace uitest
