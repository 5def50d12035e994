#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
struct Mesh;
class MeshRenderer;
class Transform;
class WeaponManager;
}  // namespace engine

class CharacterAnimation;

// The joints of a character model: rigid parts below the model that turn about their own origin.
namespace character_parts {
inline constexpr const char* LeftLeg = "LeftLeg";  // at the hip, the leg hanging down
inline constexpr const char* RightLeg = "RightLeg";
inline constexpr const char* LeftArm = "LeftArmSwing";  // at the shoulder, the arm hanging down
inline constexpr const char* RightArm = "RightArmSwing";
inline constexpr const char* Tool = "ToolInHand";  // in the right hand, its forward axis along the tool
}  // namespace character_parts

// The angles of one pose, in degrees: legs and arms turn about x (negative swings them forward),
// arms also about z (outwards); the tool turns in the hand about x.
struct CharacterPoseAngles {
    float leftLeg = 0, rightLeg = 0;
    float leftArm = 0, rightArm = 0;
    float leftArmOut = 0, rightArmOut = 0;
    float tool = 0;
    bool operator==(const CharacterPoseAngles&) const = default;

    // The pose of `state` at `progress` (0 to 1, timed states) with the walk cycle at `stride`
    // units walked; the legs keep to the base state `base` while a timed state moves the arms.
    static CharacterPoseAngles of(const std::string& state, float progress, float stride,
                                  const std::string& base);
    // The same for the arms seen from the player's eyes, whose rest is holding the tool up in
    // front (`armed`), or the hands lowered out of sight: a chop swings up out of sight and
    // strikes down through the view, a switch lowers the hand out of sight and brings the next
    // tool up, walking bobs the hand.
    static CharacterPoseAngles firstPerson(const std::string& state, float progress, float stride,
                                           const std::string& base, bool armed);
    // How far the first-person arm turns down to be out of sight.
    static constexpr float kHandsDown = 75;
};

// Puts a character model into the pose of its Animator's state every frame, and the model of the
// weapon in hand (by its name, from `toolLooks`) into its right hand. A pose that does not change
// from one frame to the next, or a figure whose right arm is not drawn, costs no transform writes.
class CharacterPose : public engine::Behaviour {
public:
    static constexpr engine::TypeName<CharacterPose> kTypeName{"CharacterPose"};

    engine::Ref<Animator> animator;
    engine::Ref<CharacterAnimation> motion;
    engine::Ref<engine::WeaponManager> weapons;
    // Poses the arms seen from the eyes rather than a whole figure.
    bool firstPersonView = false;
    // The model shown in the hand for each weapon name; a weapon without one shows nothing.
    std::vector<std::pair<std::string, std::shared_ptr<const engine::Mesh>>> toolLooks;

    // The pose last put on the model.
    const CharacterPoseAngles& angles() const { return shown_; }

    void start() override;
    void lateUpdate() override;

private:
    void apply(const CharacterPoseAngles& pose);
    void showTool();

    engine::Transform* leftLeg_ = nullptr;
    engine::Transform* rightLeg_ = nullptr;
    engine::Transform* leftArm_ = nullptr;
    engine::Transform* rightArm_ = nullptr;
    engine::Transform* tool_ = nullptr;
    engine::Ref<engine::MeshRenderer> toolLook_;
    engine::Ref<engine::MeshRenderer> armLook_;
    const void* toolShownFor_ = this;  // the weapon whose model is in the hand (this: none yet)
    CharacterPoseAngles shown_;
    bool applied_ = false;
};
