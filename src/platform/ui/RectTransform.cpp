/*
 * Resolves UI rectangles from anchors, pivot and sizeDelta, and keeps the anchored position and
 * the Transform's local position in step. Sizes come down from the parent rectangle, while
 * appliedLocal_ remembers the last local x and y seen, so a direct move of the Transform is
 * noticed and turned back into an anchored position. Each setter therefore syncs from the
 * Transform, changes its field, applies the anchors and then counts any change. The static
 * functions at the end carry screen points onto a rectangle's plane and back.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

Vector2 xy(Vector3 v) {
    return {v.x, v.y};
}
Vector2 mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// One counter shared by all RectTransforms. It starts at 1, so a remembered 0 stands for "nothing
// seen yet".
uint64_t g_changes = 1;

}  // namespace

RectTransform::RectTransform() {
    if (gameObject()) transform().countMovesForLayout();
    if (gameObject() && gameObject()->getComponent<RectTransform>())
        Log::warning("'" + gameObject()->name() +
                     "' already has a RectTransform; the new one is not used for layout");
}

uint64_t RectTransform::changeCount() {
    return g_changes;
}

// Takes the stored anchored position without syncing. A setter that first picks up a direct move
// of the Transform thus counts a change even when its own value is the same as before.
RectTransform::Fields RectTransform::fields() const {
    return {anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_};
}

void RectTransform::countChangeSince(const Fields& was) const {
    if (!(fields() == was)) ++g_changes;
}

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* r = object.getComponent<RectTransform>()) return *r;
    return *object.addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject() ? gameObject()->parentObject() : nullptr;
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr;
}

Rect RectTransform::rect() const {
    Canvas* own = gameObject() ? gameObject()->getComponent<Canvas>() : nullptr;
    // A root screen-space canvas takes its size from the canvas and ignores its anchors and
    // sizeDelta; this also ends the walk up the parents.
    if (own && own->renderMode != RenderMode::WorldSpace && own->isRootCanvas()) {
        const Vector2 size = own->canvasSize();
        return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    }
    RectTransform* parent = parentRect();
    // Nothing is cached: each call resolves the parents again. Without a parent rectangle the
    // anchors add nothing and the size is sizeDelta alone.
    return rectWithin(parent ? parent->rect() : Rect{});
}

Rect RectTransform::rectWithin(const Rect& parentRect) const {
    // With a parent 800 wide, anchors from 0 to 1 and a sizeDelta of -40, the width is 760; a
    // pivot of 0.5 then puts the left edge at -380.
    const Vector2 size = mul(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    RectTransform* parent = parentRect();
    return anchorReferenceWithin(parent ? parent->rect() : Rect{});
}

Vector2 RectTransform::anchorReferenceWithin(const Rect& pr) const {
    Vector2 lo = pr.min() + mul(pr.size(), anchorMin_);
    Vector2 hi = pr.min() + mul(pr.size(), anchorMax_);
    return lo + mul(hi - lo, pivot_);
}

void RectTransform::syncFromTransform() const {
    Vector2 local = xy(transform().localPosition());
    // An unchanged local position means nobody moved the object directly, so the anchored position
    // holds even if the parent has been resized since.
    if (local == appliedLocal_) return;
    // Uses the anchors and pivot as they are now, which is why the setters sync before they change
    // them. With the reference at -200, a local x of -150 reads as an anchored x of 50.
    anchoredPosition_ = local - anchorReference();
    appliedLocal_ = local;
}

void RectTransform::syncFromTransformWithin(const Rect& parentRect) const {
    Vector2 local = xy(transform().localPosition());
    if (local == appliedLocal_) return;
    anchoredPosition_ = local - anchorReferenceWithin(parentRect);
    appliedLocal_ = local;
}

Vector2 RectTransform::anchoredPosition() const {
    syncFromTransform();
    return anchoredPosition_;
}

void RectTransform::applyAnchors() {
    RectTransform* parent = parentRect();
    applyAnchorsWithin(parent ? parent->rect() : Rect{});
}

void RectTransform::applyAnchorsWithin(const Rect& parentRect) {
    // Picks up a direct move first; otherwise the write below would throw it away.
    syncFromTransformWithin(parentRect);
    Vector2 p = anchorReferenceWithin(parentRect) + anchoredPosition_;
    Vector3 local = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, local.z});
    // Marks this write as our own, so the next sync does not take it for a direct move.
    appliedLocal_ = p;
}

void RectTransform::placeWithin(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 sizeDelta, Vector2 anchoredPosition) {
    const Fields was = fields();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchoredPosition;
    // Makes the sync inside applyAnchorsWithin() find no difference, so it cannot overwrite the
    // position just given. A direct move not yet read is dropped.
    appliedLocal_ = xy(transform().localPosition());  // the anchored position is given, not read
    applyAnchorsWithin(parentRect);
    countChangeSince(was);
}

void RectTransform::setAnchorMin(Vector2 v) {
    const Fields was = fields();
    syncFromTransform();
    anchorMin_ = v;
    applyAnchors();
    countChangeSince(was);
}
void RectTransform::setAnchorMax(Vector2 v) {
    const Fields was = fields();
    syncFromTransform();
    anchorMax_ = v;
    applyAnchors();
    countChangeSince(was);
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    const Fields was = fields();
    syncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    applyAnchors();
    countChangeSince(was);
}
void RectTransform::setPivot(Vector2 v) {
    const Fields was = fields();
    syncFromTransform();
    pivot_ = v;
    applyAnchors();
    countChangeSince(was);
}
void RectTransform::setSizeDelta(Vector2 v) {
    const Fields was = fields();
    syncFromTransform();
    sizeDelta_ = v;
    applyAnchors();
    countChangeSince(was);
}
void RectTransform::setAnchoredPosition(Vector2 v) {
    const Fields was = fields();
    // Must come before the assignment: with a direct move still unread, the sync in applyAnchors()
    // would replace v.
    syncFromTransform();
    anchoredPosition_ = v;
    applyAnchors();
    countChangeSince(was);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
    // Solves the size formula of rectWithin() for sizeDelta. For a parent 800 wide, anchors 0 to
    // 0.5 and a wanted width of 300, it is 300 - 400 = -100.
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(d);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    Rect r = rect();
    // The order matters to callers: indices 0 and 2 are opposite corners.
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    std::array<Vector3, 4> corners = localCorners();
    for (Vector3& c : corners) c = transform().transformPoint(c);
    return corners;
}

void RectTransform::getWorldCorners(Vector3 (&corners)[4]) const {
    std::array<Vector3, 4> w = worldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = w[static_cast<size_t>(i)];
}

bool RectTransform::screenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector3& worldPoint) {
    if (!rect || !rect->gameObject()) return false;
    Vector3 origin{screenPoint.x, screenPoint.y, 0};
    Vector3 direction = Vector3::forward();
    if (camera) {
        Camera::Ray ray = camera->screenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    }
    const Transform& t = rect->transform();
    Vector3 normal = t.rotation() * Vector3::forward();
    float denom = Vector3::dot(normal, direction);
    // The ray runs almost parallel to the plane, so dividing would give a huge or infinite
    // distance.
    if (std::fabs(denom) < 1e-6f) return false;
    float distance = Vector3::dot(normal, t.position() - origin) / denom;
    // A camera cannot see a plane behind it. The overlay ray starts at z = 0 only by convention,
    // so a plane at z = -5 is still hit, at distance -5.
    if (camera && distance < 0) return false;
    Vector3 hit = origin + direction * distance;
    if (!finite(hit)) return false;
    // Written only after every check, so a failed call leaves the caller's value alone.
    worldPoint = hit;
    return true;
}

bool RectTransform::screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!screenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->transform().inverseTransformPoint(world);
    if (!finite(local)) return false;
    localPoint = xy(local);
    return true;
}

bool RectTransform::rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera) {
    Vector2 local;
    if (!screenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Tested in local space, so rotation and scale are already undone. For a width of 200 and a
    // centred pivot, x = -100 is inside and x = 100 is not.
    return rect->rect().contains(local);
}

Vector2 RectTransform::worldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return xy(worldPoint);
    // Drops the depth, so the result does not tell whether the point lies behind the camera.
    return xy(camera->worldToScreenPoint(worldPoint));
}

}  // namespace engine
