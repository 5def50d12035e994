#pragma once
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by code or by pressing and dragging along the
// slider's rectangle. onValueChanged runs whenever the value changes.
class Slider : public Selectable, public IDragHandler {
public:
    static constexpr TypeName<Slider> kTypeName{"Slider"};

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched to the value (optional)
    Ref<RectTransform> handleRect;  // placed at the value (optional)
    UiEvent<float> onValueChanged{"onValueChanged"};

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Each setter keeps the value inside the new range (onValueChanged runs if it moves).
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    // Sets the value, clamped to the range (and rounded with wholeNumbers); onValueChanged runs
    // when it changes.
    void setValue(float v);
    // The same without running onValueChanged.
    void setValueWithoutNotify(float v);
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;

private:
    bool set(float v, bool notify);
    void updateVisuals();
    void setFromPointer(const PointerEventData& data);
    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
