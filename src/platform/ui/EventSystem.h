#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class GameObject;

// Routes pointer input to the UI: raycasts the canvases, keeps the selected object and sends
// pointer events to the handler components (see PointerEvents.h). Backends and the console
// inject pointer events; they queue and run in the Input phase of the next frame (at once in
// immediate mode). Only the current event system processes input.
class EventSystem : public Component {
public:
    static constexpr TypeName<EventSystem> kTypeName{"EventSystem"};

    float dragThreshold = 10;      // pixels the pointer moves with a button down before a drag starts
    float doubleClickTime = 0.3f;  // seconds between presses that count as one multi-click

    // The event system most recently enabled that is still enabled, nullptr when none.
    static EventSystem* current();
    // The current event system, or a new one on a persistent object "EventSystem".
    static EventSystem& ensure();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Selects `object` (nullptr clears); deselect / select handlers run when it changes.
    void setSelectedGameObject(GameObject* object);

    // The raycast targets under a screen point, topmost first (see Canvas::drawList for the order).
    static std::vector<RaycastResult> raycastAll(Vector2 screenPoint);
    // The topmost object under a screen point, nullptr when none.
    static GameObject* objectAt(Vector2 screenPoint);

    void pointerDown(PointerButton button, Vector2 position);
    void pointerUp(PointerButton button, Vector2 position);
    void pointerMove(Vector2 position);
    // A press and release at one position.
    void pointerClick(PointerButton button, Vector2 position);
    // Touches: each finger (by any id) is a pointer of its own, pressing with the primary button,
    // so that one finger's press, drag and release leave every other finger's alone. A finger
    // enters what it goes down on and leaves it when lifted; a move or lift of a finger that is not
    // down is ignored. The mouse stays the pointer of pointerPosition, pointerEnter and pointerData.
    void touchDown(int64_t finger, Vector2 position);
    void touchMove(int64_t finger, Vector2 position);
    void touchUp(int64_t finger, Vector2 position);
    // The fingers down now.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // True while the mouse's primary button or a finger holds a press on `object`.
    bool isPressing(const GameObject* object) const;
    // Runs the queued pointer events now (after a layout pass).
    void processQueuedEvents();
    int queuedEventCount() const { return static_cast<int>(queue_.size()); }
    // In immediate mode injected events run at once.
    void setImmediate(bool on) { immediate_ = on; }
    bool immediate() const { return immediate_; }

    // What a real click on `target` does, at once: it becomes the selected object, then gets
    // pointer down, up and click (each delivered to the nearest handler at or above it). Returns
    // false, doing nothing, when the target is missing or inactive.
    bool click(GameObject* target, PointerButton button = PointerButton::Primary);

    Vector2 pointerPosition() const { return position_; }
    // The object under the pointer as of the last pointer event, nullptr when none.
    GameObject* pointerEnter() const;
    bool isPointerOverGameObject() const { return pointerEnter() != nullptr; }
    const PointerEventData& pointerData(PointerButton button) const {
        return data_[static_cast<size_t>(button)];
    }

    ~EventSystem() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Queued {
        int kind;  // 0 move, 1 down, 2 up
        PointerButton button;
        Vector2 position;
        bool touch = false;
        int64_t finger = 0;
    };
    struct Touch {
        int64_t finger;
        PointerEventData data;
    };
    void inject(Queued event);
    void run(const Queued& event);
    void runTouch(const Queued& event);
    void processMove(Vector2 position);
    void processPress(PointerEventData& data);
    void processRelease(PointerEventData& data);
    void processDrag(PointerEventData& data);
    void handleEnterExit(PointerEventData& data, GameObject* newEnter);

    std::array<PointerEventData, 3> data_{};
    std::vector<Touch> touches_;
    Vector2 position_;
    bool hasPosition_ = false;
    Ref<GameObject> selected_;
    std::vector<Queued> queue_;
    bool immediate_ = false;
    bool processing_ = false;
    bool selecting_ = false;
    int systemId_ = 0;
};

}  // namespace engine
