/*
 * Turns mouse and touch events into handler calls on UI objects. Injected events wait in queue_
 * until processQueuedEvents lays out the canvases and passes them one by one to run. There a
 * raycast finds the object under the pointer, then enter and exit, drag, and finally press or
 * release are worked out in that order. The mouse keeps one PointerEventData per button in data_,
 * and each finger has its own in touches_, so the press, drag and release steps serve both. The
 * selected object is shared by all pointers. click bypasses queue and raycast and delivers a whole
 * click to a given object.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/data/PreferenceStore.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {

// Enabled event systems in the order they were enabled; the last one is current. When it is
// disabled, the one enabled before it takes over again.
std::vector<EventSystem*>& registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool isAtOrBelow(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* g = object; g; g = g->parentObject())
        if (g == ancestor) return true;
    return false;
}

// A disabled Selectable does not end the walk, so an enabled one further up can still be found.
GameObject* selectableAtOrAbove(GameObject* object) {
    for (GameObject* g = object; g; g = g->parentObject())
        if (auto* s = g->getComponent<Selectable>(); s && s->isActiveAndEnabled()) return g;
    return nullptr;
}

// Unscaled time keeps multi-click timing independent of the game's time scale. Without an engine
// the clock stands at 0, so repeated presses on one object always fall within doubleClickTime.
double now() {
    return Engine::exists() ? Time::unscaledTime() : 0;
}

// These values are what Queued::kind holds.
enum Kind { Move = 0, Down = 1, Up = 2 };

}  // namespace

Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.camera.get();
}

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.camera.get();
}

EventSystem* EventSystem::current() {
    auto& r = registry();
    return r.empty() ? nullptr : r.back();
}

EventSystem& EventSystem::ensure() {
    if (EventSystem* es = current()) return *es;
    GameObject* host = GameObject::create("EventSystem");
    GameObject::dontDestroyOnLoad(host);
    return *host->addComponent<EventSystem>();
}

EventSystem::~EventSystem() {
    // Erasing an entry that onDisable has already removed does nothing, so both may run.
    std::erase(registry(), this);
}

void EventSystem::onEnable() {
    // A slot's index in data_ is the numeric value of its button, which lets run and pointerData
    // index the array by button.
    for (size_t i = 0; i < data_.size(); ++i) data_[i].button = static_cast<PointerButton>(i);
    auto& r = registry();
    // Removing before appending prevents a duplicate entry and makes the system just enabled the
    // current one.
    std::erase(r, this);
    r.push_back(this);
    if (Engine::exists() && systemId_ == 0) {
        // The callback holds a Ref instead of a raw pointer, so it can tell when the component is
        // gone. Each enabled system registers its own callback, and the comparison with current()
        // lets just one of them process input in a frame. A systemId_ of 0 means not registered.
        Ref<EventSystem> self(this);
        systemId_ = Engine::current().addSystem(FramePhase::Input, [self] {
            EventSystem* es = self.get();
            if (es && es == current()) es->processQueuedEvents();
        });
    }
}

void EventSystem::onDisable() {
    std::erase(registry(), this);
    if (systemId_ != 0 && Engine::exists()) Engine::current().removeSystem(systemId_);
    systemId_ = 0;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    if (selecting_) {
        Log::warning("selection changed again while it was changing; ignored");
        return;
    }
    GameObject* old = selected_.get();
    if (old == object) return;
    selecting_ = true;
    // The new selection is stored before the handlers run, so onDeselect already sees the new
    // object as selected. The selecting_ flag makes a selection change from inside either handler
    // a logged no-op. A null old or new object is skipped by execute.
    selected_ = object;
    events::execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.onDeselect(); });
    events::execute<ISelectHandler>(object, [](ISelectHandler& h) { h.onSelect(); });
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    std::vector<Canvas::DrawItem> items = Canvas::drawList();
    // The draw list runs from back to front, so walking it in reverse puts the topmost hit first,
    // which objectAt and the pointer code take as the target.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Canvas::DrawItem& item = *it;
        if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
        if (!RectTransform::rectangleContainsScreenPoint(&item.graphic->rectTransform(), screenPoint,
                                                         item.camera))
            continue;
        hits.push_back({item.graphic->gameObject(), item.camera, screenPoint, item.sortingOrder, item.depth});
    }
    return hits;
}

GameObject* EventSystem::objectAt(Vector2 screenPoint) {
    std::vector<RaycastResult> hits = raycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

GameObject* EventSystem::pointerEnter() const {
    return data_[0].pointerEnter.get();
}

void EventSystem::pointerDown(PointerButton button, Vector2 position) {
    inject({Down, button, position});
}
void EventSystem::pointerUp(PointerButton button, Vector2 position) {
    inject({Up, button, position});
}
void EventSystem::pointerMove(Vector2 position) {
    inject({Move, PointerButton::Primary, position});
}
void EventSystem::pointerClick(PointerButton button, Vector2 position) {
    pointerDown(button, position);
    pointerUp(button, position);
}

void EventSystem::touchDown(int64_t finger, Vector2 position) {
    inject({Down, PointerButton::Primary, position, true, finger});
}
void EventSystem::touchMove(int64_t finger, Vector2 position) {
    inject({Move, PointerButton::Primary, position, true, finger});
}
void EventSystem::touchUp(int64_t finger, Vector2 position) {
    inject({Up, PointerButton::Primary, position, true, finger});
}

// A drag that takes over from a different pressed object clears pointerPress, so that object stops
// counting as pressed even while the button stays down.
bool EventSystem::isPressing(const GameObject* object) const {
    if (!object) return false;
    const PointerEventData& mouse = data_[static_cast<size_t>(PointerButton::Primary)];
    if (mouse.pressed && mouse.pointerPress.get() == object) return true;
    return std::any_of(touches_.begin(), touches_.end(), [object](const Touch& t) {
        return t.data.pressed && t.data.pointerPress.get() == object;
    });
}

void EventSystem::inject(Queued event) {
    queue_.push_back(event);
    if (immediate_) processQueuedEvents();
}

void EventSystem::processQueuedEvents() {
    // A handler may inject events while this runs. In immediate mode that calls back into here,
    // and the flag turns the nested call away; the new event is picked up by the loop below.
    if (processing_ || queue_.empty()) return;
    processing_ = true;
    Canvas::layoutAll();
    for (size_t i = 0; i < queue_.size(); ++i) {
        // Copied because a handler that injects an event can make queue_ reallocate, which would
        // leave a reference dangling. For the same reason the loop uses an index and reads the
        // size afresh each time.
        Queued event = queue_[i];
        run(event);
    }
    queue_.clear();
    processing_ = false;
}

void EventSystem::run(const Queued& event) {
    // What one press, move or release makes the game write is saved whole, at its end.
    PrefsTransaction action;
    if (event.touch) {
        runTouch(event);
        return;
    }
    // A press or release is first treated as a move to its position, so the raycast, the hover
    // state and any drag are up to date before the button changes.
    processMove(event.position);
    PointerEventData& data = data_[static_cast<size_t>(event.button)];
    if (event.kind == Down) processPress(data);
    if (event.kind == Up) processRelease(data);
}

void EventSystem::processMove(Vector2 position) {
    // The first known position has nothing to be measured against, so its delta is zero.
    Vector2 delta = hasPosition_ ? position - position_ : Vector2{};
    position_ = position;
    hasPosition_ = true;
    std::vector<RaycastResult> hits = raycastAll(position);
    RaycastResult top = hits.empty() ? RaycastResult{} : hits.front();
    top.screenPosition = position;
    for (PointerEventData& d : data_) {
        d.position = position;
        d.delta = delta;
        d.pointerCurrentRaycast = top;
    }
    // The mouse is one pointer with several buttons, so enter and exit are sent through slot 0 and
    // the result is copied to the others. Sending them per button would repeat each call.
    handleEnterExit(data_[0], top.gameObject.get());
    for (size_t i = 1; i < data_.size(); ++i) data_[i].pointerEnter = data_[0].pointerEnter;
    for (PointerEventData& d : data_)
        if (d.pressed) processDrag(d);
}

void EventSystem::runTouch(const Queued& event) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&event](const Touch& t) { return t.finger == event.finger; });
    const bool fresh = it == touches_.end();
    if (fresh) {
        // A finger becomes known by going down; a move or lift without that has no press to act
        // on.
        if (event.kind != Down) return;
        touches_.push_back({event.finger, {}});
        it = touches_.end() - 1;
        it->data.button = PointerButton::Primary;
    }
    PointerEventData& d = it->data;
    d.delta = fresh ? Vector2{} : event.position - d.position;
    d.position = event.position;
    std::vector<RaycastResult> hits = raycastAll(event.position);
    RaycastResult top = hits.empty() ? RaycastResult{} : hits.front();
    top.screenPosition = event.position;
    d.pointerCurrentRaycast = top;
    handleEnterExit(d, top.gameObject.get());
    if (d.pressed) processDrag(d);
    // A second down for a finger that is already pressed counts as a move, so its press is not
    // restarted.
    if (event.kind == Down && !d.pressed) processPress(d);
    if (event.kind != Up) return;
    processRelease(d);
    // A lifted finger hovers over nothing, so the objects it had entered get their exit before its
    // record is removed.
    handleEnterExit(d, nullptr);
    // Found again: the handlers above may have touched the list of fingers.
    std::erase_if(touches_, [&event](const Touch& t) { return t.finger == event.finger; });
}

// Sends exit from the old object upwards and enter from the new one upwards, both stopping at
// their nearest common ancestor. Moving from A/B/C to A/B/D, C gets exit and D gets enter, while A
// and B hear nothing. With no common ancestor both chains run to the root.
void EventSystem::handleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.get();
    if (old == newEnter) return;
    GameObject* common = nullptr;
    if (old && newEnter)
        for (GameObject* g = old; g; g = g->parentObject())
            if (isAtOrBelow(newEnter, g)) {
                common = g;
                break;
            }
    for (GameObject* g = old; g && g != common; g = g->parentObject())
        events::execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.onPointerExit(data); });
    data.pointerEnter = newEnter;
    for (GameObject* g = newEnter; g && g != common; g = g->parentObject())
        events::execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.onPointerEnter(data); });
}

void EventSystem::processPress(PointerEventData& d) {
    GameObject* go = d.pointerCurrentRaycast.gameObject.get();
    d.pressed = true;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Pressing outside the selected Selectable clears the selection. This comes before the down
    // handlers, so a handler that selects its own object is not undone.
    if (selectableAtOrAbove(go) != selected_.get()) setSelectedGameObject(nullptr);

    GameObject* pressed = events::executeHierarchy<IPointerDownHandler>(
        go, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    // Without a down handler, the object that would take the click counts as pressed, so release
    // can still match it.
    if (!pressed) pressed = events::handlerOf<IPointerClickHandler>(go);

    double t = now();
    // Each press is timed against the one before it. With the default 0.3 seconds, presses on one
    // object at 1.0, 1.2 and 1.6 give counts of 1, 2 and 1, since the last gap is 0.4.
    if (pressed && pressed == d.lastPress.get() && t - d.clickTime < doubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = t;
    d.pointerPress = pressed;
    d.rawPointerPress = go;
    d.pointerDrag = events::handlerOf<IDragHandler>(go);
}

void EventSystem::processRelease(PointerEventData& d) {
    if (!d.pressed) return;
    GameObject* go = d.pointerCurrentRaycast.gameObject.get();
    events::execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    // A click needs the release to resolve to the object that was pressed. Pressing a button's
    // label and releasing over its icon still clicks when both lead up to the same handler.
    GameObject* clickHandler = events::handlerOf<IPointerClickHandler>(go);
    GameObject* pressed = d.pointerPress.get();
    if (pressed && pressed == clickHandler && d.eligibleForClick)
        events::execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    bool wasDragging = d.dragging && d.pointerDrag;
    // The drop goes to whatever lies under the pointer and comes before onEndDrag on the dragged
    // object. pointerDrag and dragging are cleared last, so both handlers can still read them.
    if (wasDragging) events::executeHierarchy<IDropHandler>(go, [&](IDropHandler& h) { h.onDrop(d); });
    d.eligibleForClick = false;
    d.lastPress = d.pointerPress;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    if (wasDragging)
        events::execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(d); });
    d.dragging = false;
    d.pointerDrag.reset();
    d.pressed = false;
}

void EventSystem::processDrag(PointerEventData& d) {
    if (!d.isPointerMoving() || !d.pointerDrag) return;
    if (!d.dragging) {
        Vector2 moved = d.position - d.pressPosition;
        // Distance is measured from the press position, so slow moves add up. With the default
        // threshold of 10, a move of (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and
        // starts the drag. A handler can skip the wait by turning useDragThreshold off after the
        // press has set it.
        if (d.useDragThreshold && moved.magnitude() < dragThreshold) return;
        events::execute<IBeginDragHandler>(d.pointerDrag.get(),
                                           [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
        d.dragging = true;
    }
    // When the drag belongs to another object than the press, the pressed one gets its pointer up
    // now and loses the click. An object that handles both keeps its press, and can still be
    // clicked on release.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        events::execute<IPointerUpHandler>(d.pointerPress.get(),
                                           [&](IPointerUpHandler& h) { h.onPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    events::execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(d); });
}

bool EventSystem::click(GameObject* target, PointerButton button) {
    if (!target || !target->activeInHierarchy()) return false;
    // This path does not go through run, so it opens its own transaction around the handlers.
    PrefsTransaction action;
    PointerEventData d;
    d.button = button;
    Camera* camera = nullptr;
    if (Canvas* canvas = target->getComponentInParent<Canvas>()) camera = canvas->eventCamera();
    // The event is placed at the target's centre, halfway between two opposite corners. A target
    // without a RectTransform gets the last mouse position instead.
    Vector2 position = position_;
    if (auto* rt = target->getComponent<RectTransform>()) {
        std::array<Vector3, 4> c = rt->worldCorners();
        Vector3 center = (c[0] + c[2]) * 0.5f;
        position = RectTransform::worldToScreenPoint(camera, center);
    }
    d.position = d.pressPosition = position;
    d.pointerCurrentRaycast = {target, camera, position, 0, 0};
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.pointerEnter = target;
    d.eligibleForClick = true;
    d.pressed = true;
    d.clickCount = 1;
    d.clickTime = now();

    // Unlike a queued press, which at most clears the selection, this selects the target itself,
    // before its handlers run.
    setSelectedGameObject(target);
    GameObject* pressed = events::executeHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    if (!pressed) pressed = events::handlerOf<IPointerClickHandler>(target);
    d.pointerPress = pressed;
    d.rawPointerPress = target;
    events::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    // No raycast is made, so a covered target is clicked too. The result is true even when no
    // handler was found.
    if (pressed && pressed == events::handlerOf<IPointerClickHandler>(target))
        events::execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    return true;
}

}  // namespace engine
