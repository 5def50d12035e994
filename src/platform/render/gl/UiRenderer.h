#pragma once
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/GlyphAtlas.h"
#include "platform/ui/Canvas.h"

namespace engine {

class Graphic;
class Image;
class Selectable;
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
    // A text's lines as laid out for a box, kept until what they were laid out from changes.
    struct TextLayout {
        struct Line {
            size_t first = 0, count = 0;  // a run of `codepoints`
            float width = 0;
        };
        std::string source;
        int requested = 0;  // the font size in pixels asked for
        float boxW = 0, boxH = 0, lineSpacing = 1;
        bool bestFit = false;
        std::vector<uint32_t> codepoints;
        std::vector<Line> lines;
        int pixelSize = 0;  // the size drawn at, after best fit
        float height = 0, widest = 0;
        uint64_t lastFrame = 0;
    };
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void quad(GLuint texture, const Vector2 (&corners)[4], float u0, float v0, float u1, float v1,
              Color color);
    void triangle(GLuint texture, Vector2 a, Vector2 b, Vector2 c, Vector2 ta, Vector2 tb, Vector2 tc,
                  Color color);
    // The triangles of one texture drawn in one call, and the box on the screen around them.
    struct Batch {
        GLuint texture = 0;
        std::vector<Vertex> vertices;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // Draws this frame's batches in their order, all from one upload.
    void drawBatches();
    // The rounded skin a plain rectangle is drawn with, nullptr for one drawn square.
    std::shared_ptr<Sprite> skinFor(const Image& image, const Vector3 (&corners)[4]);
    void drawImage(const Image& image, const Vector3 (&corners)[4], Color color);
    void drawText(const Text& text, const Vector3 (&corners)[4], float pixelsPerUnit, Color color);
    const TextLayout& layoutText(const Text& text, float boxW, float boxH, float pixelsPerUnit);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::vector<Batch> batches_;  // the first batchesUsed_ are this frame's; the rest keep their room
    size_t batchesUsed_ = 0;
    std::vector<Vertex> vertices_;  // every batch's, in drawing order
    int drawCalls_ = 0;
    int quads_ = 0;
    int width_ = 0, height_ = 0;
    SpriteTextures sprites_;
    std::shared_ptr<Sprite> panelSkin_, buttonSkin_;
    bool drawTexts_ = true;
    std::vector<DrawnText> texts_;
    // Kept from frame to frame for their room.
    std::vector<Canvas::DrawItem> items_;
    std::vector<std::pair<const Graphic*, const Selectable*>> owners_;
    std::unordered_map<const Text*, TextLayout> layouts_;
    uint64_t frame_ = 0;
};

}  // namespace engine
