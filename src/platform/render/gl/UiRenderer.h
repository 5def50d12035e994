#pragma once
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/GlyphAtlas.h"

namespace engine {

class Image;
class Text;
struct Sprite;
struct Rect;

// Draws the interface canvases on top of the frame: every visible Image and Text of
// Canvas::drawList as textured quads, batched while the texture stays the same (text and plain
// rectangles share the glyph atlas), with the button tints of the widget's state and the
// canvas-group alpha.
class UiRenderer {
public:
    // `fontPath`: the CJK-capable font every text is drawn with.
    explicit UiRenderer(const std::string& fontPath, std::string& error);
    ~UiRenderer();

    // Draws into the bound framebuffer of `width` x `height` pixels; returns the draw calls made.
    int draw(int width, int height);
    int quadsLastFrame() const { return quads_; }
    // Off: texts are laid out (and reported) but not drawn, so that a capture shows what lies
    // behind them.
    void setDrawTexts(bool on) { drawTexts_ = on; }
    // The texts laid out in the last draw, in drawing order.
    const std::vector<DrawnText>& drawnTexts() const { return texts_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void quad(GLuint texture, const Vector2 (&corners)[4], float u0, float v0, float u1, float v1,
              Color color);
    void triangle(GLuint texture, Vector2 a, Vector2 b, Vector2 c, Vector2 ta, Vector2 tb, Vector2 tc,
                  Color color);
    void useTexture(GLuint texture);
    void flush();
    // The rounded skin a plain rectangle is drawn with, nullptr for one drawn square.
    std::shared_ptr<Sprite> skinFor(const Image& image, const Vector3 (&corners)[4]);
    void drawImage(const Image& image, const Vector3 (&corners)[4], Color color);
    void drawText(const Text& text, const Vector3 (&corners)[4], float pixelsPerUnit, Color color);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::vector<Vertex> vertices_;
    GLuint batchTexture_ = 0;
    int drawCalls_ = 0;
    int quads_ = 0;
    int width_ = 0, height_ = 0;
    SpriteTextures sprites_;
    std::shared_ptr<Sprite> panelSkin_, buttonSkin_;
    bool drawTexts_ = true;
    std::vector<DrawnText> texts_;
};

}  // namespace engine
