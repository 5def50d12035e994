/*
 * Gives the game scene its look: sky, sea, a generated ground, simple models for objects that have
 * none, and a blood effect when the player is hurt. dressGamePlayWorld sets the render settings
 * and the damage callback at once, then leaves the rest to components on a "WorldLook" object.
 * StandInLook does its work in start, where it adds the ground if no terrain is drawn yet and
 * walks the scene, choosing a mesh by component and tag. The mesh functions build each model on
 * first use and share it afterwards, so the meshes are const.
 */
#include "content/world/WorldLook.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "content/island/IslandLayout.h"
#include "content/world/DesktopControls.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/Vitals.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TerrainRenderer.h"
#include "world/BloodScreenEffect.h"

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;

namespace {

constexpr Color kBark{0.545f, 0.353f, 0.169f, 1}, kLeaf{0.247f, 0.49f, 0.227f, 1},
    kLeafLight{0.361f, 0.608f, 0.271f, 1}, kRock{0.541f, 0.522f, 0.502f, 1},
    kRockDark{0.431f, 0.416f, 0.4f, 1}, kFur{0.55f, 0.42f, 0.3f, 1};

// A copy of `m` turned by `q`, scaled by `s` and moved by `at`.
Mesh placed(const Mesh& m, engine::Quaternion q, Vector3 s, Vector3 at) {
    Mesh out = m;
    for (Vector3& p : out.positions) p = q * p.scaled(s) + at;
    // Normals are divided by the scale, not multiplied, to stay at right angles to the stretched
    // surface. With s = (2, 1, 1) a normal of (0.71, 0.71, 0) becomes about (0.45, 0.89, 0). No
    // component of s may be zero.
    for (Vector3& n : out.normals) n = (q * Vector3{n.x / s.x, n.y / s.y, n.z / s.z}).normalized();
    out.recalculateBounds();
    return out;
}

std::shared_ptr<const Mesh> treeMesh() {
    static auto mesh = [] {
        Mesh m = engine::makeCylinder(0.28f, 3.2f, 6, kBark, 0.2f);
        // The cones are set 1.6 apart, less than the height of each, so they overlap and leave no
        // gap in the crown.
        m.append(engine::makeCone(2.1f, 3.2f, 7, kLeaf), {0, 2.6f, 0});
        m.append(engine::makeCone(1.7f, 2.8f, 7, kLeafLight), {0, 4.2f, 0});
        m.append(engine::makeCone(1.2f, 2.4f, 7, kLeaf), {0, 5.8f, 0});
        m.name = "Tree";
        return std::make_shared<const Mesh>(m);
    }();
    return mesh;
}

std::shared_ptr<const Mesh> palmMesh() {
    static auto mesh = [] {
        Mesh m;
        // The foot of the next trunk segment. Each segment leans 4 degrees more than the one
        // before and starts where that one ended, which bends the trunk; after the loop this is
        // the top, about 6.4 up, where leaves and nuts are placed.
        Vector3 at{};
        for (int i = 0; i < 5; ++i) {
            Mesh seg = engine::makeCylinder(0.22f - i * 0.02f, 1.3f, 6,
                                            i % 2 ? kBark : Color{0.62f, 0.43f, 0.24f, 1});
            m.append(placed(seg, engine::Quaternion::euler(0, 0, -4.0f * i), Vector3::one(), at));
            at += engine::Quaternion::euler(0, 0, -4.0f * i) * Vector3{0, 1.3f, 0};
        }
        for (int k = 0; k < 7; ++k) {
            Mesh leaf = engine::makeBox({0.5f, 0.05f, 2.6f}, k % 2 ? kLeaf : kLeafLight);
            // Moves the leaf's root to z = 0 so that it turns about the trunk's top, and narrows
            // it from full width at the root to about 0.19 of it at the tip. All three values are
            // computed from the old p before it is assigned.
            for (Vector3& p : leaf.positions)
                p = {p.x * (1 - (p.z + 1.3f) / 3.2f), p.y - 0.12f * p.z * p.z, p.z + 1.3f};
            m.append(placed(leaf, engine::Quaternion::euler(20, k * 360.0f / 7, 0), Vector3::one(), at));
        }
        m.append(engine::makeIcosphere(0.18f, 0, Color{0.42f, 0.3f, 0.16f, 1}), at + Vector3{0.2f, -0.2f, 0});
        m.append(engine::makeIcosphere(0.18f, 0, Color{0.42f, 0.3f, 0.16f, 1}),
                 at + Vector3{-0.15f, -0.25f, 0.15f});
        m.name = "Palm";
        return std::make_shared<const Mesh>(m);
    }();
    return mesh;
}

std::shared_ptr<const Mesh> rockMesh() {
    static auto mesh = [] {
        Mesh m = engine::makeIcosphere(1, 1, kRock);
        for (size_t i = 0; i < m.positions.size(); ++i) {
            Vector3& p = m.positions[i];
            // The bump, between 0.85 and 1.15, depends on the position alone, so vertices that
            // share a point move together and the surface does not tear.
            float bump = 0.85f + 0.3f * std::fabs(std::sin(p.x * 5.1f + p.z * 3.7f + p.y * 2.3f));
            // Cutting y at -0.2 gives the rock a flat base: -0.2 * 0.75 + 0.15 = 0, and the bump
            // leaves 0 unchanged.
            p = Vector3{p.x * 1.2f, std::max(p.y, -0.2f) * 0.75f + 0.15f, p.z * 1.05f} * bump;
            if (i % 6 < 3) m.colors[i] = kRockDark;
        }
        // Flat shading comes after the vertices are moved, so that the facets match the final
        // shape.
        m = engine::makeFlatShaded(m);
        m.name = "Rock";
        return std::make_shared<const Mesh>(m);
    }();
    return mesh;
}

std::shared_ptr<const Mesh> animalMesh() {
    static auto mesh = [] {
        Mesh m = engine::makeBox({0.6f, 0.6f, 1.2f}, kFur);
        // Only the body exists yet, so this lift leaves the head and legs appended below at their
        // own heights.
        for (Vector3& p : m.positions) p.y += 0.4f;
        m.append(engine::makeBox({0.4f, 0.4f, 0.45f}, kFur), {0, 0.85f, 0.7f});
        for (float x : {-0.22f, 0.22f})
            for (float z : {-0.45f, 0.45f}) m.append(engine::makeBox({0.14f, 0.45f, 0.14f}, kFur), {x, 0, z});
        m.recalculateBounds();
        m.name = "Animal";
        return std::make_shared<const Mesh>(m);
    }();
    return mesh;
}

// Keeps one mesh per tag and shares it among the items. Tags are compared exactly, and one that is
// not listed gets a box in the rock colour.
std::shared_ptr<const Mesh> groundItemMesh(const std::string& tag) {
    static std::map<std::string, std::shared_ptr<const Mesh>> meshes;
    auto it = meshes.find(tag);
    if (it != meshes.end()) return it->second;
    Color c = tag == "Apple"                     ? Color{0.78f, 0.216f, 0.184f, 1}
              : tag == "Coconut"                 ? Color{0.42f, 0.3f, 0.16f, 1}
              : tag == "Fiber"                   ? Color{0.55f, 0.7f, 0.3f, 1}
              : tag == "metal" || tag == "Screw" ? Color{0.655f, 0.678f, 0.702f, 1}
              : tag == "Wood"                    ? kBark
                                                 : kRock;
    Mesh m = tag == "Apple" || tag == "Coconut" ? engine::makeIcosphere(0.2f, 1, c)
                                                : engine::makeBox({0.5f, 0.2f, 0.35f}, c);
    // Raises the ball by its radius, so that it rests on the item's origin and is not half sunk.
    if (tag == "Apple" || tag == "Coconut")
        for (Vector3& p : m.positions) p.y += 0.2f;
    m.recalculateBounds();
    return meshes[tag] = std::make_shared<const Mesh>(m);
}

// The ground: sand rings and grass around the island's areas, gentle hills between them where
// nothing stands, and the sea floor falling away beyond.
std::shared_ptr<const engine::HeightField> islandGround() {
    IslandLayout layout = loadIslandLayout();
    auto f = std::make_shared<engine::HeightField>();
    f->cellSize = 2;
    f->origin = {-70, 0, -80};
    f->columns = 141;
    f->rows = 126;
    f->heights.resize(static_cast<size_t>(f->columns) * f->rows);
    for (int r = 0; r < f->rows; ++r)
        for (int c = 0; c < f->columns; ++c) {
            float x = f->origin.x + c * f->cellSize, z = f->origin.z + r * f->cellSize;
            float nearest = 1e9f;
            // Distance from this point to the edge of the closest area, negative inside it. An
            // area reaches to its farthest group's edge, but at least 8: a group of radius 5 at
            // (6, 8) gives 10 + 5 = 15. With no areas the start value stays and everything becomes
            // sea floor.
            for (const IslandArea& a : layout.areas) {
                float radius = 8;
                for (const IslandGroup& g : a.groups)
                    radius = std::max(radius, g.radius + std::hypot(g.x, g.z));
                nearest = std::min(nearest, std::hypot(x - a.x, z - a.z) - radius);
            }
            // Shifts the outer limit of the hills by up to 4 units either way, so the coast is not
            // a plain circle.
            float wobble = std::sin(x * 0.13f) * std::cos(z * 0.11f) * 4;
            float h;
            if (nearest < 6) {
                // Between 0.1 and 0.3, which keeps the ground of the areas just above the sea
                // level of 0.
                h = 0.2f + 0.1f * std::sin(x * 0.7f + z * 0.5f);
            } else if (nearest < 24 + wobble) {
                // The square makes the hills begin gently. At nearest = 15, t is 0.5 and the
                // height lies between 1.2 and 2.7.
                float t = (nearest - 6) / 18;
                h = 0.2f + t * t * (7 + 3 * std::sin(x * 0.21f + z * 0.17f));
            } else {
                // Falls from 0.6 to -8.4 over 14 units and stays level from there on.
                float t = std::min(1.0f, (nearest - 24 - wobble) / 14);
                h = 0.6f - t * 9;
            }
            f->heights[static_cast<size_t>(r) * f->columns + c] = h;
        }
    return f;
}

// Models for the objects that have none, once the scene's objects are all in place.
class StandInLook : public engine::Component {
public:
    static constexpr engine::TypeName<StandInLook> kTypeName{"StandInLook"};

