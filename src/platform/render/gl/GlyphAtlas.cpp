/*
 * Rasterises characters on demand with SDL_ttf and packs them into one square texture, row by row
 * in shelves. glyph() writes into a copy in main memory and marks it dirty; flush() then uploads
 * it, so it must run after the last glyph() call and before the text is drawn. Fonts are opened
 * once per pixel size and glyphs are cached per codepoint and size, failures included.
 */
#include "platform/render/gl/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/gl/GlTexture.h"

namespace engine {

GlyphAtlas::GlyphAtlas(const std::string& fontPath) : fontPath_(fontPath) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error(std::string("text cannot be drawn: ") + TTF_GetError());
        fontOk_ = false;
    }
    pixels_.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
    // The top left 3 x 3 texels are opaque, so sampling there gives solid white. A new shelf
    // starts at x 4, clear of them.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            uint8_t* p = &pixels_[(static_cast<size_t>(y) * kSize + x) * 4];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    // Colour is white everywhere and only alpha forms the glyph, so linear filtering at an edge
    // does not mix in dark texels.
    for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
    texture_ = createRgbaTexture(kSize, kSize, pixels_.data(), false);
    dirty_ = false;
    // Opening one size now shows at once whether the font file works; if not, font() returns null
    // for every size.
    if (fontOk_ && !font(22)) fontOk_ = false;
}

GlyphAtlas::~GlyphAtlas() {
    // The map also holds null for sizes that failed to open.
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (texture_) glDeleteTextures(1, &texture_);
}

// Sizes are limited to 4..200, so 300 gives the font of size 200. A failed open is stored as null,
// so it is tried and logged once per size.
TTF_Font* GlyphAtlas::font(int pixelSize) {
    if (!fontOk_) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 200);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!f)
        Log::error("cannot open the font " + fontPath_ + ": " + TTF_GetError());
    else
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[pixelSize] = f;
    return f;
}

int GlyphAtlas::lineSkip(int pixelSize) {
    TTF_Font* f = font(pixelSize);
    // Without a font the pixel size stands in, so layout still gets a usable line height.
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int GlyphAtlas::ascent(int pixelSize) {
    TTF_Font* f = font(pixelSize);
    return f ? TTF_FontAscent(f) : pixelSize;
}

// Null means the font has no such character or could not be opened. A glyph with an advance but no
// width moves the pen and draws nothing.
const Glyph* GlyphAtlas::glyph(uint32_t codepoint, int pixelSize) {
    auto key = std::make_pair(codepoint, pixelSize);
    auto it = glyphs_.find(key);
    // An entry with neither advance nor width is a remembered miss.
    if (it != glyphs_.end()) return it->second.advance || it->second.width ? &it->second : nullptr;
    // The entry is made before any step can fail, so a failure is not tried again on each call.
    Glyph& g = glyphs_[key];
    TTF_Font* f = font(pixelSize);
    if (!f || !TTF_GlyphIsProvided32(f, codepoint)) return nullptr;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(f, codepoint, &minx, &maxx, &miny, &maxy, &advance);
    g.advance = advance;
    // These two codepoints need only their advance and take no room in the atlas.
    if (codepoint == ' ' || codepoint == 0x3000) return &g;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255});
    if (!raw) return &g;
    // This format fixes the byte order as R, G, B, A, so the alpha is byte 3 of each pixel in the
    // copy below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return &g;
    // A glyph that does not fit in the row opens a new shelf under the tallest one of this row.
    // With the shelf at y 4 and a height of 26, the next starts at 32; the gap of 2 keeps
    // filtering from picking up neighbours.
    if (penX_ + s->w + 2 > kSize) {
        penX_ = 4;
        penY_ += shelfHeight_ + 2;
        shelfHeight_ = 0;
    }
    if (penY_ == 0) penY_ = 4;
    // On a full atlas the glyph keeps its advance and gets no picture, so the rest of the line
    // stays in place. The warning is given once.
    if (penY_ + s->h + 2 > kSize) {
        if (!fullReported_) Log::warning("the glyph atlas is full; some text is not drawn");
        fullReported_ = true;
        SDL_FreeSurface(s);
        return &g;
    }
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by the pitch, since SDL may pad them beyond the width.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            pixels_[(static_cast<size_t>(penY_ + y) * kSize + penX_ + x) * 4 + 3] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(s);
    // The rendered surface spans the font's full line height, so its top is the line's top.
    g.width = s->w;
    g.height = s->h;
    g.bearingX = 0;
    g.top = 0;
    g.u0 = static_cast<float>(penX_) / kSize;
    g.v0 = static_cast<float>(penY_) / kSize;
    g.u1 = static_cast<float>(penX_ + s->w) / kSize;
    g.v1 = static_cast<float>(penY_ + s->h) / kSize;
    penX_ += s->w + 2;
    shelfHeight_ = std::max(shelfHeight_, s->h);
    SDL_FreeSurface(s);
    dirty_ = true;
    return &g;
}

// Uploads the whole atlas at once, however many glyphs were added, and costs nothing when none
// were.
void GlyphAtlas::flush() {
    if (!dirty_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    dirty_ = false;
}

}  // namespace engine
