#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class Camera;

enum class PointerButton { Primary, Secondary, Middle };

// One hit of a UI raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;  // the object of the graphic hit
    Ref<Camera> camera;          // the event camera of its canvas (none for overlay canvases)
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;  // drawing position; higher is on top
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// What a pointer is doing, as handlers see it. Objects are handles: they read as none once gone.
struct PointerEventData {
    PointerButton button = PointerButton::Primary;
    Vector2 position;                 // screen pixels, origin bottom-left
    Vector2 delta;                    // movement since the previous pointer event
    Vector2 pressPosition;            // where the current press began
    Ref<GameObject> pointerEnter;     // the object under the pointer (the graphic hit)
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit when the press began
    Ref<GameObject> pointerDrag;      // the object that takes drag events
    Ref<GameObject> lastPress;        // the object that took the previous press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    int clickCount = 0;
    double clickTime = 0;  // real time of the last press
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool pressed = false;  // the button is held

    // The camera of the canvas the press went to (nullptr for overlay canvases).
    Camera* pressEventCamera() const;
    // The camera of the canvas under the pointer (nullptr for overlay canvases).
    Camera* enterEventCamera() const;
    bool isPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

// Pointer event handlers: a component inherits the ones it wants. Events go to the handling
// components of the target object, or of the nearest ancestor that has one (enter and exit go to
// every object along the way).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void onDrop(PointerEventData& data) = 0;
};
// Selection changes made through the EventSystem.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void onSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect() = 0;
};

}  // namespace engine
