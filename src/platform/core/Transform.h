#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;
class Scene;

// Position, rotation and scale of an object, and its place in the hierarchy: the parent and the
// ordered children (an object owns its children).
class Transform {
public:
    explicit Transform(GameObject* owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: a root of its scene) as the last child. With
    // `worldPositionStays` the world position, rotation and scale are kept, else the local ones.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool isChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, or nullptr when out of range.
    Transform* getChild(int index) const;
    // The first direct child with that name; a path "a/b" walks several levels. nullptr if none.
    Transform* find(std::string_view path) const;
    int getSiblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        if (!(p == localPosition_)) localPosition_ = p, touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        if (!(q == localRotation_)) localRotation_ = q, touch();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        if (!(s == localScale_)) localScale_ = s, touch();
    }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

    // A number that changes whenever this object's world position, rotation or scale may have
    // changed (a change of its own, of an ancestor's, or of its parent); equal numbers mean no change.
    uint64_t worldVersion() const { return version_; }
    // A number that changes whenever any object anywhere gets a new parent.
    static uint64_t hierarchyVersion();
    // A number that changes whenever any object anywhere moves, turns, scales or gets a new parent.
    static uint64_t changeCount();
    // Counts this object's moves in layoutMoves() (the rectangles of the interface ask for it).
    void countMovesForLayout() { countedForLayout_ = true; }
    // A number that changes whenever an object counted for layout moves, turns, scales or gets a
    // new parent.
    static uint64_t layoutMoves();

    Vector3 position() const;
    void setPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void setRotation(Quaternion worldRotation);
    // setPosition and setRotation in one move.
    void setPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);
    Vector3 lossyScale() const;

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void translate(Vector3 worldDelta) { setPosition(position() + worldDelta); }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
    uint64_t version_ = 1;
    bool countedForLayout_ = false;
    // The world position, rotation and scale as last worked out, each valid while its stamp equals
    // version_ (they are asked for far more often than objects move).
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_ = Vector3::one();
    mutable uint64_t positionAt_ = 0;
    mutable uint64_t rotationAt_ = 0;
    mutable uint64_t scaleAt_ = 0;
    // The maps from this object's space to the world's and back, kept the same way.
    struct Affine {
        Vector3 column[3];
        Vector3 origin;
        Vector3 apply(Vector3 p) const {
            return origin + column[0] * p.x + column[1] * p.y + column[2] * p.z;
        }
        Vector3 turn(Vector3 v) const { return column[0] * v.x + column[1] * v.y + column[2] * v.z; }
        // `first`, then `second`.
        static Affine then(const Affine& first, const Affine& second) {
            return {
                {second.turn(first.column[0]), second.turn(first.column[1]), second.turn(first.column[2])},
                second.apply(first.origin)};
        }
    };
    mutable Affine toWorld_{};
    mutable Affine toLocal_{};
    mutable uint64_t toWorldAt_ = 0;
    mutable uint64_t toLocalAt_ = 0;
    const Affine& toWorld() const;
    const Affine& toLocal() const;

    // Marks this object and everything below it as moved.
    void touch();
};

}  // namespace engine
