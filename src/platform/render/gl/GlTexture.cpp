/*
 * Uploads pictures to GL and keeps one texture per sprite, looked up by the sprite's address and
 * checked against a weak reference. The cache does not keep sprites alive.
 */
#include "platform/render/gl/GlTexture.h"

#include "platform/ui/Sprite.h"

namespace engine {

// Null pixels only reserve the storage, as render targets need. The new texture stays bound to the
// active unit.
GLuint createRgbaTexture(int width, int height, const void* pixels, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL's default minifying filter expects mipmaps; without this line a texture that has none
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

// Needs the GL context to be current still.
SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : textures_) glDeleteTextures(1, &entry.second);
}

// `mipmaps` counts only when the texture is made; a later call for the same sprite returns the one
// it has.
GLuint SpriteTextures::get(const std::shared_ptr<const Sprite>& sprite, bool mipmaps) {
    if (!sprite || !sprite->hasPixels()) return 0;
    auto it = textures_.find(sprite.get());
    if (it != textures_.end()) {
        // A freed sprite's address can be reused by another. The old weak reference then no longer
        // locks to the sprite asked for, and its texture is replaced.
        if (it->second.first.lock() == sprite) return it->second.second;
        glDeleteTextures(1, &it->second.second);
        textures_.erase(it);
    }
    GLuint id = createRgbaTexture(sprite->width, sprite->height, sprite->pixels.data(), mipmaps);
    textures_[sprite.get()] = {sprite, id};
    return id;
}

}  // namespace engine
