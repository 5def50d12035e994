#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace engine {

// How a mesh's surface looks: `color` multiplies the vertex colours (and the texture, when
// `texture` names a picture: a Sprite resource path such as "Textures/Bark"). Materials are
// shared like meshes (std::shared_ptr<const Material>, or Resources::load<Material>(path)):
// objects drawn with the same mesh and the same material pointer form one instanced batch.
struct Material {
    enum Flags : uint32_t {
        None = 0,
        Unlit = 1 << 0,        // colour as is, no sun or ambient light
        Transparent = 1 << 1,  // alpha-blended after the opaque objects, no depth writes
        DoubleSided = 1 << 2,  // both faces drawn (leaves, sails)
        NoShadow = 1 << 3,     // casts no shadow
        Sway = 1 << 4,         // vertices above the base sway gently in the wind (leaves, grass)
    };

    std::string name;
    Color color = Color::white();
    std::string texture;  // "" for none
    uint32_t flags = None;

    bool has(Flags f) const { return (flags & f) != 0; }
};

}  // namespace engine
