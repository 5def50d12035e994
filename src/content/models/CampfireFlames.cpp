/*
 * Builds a campfire's moving parts once and then drives them from the clock alone. light() creates
 * the child objects and fills the component's arrays with their transforms and renderers; update()
 * goes through the same arrays by the same indices and writes scale, turn, place and tint. It uses
 * those pointers unchecked, so the component has to come from light(). Meshes and materials are
 * shared by all fires, which is why each frame's changes go to transforms and renderer tints,
 * never to a mesh or material.
 */
#include "content/models/CampfireFlames.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/models/IslandModels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using engine::Color;
using engine::Mesh;
using engine::Vector3;

namespace {

const Color kCore = models::hex(0xF28C28), kTip = models::hex(0xFFD166);

std::shared_ptr<const engine::Material> material(const char* name, uint32_t flags) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->flags = flags;
    return m;
}

// A tongue of flame: a cone from `foot` at its foot to `tip` at its point.
Mesh flameMesh(Color foot, Color tip, float height) {
    Mesh m = engine::makeCone(0.22f, height, 6, foot);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        // The blend is complete at four fifths of the height, so the whole point has the tip
        // colour: with height 0.75 it ends at y 0.6, and a vertex at y 0.3 is half way.
        const float up = std::fmin(1.0f, m.positions[i].y / (height * 0.8f));
        m.colors[i] = {foot.r + (tip.r - foot.r) * up, foot.g + (tip.g - foot.g) * up,
                       foot.b + (tip.b - foot.b) * up, 1};
    }
    m.name = "Flame";
    return m;
}

// The firelight on the ground: a disc, warm and faint in the middle, gone at its rim.
Mesh glowMesh() {
    Mesh m;
    constexpr int kRim = 16;
    const Color middle{1, 0.78f, 0.4f, 0.5f}, rim{1, 0.6f, 0.25f, 0};
    m.positions.push_back({0, 0, 0});
    m.colors.push_back(middle);
    for (int i = 0; i < kRim; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / kRim;
        m.positions.push_back({std::cos(a) * 1.6f, 0, std::sin(a) * 1.6f});
        m.colors.push_back(rim);
    }
    // Vertex 0 is the middle and 1 to 16 are the rim. The modulo closes the disc: for i = 15 the
    // triangle is 0, 1, 16. Naming the next rim point before the current one makes the right-hand
    // normal point up, in line with the normals set below.
    for (uint32_t i = 0; i < kRim; ++i) {
        m.indices.push_back(0);
        m.indices.push_back(1 + (i + 1) % kRim);
        m.indices.push_back(1 + i);
    }
    m.normals.assign(m.positions.size(), Vector3::up());
    m.name = "FireGlow";
    m.recalculateBounds();
    return m;
}

struct Tongue {
    Vector3 at;
    float size;
    float lean;  // degrees off upright
    bool inner;  // a hotter, yellow tongue in front of the orange ones
};

// light() and update() both index this table by flame number, so its order must match flames_. An
// entry left out would be zero-filled and give a flame of size 0.
constexpr Tongue kTongues[CampfireFlames::kFlames] = {
    {{0, -0.25f, 0}, 1.1f, 0, false},
    {{0.14f, -0.25f, -0.1f}, 0.9f, 12, false},
    {{-0.16f, -0.25f, 0.08f}, 0.9f, 10, true},
    {{0.1f, -0.25f, 0.16f}, 0.8f, 16, true},
};

float wave(float t, float speed, float phase) {
    return std::sin(t * speed + phase);
}

}  // namespace