    void start() override {
        // A scene that already draws a terrain keeps it.
        if (GameObject::findObjectOfType<engine::TerrainRenderer>(true) == nullptr) {
            GameObject* ground = GameObject::create("Ground");
            auto* terrain = ground->addComponent<engine::TerrainRenderer>();
            terrain->field = islandGround();
        }
        GameObject::forEachRoot([](GameObject& root) {
            root.visit(true, [](GameObject& g) {
                if (g.getComponent<engine::MeshRenderer>()) return true;
                std::shared_ptr<const Mesh> mesh;
                bool pickUp = false;
                for (const auto& c : g.components())
                    if (c->typeName() == "PickUpItem") pickUp = true;
                // The pick-up test must come before the tags: "Wood" and "Coconut" also mark trees
                // and palms, and an item lying on the ground would otherwise get a whole tree.
                if (pickUp)
                    mesh = groundItemMesh(g.tag());
                else if (g.compareTag("Wood"))
                    mesh = treeMesh();
                else if (g.compareTag("Coconut"))
                    mesh = palmMesh();
                else if (g.compareTag("Stone"))
                    mesh = rockMesh();
                else if (g.compareTag("Animal"))
                    mesh = animalMesh();
                if (mesh) {
                    auto* r = engine::MeshRenderer::attach(&g, mesh);
                    if (pickUp) r->maxDrawDistance = 60;
                }
                return true;
            });
            return true;
        });
    }
};

}  // namespace

void dressGamePlayWorld(GameObject* camera, GameObject* player) {
    engine::RenderSettings& look = engine::RenderSettings::current();
    // Starts from the defaults, so that nothing set earlier carries over; the lines below must
    // follow it.
    look = engine::RenderSettings{};
    look.drawSky = true;
    look.drawSea = true;
    look.seaLevel = 0;
    if (camera) camera->addComponent<BloodScreenEffect>();
    if (player)
        if (auto* vitals = player->getComponent<engine::Vitals>())
            vitals->onDamaged.add([](engine::Vitals&, float amount) {
                // Each hit adds to the blood still showing: 10 damage on a clear screen gives 0.25
                // + 0.25 = 0.5, and 30 or more fills it. A negative amount counts as 0.
                BloodScreenEffect::ChangeBloodAmount(std::min(
                    1.0f, std::max<float>(BloodScreenEffect::ms_BloodAmount, 0.0f) + 0.25f + amount / 40));
                // Comes after the jump, so that the blood fades out from the new amount.
                BloodScreenEffect::FadeToTargetBloodAmount(0);
            });
    GameObject* dresser = GameObject::create("WorldLook");
    dresser->addComponent<StandInLook>();
    dresser->addComponent<DesktopControls>();
}
