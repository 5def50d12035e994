/*
 * Implements the shared base of the input widgets and the button, toggle and slider built on it.
 * Selectables join one shared list on construction and leave it on destruction. Pointer handlers
 * check the button and whether the widget may respond, then go through the same methods that code
 * calls. In the slider, presses and drags become a fraction of the track, then a value, and end in
 * set(), which stores it, redraws and may notify.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

// Kept for the whole run: a selectable destroyed late in the program's exit still finds it.
std::vector<Selectable*>& registry() {
    static auto* list = new std::vector<Selectable*>;
    return *list;
}

}  // namespace

Selectable::Selectable() {
    if (gameObject()) RectTransform::of(*gameObject());
    registry().push_back(this);
}

Selectable::~Selectable() {
    auto& r = registry();
    // Searches from the newest entry; the last entry then fills the gap, so removal shifts nothing
    // but changes the order.
    auto it = std::find(r.rbegin(), r.rend(), this);
    if (it == r.rend()) return;
    *it = r.back();
    r.pop_back();
}

const std::vector<Selectable*>& Selectable::all() {
    return registry();
}

bool Selectable::isInteractable() const {
    return interactable_ && CanvasGroup::allowsInteraction(gameObject());
}

RectTransform& Selectable::rectTransform() const {
    return RectTransform::of(*gameObject());
}

void Selectable::onPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Primary || !isInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->setSelectedGameObject(gameObject());
}

// Clicks come through here too, so they obey the same checks as calls from code; false means
// onClick did not run.
bool Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return false;
    onClick.invoke();
    return true;
}

void Button::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Primary) return;
    press();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    updateVisuals();
    // Runs last, so listeners already see the new state and check mark.
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    updateVisuals();
}

void Toggle::updateVisuals() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Primary || !isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}
void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

// Also works for a range that runs downwards: min 10, max 0 and value 7.5 give -2.5 / -10 = 0.25.
// The near-zero test avoids dividing by an empty range.
float Slider::normalizedValue() const {
    float range = max_ - min_;
    return std::fabs(range) < 1e-12f ? 0 : clamp01((value_ - min_) / range);
}

void Slider::setNormalizedValue(float t) {
    setValue(min_ + (max_ - min_) * clamp01(t));
}

bool Slider::set(float v, bool notify) {
    // Sorted because std::clamp needs its low bound first, while min_ may be above max_.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // NaN would pass through the clamp and never equal value_, so it would be stored and reported
    // as a change.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    if (v == value_) {
        // The range may have moved under an unchanged value: with value 1, raising max from 1 to 2
        // moves the fill from 1 to 0.5.
        updateVisuals();
        return false;
    }
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(v);
    return true;
}

// Works through anchors, which are fractions of the parent rectangle. At t = 0.25, RightToLeft
// fills x from 0.75 to 1 and puts the handle at 0.75.
void Slider::updateVisuals() {
    float t = normalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        if (horizontal) {
            (reversed ? lo.x : hi.x) = reversed ? 1 - t : t;
        } else {
            (reversed ? lo.y : hi.y) = reversed ? 1 - t : t;
        }
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed ? 1 - t : t;
        Vector2 lo = horizontal ? Vector2{at, 0} : Vector2{0, at};
        Vector2 hi = horizontal ? Vector2{at, 1} : Vector2{1, at};
        handle->setAnchors(lo, hi);
    }
}

// Measures along the parent of the fill, else of the handle, because their anchors are fractions
// of that rectangle; without either it uses the slider's own.
void Slider::setFromPointer(const PointerEventData& data) {
    RectTransform* area = &rectTransform();
    if (RectTransform* fill = fillRect.get(); fill && fill->parentRect())
        area = fill->parentRect();
    else if (RectTransform* handle = handleRect.get(); handle && handle->parentRect())
        area = handle->parentRect();
    Vector2 local;
    if (!RectTransform::screenPointToLocalPointInRectangle(area, data.position, data.pressEventCamera(),
                                                           local))
        return;
    Rect r = area->rect();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float extent = horizontal ? r.width : r.height;
    if (extent <= 0) return;
    // With xMin -100 and width 200, local x -50 gives 0.25, which RightToLeft turns into 0.75.
    // Points beyond the ends are clamped in setNormalizedValue.
    float t = horizontal ? (local.x - r.xMin()) / extent : (local.y - r.yMin()) / extent;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::onPointerDown(PointerEventData& data) {
    // Selection is handled before the value changes, so it precedes the onValueChanged listeners.
    Selectable::onPointerDown(data);
    if (data.button != PointerButton::Primary || !isActiveAndEnabled() || !isInteractable()) return;
    setFromPointer(data);
}

void Slider::onDrag(PointerEventData& data) {
    if (data.button != PointerButton::Primary || !isActiveAndEnabled() || !isInteractable()) return;
    setFromPointer(data);
}

}  // namespace engine
