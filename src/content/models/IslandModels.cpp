/*
 * Makes the meshes of scenery, items, structures and animals from coloured primitives and attaches
 * them to scene objects. A table maps each model name to a function that builds it; mesh() runs
 * that function on first request and keeps the result, so objects with the same model share one
 * mesh. dressGamePlayScene() searches the scene trees by object name and goes through dress() to
 * mesh(). Animals bypass the table: dressAnimal() assembles a body and four legs and has its own
 * cache by kind. The caches are plain static maps without a lock, so calls must not overlap on
 * several threads.
 */
#include "content/models/IslandModels.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/models/AnimalGait.h"
#include "content/models/CampfireFlames.h"
#include "gameplay/TowedPartner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/character/AnimalMotion.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using engine::Color;
using engine::Mesh;
using engine::Vector3;

namespace models {

// Splits 0xRRGGBB into channels of 0 to 1 with full alpha: 0x8B5A2B has the bytes 139, 90 and 43,
// giving about 0.545, 0.353 and 0.169.
Color hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, 1};
}

namespace {

// These are filled by calls to hex() at start-up, so building a mesh from another file's static
// initialiser could read them before they are set.
const Color kBark = hex(0x8B5A2B), kDarkWood = hex(0x6B4423), kLeaf = hex(0x3F7D3A),
            kLightLeaf = hex(0x5C9B45);
const Color kRock = hex(0x8A8580), kDarkRock = hex(0x6E6A66), kMetal = hex(0xA7ADB3), kGrass = hex(0x6A9A3A);
const Color kApple = hex(0xC7372F), kSand = hex(0xE8D5A3), kFlame = hex(0xFFD166);
const Color kFur = hex(0xA08060), kHide = hex(0xB08A5A), kCloth = hex(0x3F6E8C), kSkin = hex(0xE0B08A);

// Each offset says where the part's own origin goes. Boxes, cylinders and cones stand on their
// origin, so a lid at y 0.8 rests on a 0.8 high box; icospheres are centred on it, which is why
// the apple is raised by its radius.
Mesh parts(std::initializer_list<std::pair<Mesh, Vector3>> list) {
    Mesh out;
    for (const auto& [part, at] : list) out.append(part, at);
    out.recalculateBounds();
    return out;
}

// A squashed, lumpy stone: an icosphere scaled per axis.
Mesh lump(float radius, Vector3 scale, Color color) {
    Mesh m = engine::makeIcosphere(radius, 1, color);
    for (Vector3& p : m.positions) p = {p.x * scale.x, p.y * scale.y, p.z * scale.z};
    // After an uneven scale the old normals no longer stand square to the faces, so they are
    // dropped before the mesh is shaded again.
    m.normals.clear();
    m = engine::makeFlatShaded(m);
    m.recalculateBounds();
    return m;
}

// `m` lifted so that its lowest point is at y = 0: an item lying on the ground rests on it.
Mesh grounded(Mesh m) {
    // Reads the stored bounds, so they must be up to date on entry, as lump() leaves them. A
    // lowest point at -0.1 gives a lift of 0.1. The normals stay valid because the mesh is only
    // shifted.
    const float lift = -m.bounds.min.y;
    for (Vector3& p : m.positions) p.y += lift;
    m.recalculateBounds();
    return m;
}

// Turns about the mesh's origin, which for a cylinder is the middle of its base. A positive angle
// takes +x towards +y and +y towards -x, so an upright log leans to -x.
Mesh tilted(Mesh m, float degreesAboutZ) {
    const float r = degreesAboutZ * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    for (Vector3& p : m.positions) p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    m.normals.clear();
    m = engine::makeFlatShaded(m);
    m.recalculateBounds();
    return m;
}

using Builder = std::function<Mesh()>;

// Filled once, on the first call; the functions in it do not run until mesh() asks for their
// model. The keys are also used elsewhere as plain strings, by the scene dressing below and for
// the tools of the character figures, so renaming one means changing those too.
const std::map<std::string, Builder>& builders() {
    static const std::map<std::string, Builder> table = {
        // The island.
        {"Tree",
         [] {
             // The cones overlap, spanning 3.2 to 6.4, 5 to 7.8 and 6.6 to 9, and the lowest one
             // hides the top of the 4 high trunk.
             return parts({{engine::makeCylinder(0.35f, 4, 6, kBark, 0.25f), {}},
                           {engine::makeCone(2.2f, 3.2f, 7, kLeaf), {0, 3.2f, 0}},
                           {engine::makeCone(1.7f, 2.8f, 7, kLightLeaf), {0, 5, 0}},
                           {engine::makeCone(1.1f, 2.4f, 7, kLeaf), {0, 6.6f, 0}}});
         }},
        {"Palm",
         [] {
             Mesh crown;
             for (int i = 0; i < 5; ++i) {
                 // The box is centred, so tilting it by -18 degrees lowers its +x end, which
                 // becomes the drooping tip.
                 Mesh frond = tilted(engine::makeBox({2.6f, 0.08f, 0.6f}, i % 2 ? kLeaf : kLightLeaf), -18);
                 const float a = static_cast<float>(i) * 1.2566f;
                 // Turns the frond about the vertical axis by `a`, a fifth of a circle per step,
                 // and pushes it 1.2 outwards along its own direction. It then reaches from about
                 // the centre to roughly 2.4 out.
                 for (Vector3& p : frond.positions)
                     p = {p.x * std::cos(a) - p.z * std::sin(a) + std::cos(a) * 1.2f, p.y,
                          p.x * std::sin(a) + p.z * std::cos(a) + std::sin(a) * 1.2f};
                 crown.append(frond);
             }
             crown = engine::makeFlatShaded(crown);
             // The trunk leans 6 degrees, which takes its top to about x -0.68 and y 6.46; the
             // crown's offset follows it there, so a change of height or lean has to move the
             // crown as well.
             return parts({{tilted(engine::makeCylinder(0.22f, 6.5f, 6, kBark, 0.16f), 6), {}},
                           {crown, {-0.6f, 6.4f, 0}},
                           {engine::makeIcosphere(0.22f, 0, hex(0x7A5A2A)), {-0.5f, 6.1f, 0.2f}}});
         }},
        {"Rock",
         [] {
             return lump(1.0f, {1.1f, 0.75f, 1.0f}, kRock);
         }},
        {"Bush",
         [] {
             return lump(0.8f, {1.2f, 0.8f, 1.1f}, kGrass);
         }},
        // Items lying about.
        {"Apple",
         [] {
             return parts({{engine::makeIcosphere(0.12f, 1, kApple), {0, 0.12f, 0}}});
         }},
        {"Coconut",
         [] {
             return parts({{engine::makeIcosphere(0.16f, 1, hex(0x7A5A2A)), {0, 0.16f, 0}}});
         }},
        {"Wood",
         [] {
             // At 90 degrees the log lies from x 0 to -1. Moving it by 0.5 centres it, and 0.1,
             // its radius, sets it on the ground.
             return parts({{tilted(engine::makeCylinder(0.1f, 1.0f, 6, kBark), 90), {0.5f, 0.1f, 0}}});
         }},
        {"WoodBoard",
         [] {
             return parts({{engine::makeBox({1.0f, 0.06f, 0.25f}, kBark), {}}});
         }},
        {"Stone",
         [] {
             return grounded(lump(0.18f, {1.2f, 0.7f, 1}, kDarkRock));
         }},
        {"Fiber",
         [] {
             return parts({{engine::makeCone(0.2f, 0.35f, 5, kGrass), {}}});
         }},
        {"Metal",
         [] {
             return parts({{engine::makeBox({0.4f, 0.05f, 0.3f}, kMetal), {}}});
         }},
        {"Screw",
         [] {
             return parts({{engine::makeCylinder(0.04f, 0.2f, 6, kMetal), {}}});
         }},
        {"Meat",
         [] {
             return grounded(lump(0.15f, {1.3f, 0.6f, 1}, hex(0xB5453A)));
         }},
        {"CookedMeat",
         [] {
             return grounded(lump(0.15f, {1.3f, 0.6f, 1}, hex(0x7A3F22)));
         }},
        {"Rawhide",
         [] {
             return parts({{engine::makeBox({0.6f, 0.03f, 0.45f}, kHide), {}}});
         }},
        {"Leather",
         [] {
             return parts({{engine::makeBox({0.55f, 0.03f, 0.4f}, hex(0x6E4A2A)), {}}});
         }},
        {"Rope",
         [] {
             return parts({{engine::makeCylinder(0.18f, 0.1f, 8, hex(0xC8A96A)), {}}});
         }},
        {"Bread",
         [] {
             return grounded(lump(0.14f, {1.4f, 0.7f, 1}, hex(0xD9A45A)));
         }},
        {"Knife",
         [] {
             // The hand tools are laid out along z with the working end towards +z, the direction
             // in which the character's hand holds them out. The blade starts at 0.095, just
             // inside the end of the handle at 0.1.
             return parts({{engine::makeBox({0.06f, 0.03f, 0.2f}, kDarkWood), {}},
                           {engine::makeBox({0.04f, 0.02f, 0.25f}, kMetal), {0, 0, 0.22f}}});
         }},
        {"Axe",
         [] {
             return parts({{engine::makeBox({0.06f, 0.06f, 0.8f}, kBark), {}},
                           {engine::makeBox({0.05f, 0.22f, 0.16f}, kDarkRock), {0, 0, 0.36f}}});
         }},
        {"PickAxe",
         [] {
             return parts({{engine::makeBox({0.06f, 0.06f, 0.8f}, kBark), {}},
                           {engine::makeBox({0.5f, 0.06f, 0.08f}, kDarkRock), {0, 0, 0.36f}}});
         }},
        {"Bow",
         [] {
             return parts({{engine::makeBox({0.05f, 0.05f, 1.2f}, kDarkWood), {}}});
         }},
        {"Backpack",
         [] {
             return parts({{engine::makeBox({0.4f, 0.5f, 0.25f}, kHide), {}}});
         }},
        {"SmallBackpack",
         [] {
             return parts({{engine::makeBox({0.35f, 0.4f, 0.2f}, kHide), {}}});
         }},
        {"LargeBackpack",
         [] {
             return parts({{engine::makeBox({0.5f, 0.6f, 0.3f}, hex(0x6E4A2A)), {}}});
         }},
        {"Pouch",
         [] {
             return grounded(lump(0.15f, {1, 0.8f, 1}, kHide));
         }},
        {"Thickclothes",
         [] {
             return parts({{engine::makeBox({0.5f, 0.08f, 0.4f}, kCloth), {}}});
         }},
        // Structures and markers.
        {"Campfire",
         [] {
             // The two logs start at opposite sides and lean 70 degrees towards each other,
             // crossing over the ash. The mesh holds no flames: those are lit on the "Fire" object
             // in dressGamePlayScene().
             Mesh m =
                 parts({{tilted(engine::makeCylinder(0.08f, 1.2f, 5, kDarkWood), 70), {0.5f, 0.05f, 0}},
                        {tilted(engine::makeCylinder(0.08f, 1.2f, 5, kDarkWood), -70), {-0.5f, 0.05f, 0}},
                        {lump(0.3f, {1, 0.35f, 1}, hex(0x2E2420)), {0, 0.02f, 0}},
                        {lump(0.12f, {1, 0.6f, 1}, hex(0x8E3B1B)), {0.08f, 0.08f, 0.05f}},
                        {lump(0.1f, {1, 0.6f, 1}, hex(0x8E3B1B)), {-0.1f, 0.07f, -0.06f}}});
             // Seven stones on a circle of radius 0.7; 0.8976 is a seventh of a full turn in
             // radians.
             for (int i = 0; i < 7; ++i) {
                 const float a = static_cast<float>(i) * 0.8976f;
                 m.append(lump(0.14f, {1, 0.7f, 1}, kDarkRock),
                          {std::cos(a) * 0.7f, 0.05f, std::sin(a) * 0.7f});
             }
             // The stones were added after parts() had worked out the bounds, which would
             // otherwise leave them out.
             m.recalculateBounds();
             return m;
         }},
        {"StorageBox",
         [] {
             return parts({{engine::makeBox({1.2f, 0.8f, 0.8f}, kBark), {}},
                           {engine::makeBox({1.25f, 0.12f, 0.85f}, kDarkWood), {0, 0.8f, 0}}});
         }},
        {"TanningRack",
         [] {
             // The posts are 2 high and the bar lies just below their tops at 1.9; the hide spans
             // 0.5 to 1.8, clear of the ground.
             return parts({{engine::makeBox({0.1f, 2, 0.1f}, kDarkWood), {-0.95f, 0, 0}},
                           {engine::makeBox({0.1f, 2, 0.1f}, kDarkWood), {0.95f, 0, 0}},
                           {engine::makeBox({2, 0.08f, 0.08f}, kDarkWood), {0, 1.9f, 0}},
                           {engine::makeBox({1.6f, 1.3f, 0.04f}, kHide), {0, 0.5f, 0}}});
         }},
        {"Shelter",
         [] {
             Mesh roof = engine::makeBox({4.4f, 0.12f, 2.6f}, kLeaf);
             return parts({{engine::makeBox({0.15f, 2.6f, 0.15f}, kDarkWood), {-1.9f, 0, -1.9f}},
                           {engine::makeBox({0.15f, 2.6f, 0.15f}, kDarkWood), {1.9f, 0, -1.9f}},
                           {engine::makeBox({0.15f, 1.4f, 0.15f}, kDarkWood), {-1.9f, 0, 1.9f}},
                           {engine::makeBox({0.15f, 1.4f, 0.15f}, kDarkWood), {1.9f, 0, 1.9f}},
                           {tilted(roof, 0), {0, 2.0f, 0}},
                           {engine::makeBox({4, 0.05f, 4}, kSand), {}}});
         }},
        {"Boat",
         [] {
             // The boat's length runs along z. The mast stands on the deck's base at 0.6, and the
             // sail, 1.6 deep and centred at z 1.3, begins at the mast's z of 0.5 and stretches to
             // 2.1.
             return parts({{engine::makeBox({2.4f, 0.6f, 6}, kBark), {}},
                           {engine::makeBox({2.0f, 0.2f, 5.4f}, kDarkWood), {0, 0.6f, 0}},
                           {engine::makeCylinder(0.08f, 3, 5, kDarkWood), {0, 0.6f, 0.5f}},
                           {engine::makeBox({0.04f, 2, 1.6f}, hex(0xF4F1E8)), {0, 1.4f, 1.3f}}});
         }},
        {"IntroBoat",
         [] {
             return parts({{engine::makeBox({2.5f, 1.0f, 5}, hex(0xF4F1E8)), {}},
                           {engine::makeBox({1.6f, 0.9f, 1.8f}, hex(0x3FA7B5)), {0, 1, -0.6f}}});
         }},
        {"EndPoint",
         [] {
             // The flag is 0.8 deep and centred at z 0.4, so one edge is at the pole and the whole
             // flag lies to its +z side.
             return parts({{engine::makeCylinder(0.06f, 2.6f, 5, kDarkWood), {}},
                           {engine::makeBox({0.05f, 0.5f, 0.8f}, kApple), {0, 2.0f, 0.4f}}});
         }},
        {"Character",
         [] {
             return parts({{engine::makeBox({0.5f, 0.8f, 0.3f}, kCloth), {0, 0.8f, 0}},
                           {engine::makeBox({0.2f, 0.8f, 0.22f}, hex(0x5A4632)), {-0.13f, 0, 0}},
                           {engine::makeBox({0.2f, 0.8f, 0.22f}, hex(0x5A4632)), {0.13f, 0, 0}},
                           {engine::makeIcosphere(0.16f, 1, kSkin), {0, 1.78f, 0}}});
         }},
        {"Partner",
         [] {
             const Color top = hex(0xC8553D), legs = hex(0x3F4A5A);
             return parts({{engine::makeBox({0.46f, 0.75f, 0.28f}, top), {0, 0.8f, 0}},
                           {engine::makeBox({0.18f, 0.8f, 0.2f}, legs), {-0.12f, 0, 0}},
                           {engine::makeBox({0.18f, 0.8f, 0.2f}, legs), {0.12f, 0, 0}},
                           {engine::makeIcosphere(0.15f, 1, kSkin), {0, 1.72f, 0}},
                           {engine::makeBox({0.32f, 0.18f, 0.3f}, hex(0x4A2E1E)), {0, 1.78f, -0.04f}}});
         }},
        // A swimming ring of ten segments in turn orange and white, around the swimmer's chest at
        // the water's surface (the swimmer's feet hang 1.2 below it).
        {"WaterTube",
         [] {
             Mesh ring;
             constexpr int kSegments = 10;
             for (int i = 0; i < kSegments; ++i) {
                 Mesh segment = engine::makeBox({0.34f, 0.16f, 0.18f}, i % 2 ? hex(0xF4F1E8) : hex(0xF28C28));
                 const float a = static_cast<float>(i) * 6.2831853f / kSegments;
                 // Moves the segment 0.5 out along z and then turns it by `a`, so each one lies
                 // along the ring. The circle is about 3.14 round, or 0.314 per segment, and the
                 // 0.34 long boxes therefore overlap and close it. Raised by 1.1, the ring spans
                 // 1.1 to 1.26 and the water's surface at 1.2 cuts through it.
                 for (Vector3& p : segment.positions)
                     p = {p.x * std::cos(a) - (p.z + 0.5f) * std::sin(a), p.y + 1.1f,
                          p.x * std::sin(a) + (p.z + 0.5f) * std::cos(a)};
                 ring.append(segment);
             }
             ring = engine::makeFlatShaded(ring);
             ring.recalculateBounds();
             return ring;
         }},
        {"StrawTarget",
         [] {
             return parts({{engine::makeCylinder(0.05f, 1.2f, 5, kDarkWood), {}},
                           {engine::makeCylinder(0.4f, 0.15f, 10, hex(0xD9C799)), {0, 1.2f, 0}}});
         }},
        {"Plank",
         [] {
             return parts({{engine::makeBox({0.6f, 0.15f, 2.4f}, kBark), {}}});
         }},
        {"RopeSegment",
         [] {
             // Hangs from its origin down to -0.5, so the object's position is the upper end of
             // the segment.
             return parts({{engine::makeCylinder(0.05f, 0.5f, 5, hex(0xC8A96A)), {0, -0.5f, 0}}});
         }},
        {"Pinwheel",
         [] {
             Mesh m;
             for (int i = 0; i < 4; ++i) {
                 Mesh blade = engine::makeBox({0.12f, 0.7f, 0.02f}, i % 2 ? kApple : kFlame);
                 const float a = static_cast<float>(i) * 1.5708f;
                 // A box starts at its base, so each blade grows out from the hub at the origin;
                 // the quarter turns about z spread the four in the x-y plane.
                 for (Vector3& p : blade.positions)
                     p = {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
                 m.append(blade);
             }
             m = engine::makeFlatShaded(m);
             m.recalculateBounds();
             return m;
         }},
        {"Pole",
         [] {
             return parts({{engine::makeCylinder(0.05f, 3, 5, kDarkWood), {}}});
         }},
    };
    return table;
}

}  // namespace

std::shared_ptr<const Mesh> mesh(const std::string& name) {
    // One mesh per name for the life of the program. It is handed out as const because the objects
    // that wear it share it: changing it for one would change all of them.
    static std::map<std::string, std::shared_ptr<const Mesh>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const auto& table = builders();
    auto b = table.find(name);
    // An unknown name is not stored, so asking again repeats the search and gives null again.
    if (b == table.end()) return nullptr;
    auto m = std::make_shared<Mesh>(b->second());
    m->name = name;
    return made[name] = m;
}

// Returns false and leaves the object untouched when there is no model of that name.
bool dress(engine::GameObject& object, const std::string& name) {
    auto m = mesh(name);
    if (!m) return false;
    engine::MeshRenderer::attach(&object, m);
    return true;
}

void dressAnimal(engine::GameObject& animal, const std::string& kind, float size) {
    static std::map<std::string, Color> coats = {{"Rabbit", hex(0xC8B8A0)},
                                                 {"Stag", kFur},
                                                 {"Wolf", hex(0x7A7A80)},
                                                 {"Bear", hex(0x5A3E2A)},
                                                 {"CROCODILE", hex(0x4E6A3A)}};
    // The count() check comes first because operator[] would add an entry for an unknown kind;
    // such an animal gets the fur colour.
    const Color coat = coats.count(kind) ? coats[kind] : kFur;
    const std::string key = "Animal:" + kind;
    // The size is no part of the key: it is applied as the body's scale, so a small and a large
    // animal of one kind share their meshes.
    static std::map<std::string, std::shared_ptr<const Mesh>> bodies, legs;
    // Body and legs are stored together, so finding the body is enough to know that the legs are
    // there too.
    if (!bodies.count(key)) {
        const bool low = kind == "CROCODILE";
        bodies[key] = std::make_shared<Mesh>(
            parts({{engine::makeBox({0.5f, low ? 0.3f : 0.5f, 1.3f}, coat), {}},
                   {engine::makeBox({0.3f, 0.3f, 0.4f}, coat), {0, low ? 0.05f : 0.35f, 0.75f}}}));
        legs[key] =
            std::make_shared<Mesh>(parts({{engine::makeBox({0.12f, low ? 0.2f : 0.45f, 0.12f}, coat), {}}}));
    }
    engine::GameObject* body = engine::GameObject::create("Body", &animal.transform());
    // Equal to the leg length of the kind, so the feet touch the animal's y 0 at each size: with
    // size 2 a wolf's body is raised 0.9 and its legs, scaled along with it, are 0.9 long. Change
    // it together with the leg boxes above.
    const float lift = kind == "CROCODILE" ? 0.2f : 0.45f;
    body->transform().setLocalPosition({0, lift * size, 0});
    body->transform().setLocalScale({size, size, size});
    engine::MeshRenderer::attach(body, bodies[key]);
    // The head is at +z, so Leg0 and Leg1 are the front pair and Leg2 and Leg3 the hind pair, with
    // the negative x side first in each.
    const Vector3 at[4] = {{-0.18f, 0, 0.45f}, {0.18f, 0, 0.45f}, {-0.18f, 0, -0.45f}, {0.18f, 0, -0.45f}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* leg = engine::GameObject::create("Leg" + std::to_string(i), &body->transform());
        leg->transform().setLocalPosition({at[i].x, 0, at[i].z});
        leg->transform().setLocalScale({1, -1, 1});  // hangs down from the hip
        engine::MeshRenderer::attach(leg, legs[key]);
    }
    // The gait sits on the body but takes its motion and animal from the parent object. They are
    // looked up just once here, so those components must be added before this call.
    auto* gait = body->addComponent<AnimalGait>();
    gait->motion = animal.getComponent<engine::AnimalMotion>();
    gait->animal = animal.getComponent<engine::Animal>();
    gait->animator = animal.addComponent<Animator>();
}

namespace {

// Walks the whole tree, the root included, and goes on below an object that matched, so nested
// objects of the same name are dressed as well.
void dressAll(engine::GameObject& root, const std::string& name, const std::string& model) {
    if (root.name() == name) dress(root, model);
    for (int i = 0; i < root.transform().childCount(); ++i)
        dressAll(*root.transform().getChild(i)->gameObject(), name, model);
}

}  // namespace

// Either root may be null, in which case its half is skipped.
void dressGamePlayScene(engine::GameObject* missions, engine::GameObject* structures) {
    if (structures) {
        for (const char* name : {"Campfire", "StorageBox", "TanningRack", "Boat", "Shelter"})
            dressAll(*structures, name, name);
        structures->visit(true, [](engine::GameObject& g) {
            const engine::Transform* parent = g.transform().parent();
            // Only a "Fire" directly below a "Campfire" is lit; an object of that name elsewhere
            // is left alone.
            if (g.name() == "Fire" && parent && parent->gameObject()->name() == "Campfire")
                CampfireFlames::light(g);
            return true;
        });
    }
    if (missions) {
        dressAll(*missions, "EndPoint", "EndPoint");
        dressAll(*missions, "IntroBoat", "IntroBoat");
        dressAll(*missions, "Rock", "Rock");
        // Here the scene's name and the model's name differ, which is why dressAll() takes both.
        dressAll(*missions, std::string(TowedPartner::kTowName), "Partner");
    }
}

}  // namespace models
