#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One rasterised glyph in the atlas: its texels and how it sits on the baseline.
struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates
    int width = 0, height = 0;             // texels
    int bearingX = 0;                      // from the pen to the bitmap's left edge
    int top = 0;                           // from the line's top to the bitmap's top edge
    int advance = 0;
};

// Every glyph the interface draws, rasterised once with SDL2_ttf from one CJK-capable font into
// one RGBA texture (white, with the coverage in alpha), so that text and plain rectangles share
// one texture and batch together. A white block at the atlas origin serves untextured quads.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    // Opens the font file; logs and draws no text when it cannot.
    explicit GlyphAtlas(const std::string& fontPath);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool hasFont() const { return !fontPath_.empty() && fontOk_; }
    GLuint texture() const { return texture_; }
    // Atlas coordinates of the middle of the white block.
    float whiteU() const { return 1.5f / kSize; }
    float whiteV() const { return 1.5f / kSize; }

    // The glyph of `codepoint` at `pixelSize`, rasterised on first use; nullptr when the font has
    // no such glyph or the atlas is full.
    const Glyph* glyph(uint32_t codepoint, int pixelSize);
    // Line height and ascent at `pixelSize`.
    int lineSkip(int pixelSize);
    int ascent(int pixelSize);

    // Uploads the glyphs added since the last call.
    void flush();

private:
    TTF_Font* font(int pixelSize);

    std::string fontPath_;
    bool fontOk_ = true;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<uint32_t, int>, Glyph> glyphs_;
    std::vector<uint8_t> pixels_;
    GLuint texture_ = 0;
    int penX_ = 4, penY_ = 0, shelfHeight_ = 0;
    bool dirty_ = true;
    bool fullReported_ = false;
};

}  // namespace engine
