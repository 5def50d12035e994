/*
 * Builds jointed low-poly figures out of a few boxes, spheres and cylinders and hangs them on
 * existing scene objects. dressPlayers() gathers the player's components into a rig, calls dress()
 * for each model, then makes the first-person arms and a switch between the two views. Both
 * builders first register the part meshes and the clothes, because look() attaches parts by
 * resource path and a path needs its loader. They share buildArm() and animate(), and collect the
 * clothed renderers for an OutfitLook.
 */
#include "content/models/CharacterModels.h"

#include <cmath>
#include <cstdint>

#include "content/models/CharacterTextures.h"
#include "content/models/IslandModels.h"
#include "content/models/OutfitLook.h"
#include "gameplay/Animator.h"
#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "world/CharacterAnimation.h"
#include "world/CharacterPose.h"
#include "world/LookAtEnemy.h"

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;

namespace character_models {

namespace {

constexpr Color kSkin{0.878f, 0.69f, 0.541f, 1}, kShoe{0.227f, 0.165f, 0.118f, 1},
    kEye{0.196f, 0.196f, 0.196f, 1};

// How the two figures differ.
struct Figure {
    const char* name;
    float shoulders;  // torso width
    Color hair;
    Color trousers;
    bool longHair;
};

// The first entry is also the fallback of figure() and the build of the first-person arms. The
// mesh loaders keep references to these entries, so the table must live as long as the program.
constexpr Figure kFigures[] = {
    {"Eric", 0.5f, {0.23f, 0.16f, 0.12f, 1}, {0.35f, 0.27f, 0.2f, 1}, false},
    {"Sophia", 0.44f, {0.48f, 0.29f, 0.13f, 1}, {0.27f, 0.33f, 0.37f, 1}, true},
};

const Figure& figure(const std::string& name) {
    for (const Figure& f : kFigures)
        if (name == f.name) return f;
    return kFigures[0];
}

// Cloth coordinates for a clothed part from `top` down over `height`: faces towards +z take the
// front half of the picture, every other face the back half; a sleeve is all back.
Mesh clothed(Mesh m, float top, float height, Vector3 size, bool sleeve) {
    // Flat shading comes first, because the uvs are sized to the vertices it returns and the loop
    // picks a half of the picture from their normals.
    m = engine::makeFlatShaded(m);
    m.uvs.resize(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const Vector3 p = m.positions[i], n = m.normals[i];
        // 0 at the top edge and 1 at the bottom: the torso has top 1.54 and height 0.56, so its
        // waist at y 0.98 gives 0.56 / 0.56 = 1.
        const float v = std::fmin(1.0f, std::fmax(0.0f, (top - p.y) / height));
        // Side faces run across the picture along z, the others along x. Parts are centred, so
        // adding 0.5 turns -0.5..0.5 into 0..1; the narrowed waist gives 0.07 to 0.93.
        float across = std::fabs(n.x) > 0.5f ? p.z / size.z : p.x / size.x;
        across = std::fmin(1.0f, std::fmax(0.0f, across + 0.5f));
        const bool front = !sleeve && n.z > 0.5f;
        // The front lands in 0.02..0.48 and the back in 0.52..0.98. On a 64 texel picture the
        // margin is about 1.3 texels, which keeps the front from picking up colours of the back.
        m.uvs[i] = {front ? 0.02f + 0.46f * across : 0.52f + 0.46f * across, 0.02f + 0.96f * v};
    }
    m.recalculateBounds();
    return m;
}

Mesh moved(Mesh m, Vector3 by) {
    for (Vector3& p : m.positions) p += by;
    m.recalculateBounds();
    return m;
}

// The parts of a figure by name, each built once and shared.
Mesh part(const Figure& f, const std::string& name) {
    // Torso and hips are modelled in the figure's own space, with the feet at y 0, while the limbs
    // and the head are modelled around their joint. Boxes start at their base, so this one spans
    // 0.98 to 1.54. It is white because its colour comes from the shirt material.
    if (name == "Torso") {
        const Vector3 size{f.shoulders, 0.56f, 0.26f};
        Mesh m = engine::makeBox(size, Color::white());
        // A little narrower at the waist.
        for (Vector3& p : m.positions)
            if (p.y < 0.01f) p.x *= 0.86f;
        return clothed(moved(m, {0, 0.98f, 0}), 1.54f, 0.56f, size, false);
    }
    if (name == "Sleeve") {
        // Hangs from the shoulder joint at y 0 down to -0.34, where the forearm begins.
        const Vector3 size{0.13f, 0.34f, 0.14f};
        return clothed(moved(engine::makeBox(size, Color::white()), {0, -0.34f, 0}), 0, 0.34f, size, true);
    }
    // The remaining parts carry their colours in the mesh. A name that matches no branch leaves
    // the mesh empty.
    Mesh m;
    if (name == "Hips") {
        m.append(engine::makeBox({f.shoulders * 0.84f, 0.16f, 0.24f}, f.trousers), {0, 0.86f, 0});
    } else if (name == "Leg") {
        // The leg hangs 0.82 below the hip and the shoe fills the last 0.1. With the hip at 0.92,
        // as dress() places it, the sole is exactly at y 0; changing one of these lengths means
        // changing the others.
        m.append(engine::makeBox({0.17f, 0.82f, 0.2f}, f.trousers), {0, -0.82f, 0});
        m.append(engine::makeBox({0.18f, 0.1f, 0.28f}, kShoe), {0, -0.92f, 0.04f});
    } else if (name == "Forearm") {
        m.append(engine::makeBox({0.11f, 0.24f, 0.12f}, kSkin), {0, -0.58f, 0});
        m.append(engine::makeBox({0.1f, 0.1f, 0.11f}, kSkin), {0, -0.68f, 0});
    } else if (name == "Head") {
        m.append(engine::makeCylinder(0.06f, 0.1f, 6, kSkin), {0, -0.08f, 0});
        m.append(engine::makeIcosphere(0.16f, 1, kSkin), {0, 0.14f, 0});
        for (float x : {-0.06f, 0.06f})
            m.append(engine::makeBox({0.035f, 0.035f, 0.02f}, kEye), {x, 0.15f, 0.145f});
        m.append(engine::makeBox({0.3f, 0.1f, 0.32f}, f.hair), {0, 0.23f, -0.01f});
        m.append(engine::makeBox({0.3f, 0.18f, 0.08f}, f.hair), {0, 0.1f, -0.13f});
        if (f.longHair) {
            m.append(engine::makeBox({0.32f, 0.38f, 0.07f}, f.hair), {0, -0.16f, -0.15f});
            for (float x : {-0.15f, 0.15f})
                m.append(engine::makeBox({0.05f, 0.26f, 0.16f}, f.hair), {x, -0.02f, -0.04f});
        }
    }
    m = engine::makeFlatShaded(m);
    m.recalculateBounds();
    return m;
}

// Must hold each name that look() is given: a part missing here gets no loader, even if part() can
// build it.
constexpr const char* kParts[] = {"Torso", "Sleeve", "Hips", "Leg", "Forearm", "Head"};

std::string meshPath(const Figure& f, const char* partName) {
    return std::string("Models/Characters/") + f.name + "/" + partName;
}

void registerParts() {
    // The static's initialiser runs once per process, so later calls cost nothing. It registers
    // six parts for two figures, twelve loaders, and builds no mesh until a loader is run.
    static const bool registered = [] {
        for (const Figure& f : kFigures)
            for (const char* p : kParts) {
                const std::string name = p;
                // `name` is copied because the loader outlives this loop, while `f` may be a
                // reference since it points into the static table.
                engine::Resources::registerLoader<Mesh>(meshPath(f, p), [&f, name] {
                    auto m = std::make_shared<Mesh>(part(f, name));
                    m->name = std::string(f.name) + " " + name;
                    return m;
                });
            }
        return true;
    }();
    (void)registered;
}

GameObject* child(GameObject& parent, const char* name, Vector3 at) {
    // A bone that already exists keeps its own position; `at` counts only for one created here.
    if (engine::Transform* found = parent.transform().find(name)) return found->gameObject();
    GameObject* g = GameObject::create(name, &parent.transform());
    g->transform().setLocalPosition(at);
    return g;
}

engine::MeshRenderer* look(GameObject& object, const Figure& f, const char* partName,
                           const std::string& material = "") {
    return engine::MeshRenderer::attach(&object, meshPath(f, partName), material);
}

// An arm under its shoulder bone: the sleeve (clothes), the forearm and hand, and for the right
// arm the tool in the hand.
void buildArm(GameObject& bone, const Figure& f, float x, Vector3 shoulder, const std::string& shirt,
              std::vector<engine::Ref<engine::MeshRenderer>>& clothes) {
    // Here just the sign of `x` matters: negative is the left arm. The offset from the bone comes
    // in `shoulder`.
    GameObject* arm =
        GameObject::create(x < 0 ? character_parts::LeftArm : character_parts::RightArm, &bone.transform());
    arm->transform().setLocalPosition(shoulder);
    clothes.emplace_back(look(*arm, f, "Sleeve", shirt));
    look(*GameObject::create("Forearm", &arm->transform()), f, "Forearm");
    if (x < 0) return;
    GameObject* hand = GameObject::create(character_parts::Tool, &arm->transform());
    // Inside the hand, which the forearm mesh puts between -0.68 and -0.58.
    hand->transform().setLocalPosition({0, -0.66f, 0});
    GameObject* tool = GameObject::create("ToolModel", &hand->transform());
    // The model's middle sits 0.22 ahead of the hand, so a 0.8 long axe handle is gripped behind
    // its middle and the head reaches forward.
    tool->transform().setLocalPosition({0, 0, 0.22f});
    tool->transform().setLocalEulerAngles({30, 0, 0});
    // Starts with an empty mesh; the meshes of the tools are given to the pose in animate().
    engine::MeshRenderer::attach(tool, std::shared_ptr<const Mesh>());
}

// The animator, the animation that drives it from the player and the pose that follows it.
CharacterPose* animate(GameObject& root, const CharacterRig& rig) {
    auto* animator = root.addComponent<Animator>();
    auto* animation = root.addComponent<CharacterAnimation>();
    animation->animator = animator;
    animation->movement = rig.movement;
    animation->weapons = rig.weapons;
    animation->vitals = rig.vitals;
    auto* pose = root.addComponent<CharacterPose>();
    pose->animator = animator;
    pose->motion = animation;
    pose->weapons = rig.weapons;
    // These names must be keys of the models table. Its meshes are cached, so the figures and the
    // first-person arms share one copy of each tool.
    for (const char* tool : {"Axe", "PickAxe", "Knife", "Bow"})
        pose->toolLooks.emplace_back(tool, models::mesh(tool));
    return pose;
}

// Shows the player as the camera sees them: the first-person arms while the camera is at the
// player's eyes, the character models' figures (whose arms the aiming rig may hold up in front of
// the eyes) only while it is behind. The models' objects stay as the game sets them.
class EyesOrFigure : public engine::Behaviour {
public:
    static constexpr engine::TypeName<EyesOrFigure> kTypeName{"EyesOrFigure"};