// The statics are built at the first call and kept for later fires. Each call adds a new component
// and a new set of children, so a fire is to be lit once.
CampfireFlames* CampfireFlames::light(engine::GameObject& fire) {
    static const auto flameLook = material("Flame", engine::Material::Unlit | engine::Material::NoShadow);
    static const auto glowLook = material(
        "FireGlow", engine::Material::Unlit | engine::Material::Transparent | engine::Material::NoShadow);
    static const auto emberMesh = std::make_shared<const Mesh>(engine::makeBox({0.04f, 0.04f, 0.04f}, kTip));
    static const auto glow = std::make_shared<const Mesh>(glowMesh());
    static const auto outer = std::make_shared<const Mesh>(flameMesh(kCore, kTip, 0.75f));
    static const auto inner = std::make_shared<const Mesh>(flameMesh(kTip, {1, 0.96f, 0.8f, 1}, 0.6f));

    auto* flames = fire.addComponent<CampfireFlames>();
    for (int i = 0; i < kFlames; ++i) {
        engine::GameObject* tongue =
            engine::GameObject::create("Flame" + std::to_string(i), &fire.transform());
        tongue->transform().setLocalPosition(kTongues[i].at);
        flames->flames_[static_cast<size_t>(i)] = &tongue->transform();
        auto* look = engine::MeshRenderer::attach(tongue, kTongues[i].inner ? inner : outer, flameLook);
        look->castShadows = false;
        flames->flameLooks_[static_cast<size_t>(i)] = look;
    }
    for (int i = 0; i < kEmbers; ++i) {
        engine::GameObject* ember =
            engine::GameObject::create("Ember" + std::to_string(i), &fire.transform());
        flames->embers_[static_cast<size_t>(i)] = &ember->transform();
        auto* look = engine::MeshRenderer::attach(ember, emberMesh, flameLook);
        look->castShadows = false;
        flames->emberLooks_[static_cast<size_t>(i)] = look;
    }
    engine::GameObject* light = engine::GameObject::create("Glow", &fire.transform());
    light->transform().setLocalPosition({0, -0.26f, 0});
    flames->glow_ = engine::MeshRenderer::attach(light, glow, glowLook);
    flames->glow_->castShadows = false;
    // Poses everything at once, so flameHeight() and emberRise() have values before the first
    // frame. It must follow the last assignment, since update() also writes to glow_.
    flames->update();
    return flames;
}

void CampfireFlames::update() {
    const float t = static_cast<float>(engine::Time::time());
    for (int i = 0; i < kFlames; ++i) {
        const auto k = static_cast<size_t>(i);
        const float phase = static_cast<float>(i) * 1.7f;
        // Two waves of unrelated speeds keep the flicker from visibly repeating, and the phase
        // keeps the tongues out of step. h stays within 0.64 and 1.36.
        const float h = 1 + 0.24f * wave(t, 7.3f, phase) + 0.12f * wave(t, 13.1f, phase * 1.7f);
        // A tall flame gets thinner and a low one wider: h = 1.36 gives w = 0.874, h = 0.64 gives
        // 1.126.
        const float w = 1 - 0.35f * (h - 1);
        const float s = kTongues[i].size;
        heights_[k] = h;
        flames_[k]->setLocalScale({w * s, h * s, w * s});
        const float heading = static_cast<float>(i) * 90 + 25 * wave(t, 1.3f, phase);
        flames_[k]->setLocalEulerAngles({kTongues[i].lean + 7 * wave(t, 4.1f, phase), heading, 0});
        const float bright = 0.92f + 0.08f * wave(t, 17.0f, phase);
        flameLooks_[k]->tint = {bright, bright, bright, 1};
    }
    for (int i = 0; i < kEmbers; ++i) {
        const auto k = static_cast<size_t>(i);
        const float phase = static_cast<float>(i) / kEmbers;
        // Each ember loops from 0 to 1 at one of three speeds, started an eighth of a loop apart.
        // At t = 2 ember 1 has 2 * 0.62 + 0.125 = 1.365, so rise is 0.365 and its height -0.15 +
        // 0.584 = 0.434.
        const float rise = std::fmod(t * (0.55f + 0.07f * static_cast<float>(i % 3)) + phase, 1.0f);
        rises_[k] = rise;
        const float a = static_cast<float>(i) * 2.4f;
        const float drift = 0.12f + 0.25f * rise;
        embers_[k]->setLocalPosition({std::cos(a) * drift + 0.06f * wave(t, 2.3f, a), -0.15f + rise * 1.6f,
                                      std::sin(a) * drift + 0.06f * wave(t, 1.9f, a)});
        // The ember material isn't transparent, so an ember fades by shrinking. Its size reaches 0
        // just as rise wraps, which hides the jump back to the logs.
        const float size = 1 - rise;
        embers_[k]->setLocalScale({size, size, size});
        emberLooks_[k]->tint = {1, 0.75f + 0.25f * size, 0.5f + 0.5f * size, 1};
    }
    // Only alpha moves, between 0.6 and 1.
    glow_->tint = {1, 1, 1, 0.8f + 0.14f * wave(t, 9.0f, 0) + 0.06f * wave(t, 15.7f, 1)};
}
