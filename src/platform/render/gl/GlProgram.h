#pragma once
#include <epoxy/gl.h>

#include <string>

namespace engine {

// A vertex shader that covers the screen with one triangle (draw 3 vertices, no buffers); it hands
// the fragment shader vUv, 0..1 across the screen.
extern const char* const kFullScreenTriangleVertex;
// The same triangle at the far plane: drawn last with the depth test, it fills only where nothing
// nearer was drawn.
extern const char* const kFarPlaneTriangleVertex;

// A linked GLSL 3.30 program; uniforms are looked up by name on each use (the GL caches them).
class GlProgram {
public:
    GlProgram() = default;
    // Compiles and links; on failure id() is 0 and `error` holds the driver's log.
    GlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(GlProgram&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    GlProgram& operator=(GlProgram&& o) noexcept;

    GLuint id() const { return id_; }
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine
