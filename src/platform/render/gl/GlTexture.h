#pragma once
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <utility>

namespace engine {

struct Sprite;

// A new RGBA8 texture of `width` x `height` from `pixels` (rows from the top, may be null),
// linear filtering, clamped at the edges, with mipmaps when asked.
GLuint createRgbaTexture(int width, int height, const void* pixels, bool mipmaps);

// The GL textures of sprites, made on first use and remade when a sprite at the same address is a
// new one.
class SpriteTextures {
public:
    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture of `sprite`; 0 for a missing sprite or one without pixels.
    GLuint get(const std::shared_ptr<const Sprite>& sprite, bool mipmaps);

private:
    std::map<const Sprite*, std::pair<std::weak_ptr<const Sprite>, GLuint>> textures_;
};

}  // namespace engine
