#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;

// Where a block of content sits inside its rectangle (text alignment, grid child alignment).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// An axis-aligned rectangle: (x, y) is its lower-left corner, y grows upwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // True when p lies inside; the lower and left edges count, the upper and right edges do not.
    constexpr bool contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// The layout rectangle of a UI object. The object's Transform still holds the hierarchy, the
// local position and the scale; this component adds anchors (fractions of the parent rectangle),
// the pivot (a fraction of its own rectangle), the anchored position (of the pivot, relative to the
// anchor reference point) and sizeDelta (the size beyond the anchors' spread). Setting the
// transform's local position directly moves the anchored position along with it.
class RectTransform : public Component {
public:
    static constexpr TypeName<RectTransform> kTypeName{"RectTransform"};

    enum class Axis { Horizontal, Vertical };

    // Logs a warning when the object already has one (layout keeps using the first).
    RectTransform();

    // The object's RectTransform, added when it has none.
    static RectTransform& of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // The pivot's offset from the anchor reference point, in parent units.
    Vector2 anchoredPosition() const;
    // Each setter keeps the anchored position and moves the object's local position to match.
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    // Sets sizeDelta so that the rectangle's size along `axis` becomes `size`; anchors stay.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    Vector3 localPosition() const { return transform().localPosition(); }
    void setLocalPosition(Vector3 p) { transform().setLocalPosition(p); }
    Vector3 localScale() const { return transform().localScale(); }
    void setLocalScale(Vector3 s) { transform().setLocalScale(s); }

    // The rectangle in this object's own local space (the pivot at the origin), resolved against
    // the parent rectangles as they are now.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right. Under a
    // screen-space canvas world space is screen pixels (origin bottom-left).
    std::array<Vector3, 4> worldCorners() const;
    void getWorldCorners(Vector3 (&corners)[4]) const;
    std::array<Vector3, 4> localCorners() const;

    // The RectTransform of the parent object, nullptr when the parent has none (or at a root).
    RectTransform* parentRect() const;
    // The nearest Canvas on this object or above it, nullptr when none.
    Canvas* canvas() const;

    // A number that changes whenever the anchors, pivot, sizeDelta or anchored position of any
    // RectTransform change through its setters.
    static uint64_t changeCount();

    // Moves the local position to the anchored position against the parent rectangle as it is now.
    void applyAnchors();
    // The same two for a layout pass that resolves the parent first and hands its rectangle down
    // (the parent's rect(), or an empty rectangle when the parent has no RectTransform); a root
    // screen-space canvas's own rectangle still comes from the canvas.
    Rect rectWithin(const Rect& parentRect) const;
    void applyAnchorsWithin(const Rect& parentRect);
    // Sets the anchors, sizeDelta and anchored position at once and places the object inside
    // parentRect (the parent's rect() as it is now), as the three setters in turn would.
    void placeWithin(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                     Vector2 anchoredPosition);

    // Converts a screen point into rect's local space through rect's plane, seen from `camera`
    // (nullptr: the screen-space overlay, looking straight along +z). Returns false (and leaves
    // localPoint alone) when rect is null or the view ray never meets the plane; the point may lie
    // outside the rectangle (test it with rect()->contains).
    static bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The same, giving the point on the plane in world space.
    static bool screenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // True when the screen point falls inside rect (see Rect::contains); false for a null rect.
    static bool rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // Where a world point appears on screen: camera->worldToScreenPoint, or x and y as they stand
    // without a camera.
    static Vector2 worldToScreenPoint(const Camera* camera, Vector3 worldPoint);

private:
    Vector2 anchorReference() const;
    Vector2 anchorReferenceWithin(const Rect& parentRect) const;
    void syncFromTransform() const;
    void syncFromTransformWithin(const Rect& parentRect) const;

    struct Fields {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        bool operator==(const Fields&) const = default;
    };
    Fields fields() const;
    // Counts a change in changeCount when the fields are no longer `was`.
    void countChangeSince(const Fields& was) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{};
    mutable Vector2 appliedLocal_{};  // the local x, y this component last wrote or read
};

}  // namespace engine
