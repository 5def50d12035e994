/*
 * Builds GLSL programs from source text and owns the resulting GL program name. The constructor
 * compiles both stages, links them and drops the shader objects; a failure at any step leaves the
 * id at 0 and the log in the error string. Moving hands the name over, so one object deletes it.
 */
#include "platform/render/gl/GlProgram.h"

namespace engine {

// One triangle over the screen at a depth (in normalised device coordinates).
#define CASTAWAY_SCREEN_TRIANGLE(depth)                                          \
    "#version 330 core\n"                                                       \
    "out vec2 vUv;\n"                                                           \
    "void main() {\n"                                                           \
    "    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);\n" \
    "    vUv = p * 0.5 + 0.5;\n"                                                \
    "    gl_Position = vec4(p, " depth ", 1.0);\n"                              \
    "}\n"

const char* const kFullScreenTriangleVertex = CASTAWAY_SCREEN_TRIANGLE("0.0");
// Depth 1.0 equals the usual cleared depth, so drawing it needs a less-or-equal depth test.
const char* const kFarPlaneTriangleVertex = CASTAWAY_SCREEN_TRIANGLE("1.0");

#undef CASTAWAY_SCREEN_TRIANGLE

namespace {

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    // Skipped after a vertex failure, so the error keeps the first log.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // A shader still attached is only marked for deletion; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(id_);
        id_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// Frees the program held so far before taking the other's. Zeroing the source keeps its destructor
// from deleting the name now held here.
GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
    if (this != &o) {
        if (id_) glDeleteProgram(id_);
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

}  // namespace engine
