/*
 * Looks up effect properties by name with find, so asking for an unset name never adds an entry.
 */
#include "platform/render/ImageEffect.h"

namespace engine {

float EffectMaterial::getFloat(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

bool EffectMaterial::hasTexture(const std::string& name) const {
    auto it = textures.find(name);
    // A name set to a null texture counts as absent.
    return it != textures.end() && it->second;
}

}  // namespace engine
