#pragma once
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

// The clothes of the two characters, painted in code: "Eric Shirt", "Eric Outfit", "Sophia Shirt"
// and "Sophia Outfit" (the outfits are the warm clothes made of hide and leather). The left half
// of each picture is the front of the body, the right half its back and the sleeves; the top row
// is the collar. Registered as the sprites "Textures/" + name and the materials "Materials/" + name.
namespace character_textures {

inline constexpr int kSize = 64;

// The picture `name` paints, nullptr for a name that is not one of the four.
std::shared_ptr<engine::Sprite> paint(const std::string& name);

// Registers the four pictures and their materials with Resources (once per process).
void registerAll();

}  // namespace character_textures
