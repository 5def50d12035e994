/*
 * Keeps the object tree and turns local position, rotation and scale into world values and back.
 * World values are worked out on demand and cached: touch() raises version_ on an object and its
 * whole subtree, and a getter whose stamp differs from version_ recomputes through its parent, so
 * one read can fill the ancestors' caches too. World setters convert into the parent's space and
 * store only local values. A change to parent_ or a local field must therefore be followed by
 * touch(), or stale world values are returned.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
// These counters are shared by the whole program and are plain integers without locking, so
// transforms must be changed from one thread at a time.
uint64_t g_hierarchyVersion = 1;
// Grows by one per touched object, not per move: touching a parent with three childless children
// adds 4.
uint64_t g_changeCount = 1;
uint64_t g_layoutMoves = 1;
}  // namespace

Transform::Transform(GameObject* owner) : owner_(owner) {}
// Defined here because destroying children_ needs the full GameObject type, which the header only
// forward-declares.
Transform::~Transform() = default;
namespace {

int indexIn(const std::vector<std::unique_ptr<GameObject>>& list, const GameObject* object) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == object) return static_cast<int>(i);
    return -1;
}

// Divides per axis; a zero scale gives 0 rather than infinity or NaN, which would spread into the
// local values and maps built from the result.
Vector3 divide(Vector3 v, Vector3 s) {
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

}  // namespace

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[static_cast<size_t>(index)]->transform();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// The walk starts at this object itself, so a transform counts as its own child; setParent relies
// on that to refuse a move under itself.
bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Goes down one level per segment without backtracking: with two children named "a", the path
// "a/b" searches only the first. An empty path returns this transform, and a trailing slash is
// ignored, so "a/" gives the same as "a".
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : current->children_)
            if (child->name() == segment) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::getSiblingIndex() const {
    if (parent_) return indexIn(parent_->children_, owner_);
    Scene* scene = owner_->scene();
    return scene ? indexIn(scene->roots_, owner_) : 0;
}

void Transform::setSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (Scene* scene = owner_->scene())
        list = &scene->roots_;
    if (!list || list->empty()) return;
    int from = indexIn(*list, owner_);
    // The clamped index is the final place, counted after the removal: in A B C D, moving A to 2
    // first leaves B C D, then the insert gives B C A D.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from < 0 || from == to) return;
    auto moving = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(moving));
    GameObject::noteStructureChange();
}

void Transform::setAsLastSibling() {
    // Far above a real list size, so the clamp in setSiblingIndex turns it into the last place.
    setSiblingIndex(1 << 30);
}
void Transform::setAsFirstSibling() {
    setSiblingIndex(0);
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(this)) {
        Log::error("cannot move '" + owner_->name() + "' under its own descendant");
        return;
    }
    // World values must be read before the relinking, since they are worked out through the old
    // parent_.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = owner_->scene();

    std::unique_ptr<GameObject> self;
    std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : scene->roots_;
    int at = indexIn(from, owner_);
    if (at < 0) return;
    // Ownership is taken out first, as erasing the slot while it still held the object would
    // destroy it together with this transform.
    self = std::move(from[static_cast<size_t>(at)]);
    from.erase(from.begin() + at);

    if (newParent) {
        newParent->children_.push_back(std::move(self));
        parent_ = newParent;
        owner_->rootScene_ = nullptr;
    } else {
        scene->roots_.push_back(std::move(self));
        parent_ = nullptr;
        owner_->rootScene_ = scene;
    }
    // parent_ is already the new one here, so the setters convert into its space. World scale 6
    // under a parent of world scale 2 becomes local scale 3.
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        localScale_ = parent_ ? divide(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Needed even after the setters: they skip touch() when the local value comes out equal, and
    // localScale_ was written directly. When the local values are kept, the world ones may still
    // change because the parent did.
    touch();
    ++g_hierarchyVersion;
    // A root has no parent that could switch it off, so it is refreshed as if under an active one.
    owner_->refreshActivation(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

Vector3 Transform::position() const {
    if (positionAt_ != version_) {
        worldPosition_ = parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
        positionAt_ = version_;
    }
    return worldPosition_;
}

void Transform::setPosition(Vector3 worldPosition) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::setPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    // Both values are converted before either is stored, and a single touch() walks the subtree
    // once instead of twice.
    const Vector3 p = parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition;
    const Quaternion q = parent_ ? parent_->rotation().inverse() * worldRotation : worldRotation;
    if (p == localPosition_ && q == localRotation_) return;
    localPosition_ = p;
    localRotation_ = q;
    touch();
}

uint64_t Transform::hierarchyVersion() {
    return g_hierarchyVersion;
}

uint64_t Transform::changeCount() {
    return g_changeCount;
}

uint64_t Transform::layoutMoves() {
    return g_layoutMoves;
}

void Transform::touch() {
    ++g_changeCount;
    if (countedForLayout_) ++g_layoutMoves;
    ++version_;
    for (auto& child : children_) child->transform().touch();
}

Quaternion Transform::rotation() const {
    if (rotationAt_ != version_) {
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        rotationAt_ = version_;
    }
    return worldRotation_;
}

void Transform::setRotation(Quaternion worldRotation) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * worldRotation : worldRotation);
}

Vector3 Transform::lossyScale() const {
    if (scaleAt_ != version_) {
        // Combines scales level by level without looking at rotation, so under a turned parent
        // with unequal axes the result is only an approximation.
        worldScale_ = parent_ ? parent_->lossyScale().scaled(localScale_) : localScale_;
        scaleAt_ = version_;
    }
    return worldScale_;
}

const Transform::Affine& Transform::toWorld() const {
    if (toWorldAt_ != version_) {
        // This object's own step: scale, turn, then move by the local position.
        Affine own;
        const Vector3 axes[3] = {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
        const float scale[3] = {localScale_.x, localScale_.y, localScale_.z};
        // Each column is where one local unit axis lands, so apply() maps a point as the origin
        // plus the columns weighted by its coordinates.
        for (int i = 0; i < 3; ++i) own.column[i] = localRotation_ * axes[i] * scale[i];
        own.origin = localPosition_;
        toWorld_ = parent_ ? Affine::then(own, parent_->toWorld()) : own;
        toWorldAt_ = version_;
    }
    return toWorld_;
}

const Transform::Affine& Transform::toLocal() const {
    if (toLocalAt_ != version_) {
        // This object's own step back: move back, turn back, then undo the scale (a zero scale
        // gives zero).
        const Quaternion back = localRotation_.inverse();
        const Vector3 axes[3] = {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
        Affine own;
        for (int i = 0; i < 3; ++i) own.column[i] = divide(back * axes[i], localScale_);
        own.origin = divide(back * (Vector3{} - localPosition_), localScale_);
        // The order is the reverse of toWorld(): the parent's map back runs first, then this
        // object's. For an unrotated root at x = 10 with scale 2, column x is 0.5 and origin x is
        // -5, so world x 14 gives -5 + 7 = 2.
        toLocal_ = parent_ ? Affine::then(parent_->toLocal(), own) : own;
        toLocalAt_ = version_;
    }
    return toLocal_;
}

Vector3 Transform::transformPoint(Vector3 local) const {
    return toWorld().apply(local);
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    return toLocal().apply(world);
}

}  // namespace engine