    engine::Ref<engine::CameraRig> rig;
    engine::Ref<GameObject> arms;
    std::vector<engine::Ref<engine::MeshRenderer>> figures;
    void lateUpdate() override {
        const engine::CameraRig* r = rig.get();
        if (!r) return;
        const bool eyes = !r->isThirdPerson();
        // Writes only when the view changes, so between changes other code may switch the same
        // objects without being overruled.
        if (applied_ && eyes == eyes_) return;
        applied_ = true;
        eyes_ = eyes;
        if (GameObject* a = arms.get()) a->setActive(eyes);
        for (const auto& ref : figures)
            if (engine::MeshRenderer* m = ref.get()) m->setEnabled(!eyes);
    }

private:
    // Needed for the first frame: eyes_ starts false, so a game that begins in third person would
    // otherwise look unchanged and leave the arms showing.
    bool applied_ = false;
    bool eyes_ = false;
};

}  // namespace

void dress(GameObject& model, const std::string& name, const CharacterRig& rig) {
    registerParts();
    character_textures::registerAll();
    const Figure& f = figure(name);
    const std::string shirt = std::string("Materials/") + f.name + " Shirt";
    std::vector<engine::Ref<engine::MeshRenderer>> clothes;

    look(*GameObject::create("Hips", &model.transform()), f, "Hips");
    clothes.emplace_back(look(*GameObject::create("Torso", &model.transform()), f, "Torso", shirt));
    for (const auto& [side, x] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        GameObject* leg = GameObject::create(std::string(side) + "Leg", &model.transform());
        // The hip joints are 0.11 to each side, with the leg's top end inside the hips box, which
        // spans 0.86 to 1.02.
        leg->transform().setLocalPosition({0.11f * x, 0.92f, 0});
        look(*leg, f, "Leg");
        GameObject* bone = child(model, x < 0 ? "LeftArm" : "RightArm", {0.25f * x, 1.35f, 0});
        GameObject* mount = bone;
        if (bone->getComponent<LookAtEnemy>()) {
            // An aiming rig's arm rests turned a quarter round, its forward axis along the arm; the
            // arm hangs from a mount that turns it back, so that it points where the rig aims.
            bone->transform().setLocalEulerAngles({90, 0, 0});
            mount = GameObject::create("Shoulder", &bone->transform());
            mount->transform().setLocalEulerAngles({-90, 0, 0});
        }
        // Puts the sleeve's inner face against the torso whatever the shoulder width, for a bone
        // at x 0.25. For Eric it is 0.25 + 0.065 - 0.25 = 0.065, so the arm is at 0.315 and its
        // 0.13 wide sleeve starts at 0.25, the torso's edge. For Sophia the offset is 0.035 and
        // the sleeve starts at 0.22.
        buildArm(*mount, f, x, {(f.shoulders / 2 + 0.065f - 0.25f) * x, 0.14f, 0}, shirt, clothes);
    }
    look(*GameObject::create("Face", &child(model, "Head", {0, 1.6f, 0})->transform()), f, "Head");

    animate(model, rig);
    auto* outfit = model.addComponent<OutfitLook>();
    outfit->sources = {{nullptr, rig.clothes}};
    // Three renderers: the torso and the two sleeves.
    outfit->clothes = std::move(clothes);
}

GameObject* dressFirstPersonArms(GameObject& camera, const CharacterRig& rig,
                                 std::vector<OutfitLook::Source> outfits) {
    registerParts();
    character_textures::registerAll();
    // One build serves both characters, since the sleeve and forearm meshes use none of the
    // figure's measures or colours; the outfits change the cloth.
    const Figure& f = kFigures[0];
    std::vector<engine::Ref<engine::MeshRenderer>> clothes;
    // Two levels: the root carries the components, and "Arms" below it holds the placement and is
    // what the view switch turns off.
    GameObject* root = GameObject::create("FirstPersonArms", &camera.transform());
    GameObject* arms = GameObject::create("Arms", &root->transform());
    // Held up in front of the eyes: the arms' rest is reaching forward, the left one lower.
    arms->transform().setLocalPosition({0.02f, -0.2f, 0.12f});
    arms->transform().setLocalEulerAngles({-80, 0, 0});
    arms->transform().setLocalScale({0.5f, 0.5f, 0.5f});
    for (float x : {-1.0f, 1.0f}) {
        GameObject* bone = GameObject::create(x < 0 ? "LeftArm" : "RightArm", &arms->transform());
        // Half scale applies here too, so the arms end up 0.225 to each side.
        bone->transform().setLocalPosition({0.45f * x, 0, 0});
        if (x < 0) bone->transform().setLocalEulerAngles({50, 0, 0});
        buildArm(*bone, f, x, {}, std::string("Materials/") + f.name + " Shirt", clothes);
    }
    for (const auto& r : clothes)
        if (engine::MeshRenderer* m = r.get()) m->castShadows = false;
    animate(*root, rig)->firstPersonView = true;
    auto* outfit = root->addComponent<OutfitLook>();
    outfit->sources = std::move(outfits);
    outfit->clothes = std::move(clothes);
    return root;
}

void dressPlayers(GameController& controller) {
    GameObject* player = controller.player().PlayerObj.get();
    if (!player) return;
    CharacterRig rig;
    rig.movement = player->getComponent<engine::PlayerMovement>();
    rig.vitals = player->getComponent<engine::Vitals>();
    rig.weapons = player->getComponentInChildren<engine::WeaponManager>(true);
    for (size_t i = 0; i < controller.player().PlayerModels.size(); ++i) {
        GameObject* model = controller.player().PlayerModels[i].get();
        // Skipped without shifting the index, which pairs each model with its material.
        if (!model) continue;
        rig.clothes = i < controller.player().PlayerModels_Material.size()
                          ? controller.player().PlayerModels_Material[i]
                          : nullptr;
        dress(*model, model->name(), rig);
    }
    if (engine::CameraRig* camera = controller.player().ChangeMode.get()) {
        std::vector<OutfitLook::Source> outfits;
        // Stops at the shorter list: three models with two materials give two sources.
        for (size_t i = 0; i < controller.player().PlayerModels.size() &&
                           i < controller.player().PlayerModels_Material.size();
             ++i)
            outfits.push_back(
                {controller.player().PlayerModels[i], controller.player().PlayerModels_Material[i]});
        // The rig still holds the last model's clothes, which the arms do not use: their cloth
        // comes from `outfits`.
        GameObject* arms = dressFirstPersonArms(*camera->gameObject(), rig, std::move(outfits));
        auto* view = arms->addComponent<EyesOrFigure>();
        view->rig = camera;
        view->arms = arms->transform().find("Arms")->gameObject();
        // Has to follow the dress() calls above, because it collects the renderers that exist now,
        // the new figures' parts among them.
        for (const auto& model : controller.player().PlayerModels)
            if (GameObject* m = model.get())
                for (engine::MeshRenderer* r : m->getComponentsInChildren<engine::MeshRenderer>(true))
                    view->figures.emplace_back(r);
    }
}

}  // namespace character_models
