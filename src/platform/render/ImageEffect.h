#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace engine {

// A full-screen shader with its properties by name, as an image effect hands it to the renderer.
// `shader` names one of the renderer's built-in post shaders ("Castaway/BloodScreen").
struct EffectMaterial {
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, std::shared_ptr<const Sprite>> textures;

    void setFloat(const std::string& name, float value) { floats[name] = value; }
    void setTexture(const std::string& name, std::shared_ptr<const Sprite> texture) {
        textures[name] = std::move(texture);
    }
    // The float of that name, `fallback` when unset.
    float getFloat(const std::string& name, float fallback = 0) const;
    bool hasTexture(const std::string& name) const;
};

// The rendered frame as an image effect sees it: it copies the frame to the output through a
// material (one full-screen pass per blit), or passes it through unchanged when it blits nothing.
class RenderImage {
public:
    virtual ~RenderImage() = default;
    // Draws the current frame through `material` into the output.
    virtual void blit(const EffectMaterial& material) = 0;
    // True while the game runs (false only in previews outside play).
    virtual bool playing() const { return true; }
};

// A component on a camera that post-processes what the camera rendered. The renderer calls
// onRenderImage of each enabled effect on the main camera once a frame, in component order,
// after the world and before the interface.
class ImageEffect : public Behaviour {
public:
    virtual void onRenderImage(RenderImage& image) = 0;
};

}  // namespace engine
