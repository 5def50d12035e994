/*
 * Builds the island's small scripted props under one "WorldScripts" root and gives the player's
 * models an aiming rig. buildWorldScripts makes the root, then hands it to one helper per prop.
 * Those helpers place things through onGround, which sets an object on the terrain, and then add
 * colliders, models and behaviours. The straw targets carry Enemy, while the rigs that watch them
 * sit on the player's models, not under the root. The animal switch is built inactive and waits
 * for SwitchOnAfterFirstFrame to turn it on.
 */
#include "content/world/WorldScripts.h"

#include <string>

#include "content/island/IslandTerrain.h"
#include "content/models/IslandModels.h"
#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/AimManager.h"
#include "world/Enemy.h"
#include "world/LookAtEnemy.h"
#include "world/MoveBoard.h"
#include "world/ObjectOnOFFSystem.h"
#include "world/Ropes.h"
#include "world/RotateScript.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The camp, where the structures stand.
constexpr Vector3 kCamp{76, 0, 42};

// Uses only x and z of `at`: its y is ignored, and the height is the terrain's resting height
// there plus `above`. A null parent makes an object with no parent.
GameObject* onGround(const std::string& name, GameObject* parent, Vector3 at, float above = 0) {
    GameObject* g = GameObject::create(name, parent ? &parent->transform() : nullptr);
    g->transform().setPosition({at.x, island::restingHeight(at.x, at.z) + above, at.z});
    return g;
}

void driftingPlank(GameObject& root) {
    GameObject* plank = onGround("DriftingPlank", &root, {-40, 0, -60});
    engine::addBoxCollider(plank, {0.6f, 0.15f, 2.4f});
    models::dress(*plank, "Plank");
    // The mover is an object of its own beside the plank and reaches the plank through Board.
    auto* drift = GameObject::create("PlankDrift", &root.transform())->addComponent<MoveBoard>();
    drift->Board = plank;
    drift->lerpTime = 40;
    drift->KeyHit = true;
}

void hangingRope(GameObject& root) {
    const Vector3 at = kCamp + Vector3{-6, 0, 4};
    GameObject* frame = onGround("RopeFrame", &root, at);
    // The box is 4 high and centred at 2, so it spans from the frame's foot to height 4, where the
    // rope is attached.
    engine::addBoxCollider(frame, {0.3f, 4, 0.3f})->center = {0, 2, 0};
    models::dress(*frame, "Pole");
    GameObject* rope = GameObject::create("Rope", &frame->transform());
    rope->transform().setLocalPosition({0.6f, 4, 0});
    for (int i = 0; i < 5; ++i) {
        GameObject* segment = GameObject::create("RopeSegment" + std::to_string(i), &rope->transform());
        segment->transform().setLocalPosition({0, -0.5f * static_cast<float>(i), 0});
        models::dress(*segment, "RopeSegment");
        auto* c = engine::addCapsuleCollider(segment, 0.06f, 0.5f);
        // Half a length below the origin, so each capsule hangs from its segment's origin and ends
        // where the next begins. The last origin is at -2 and its capsule ends at -2.5, which is
        // 1.5 above the frame's foot.
        c->center = {0, -0.25f, 0};
    }
    rope->addComponent<Ropes>();
}

void pinwheel(GameObject& root) {
    GameObject* pole = onGround("PinwheelPole", &root, kCamp + Vector3{4, 0, 6});
    GameObject* wheel = GameObject::create("Pinwheel", &pole->transform());
    wheel->transform().setLocalPosition({0, 3, 0});
    wheel->addComponent<RotateScript>();
    models::dress(*pole, "Pole");
    models::dress(*wheel, "Pinwheel");
}

// Straw targets beside the camp, and the head and arms of each character model that follow the
// nearest one.
void strawTargets(GameController& controller, GameObject& root) {
    for (int i = 0; i < 3; ++i) {
        // With the camp at x 76 and z 42, the three targets stand at x 72, 76 and 80, all at z 56.
        GameObject* target = onGround("StrawTarget" + std::to_string(i + 1), &root,
                                      kCamp + Vector3{-4 + 4.0f * static_cast<float>(i), 0, 14});
        engine::addBoxCollider(target, {0.8f, 1.6f, 0.3f})->center = {0, 0.8f, 0};
        target->addComponent<Enemy>()->me = target;
        models::dress(*target, "StrawTarget");
    }
    for (const auto& modelRef : controller.player().PlayerModels) {
        GameObject* model = modelRef.get();
        // An empty model slot gets no rig.
        if (!model) continue;
        auto* rig = model->addComponent<AimManager>();
        rig->maxRange = 30;
        struct Part {
            const char* name;
            Vector3 at;
            bool left, right;
        };
        for (const Part& p :
             {Part{"Head", {0, 1.6f, 0}, false, false}, Part{"LeftArm", {-0.25f, 1.35f, 0}, true, false},
              Part{"RightArm", {0.25f, 1.35f, 0}, false, true}}) {
            // The parts are new empty objects placed at head and shoulder height on the model, and
            // each measures its view from the model itself.
            GameObject* bone = GameObject::create(p.name, &model->transform());
            bone->transform().setLocalPosition(p.at);
            auto* look = bone->addComponent<LookAtEnemy>();
            look->fovStartPoint = model;
            look->leftArm = p.left;
            look->rightArm = p.right;
            look->lookSpeed = 120;
        }
    }
}

// Switches an object on at the end of the scene's first frame, once the camera has gone to the
// player: the animal switch must measure from where the camera really is.
class SwitchOnAfterFirstFrame : public engine::Behaviour {
public:
    static constexpr engine::TypeName<SwitchOnAfterFirstFrame> kTypeName{"SwitchOnAfterFirstFrame"};

    engine::Ref<GameObject> target;
    void lateUpdate() override {
        if (GameObject* t = target.get()) t->setActive(true);
        // Disabling itself makes this a single switch: if other code later turns the target off,
        // it is not turned on again from here.
        setEnabled(false);
    }
};

}  // namespace

void buildWorldScripts(GameController& controller, GameObject& camera) {
    GameObject* root = GameObject::create("WorldScripts");
    GameObject* animalSwitch = GameObject::create("AnimalSwitch", &root->transform());
    animalSwitch->addComponent<ObjectOnOFFSystem>()->_MainCamera = &camera;
    animalSwitch->setActive(false);
    // The switcher sits on the root, which stays active, because its target is inactive until this
    // runs.
    root->addComponent<SwitchOnAfterFirstFrame>()->target = animalSwitch;
    driftingPlank(*root);
    hangingRope(*root);
    pinwheel(*root);
    strawTargets(controller, *root);
}
