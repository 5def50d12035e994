/*
 * Draws the canvases' graphics over the current framebuffer as textured triangles. draw() fetches
 * the draw list, brings each graphic's corners to screen pixels, applies the widget state tint and
 * hands the graphic to drawImage() or drawText(), which cut it into triangles. These collect on
 * the CPU in batches by texture, and drawBatches() uploads them together at the end, after the new
 * glyphs. Text layouts are cached from frame to frame by the Text's address, while batches, owners
 * and counters start afresh in each draw().
 */
#include "platform/render/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Positions arrive in pixels from the bottom left with y up, the way clip space runs, so no flip
// is needed. On a screen 1280 wide, x = 640 becomes 640 / 1280 * 2 - 1 = 0, the middle.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// An untextured quad samples the atlas's white block, so the product is simply its vertex colour.
// Glyph texels are white with the coverage in alpha, so text takes its colour the same way.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a <= 0.002) discard;
    outColor = c;
}
)";

constexpr float kPi = 3.14159265358979f;

Color times(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Decodes UTF-8 into `out`; a broken sequence yields U+FFFD and moves one byte on.
void decodeUtf8(const std::string& s, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The length follows from the lead byte's top bits: 110 means 2 bytes, 1110 means 3, 11110
        // means 4. A stray continuation byte matches none and gets 0, and a sequence cut off by
        // the end of the string is caught by the next test before anything past the end is read.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The lead byte's payload bits come first, then six from each continuation byte. E4 BD A0
        // gives 4, 3D and 20 (hex), which join to U+4F60.
        uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so a valid character that starts
        // among the following bytes is still decoded.
        i += ok ? len : 1;
    }
}

// True for characters that layoutText() treats as a word of their own, so a line may break on
// either side of them. Hangul syllables (U+AC00 and up) lie outside these ranges and wrap at
// spaces, as Latin words do.
bool breaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// The widget state tint of a graphic that shows a selectable's state (1 when it shows none).
struct Tint {
    float shade = 1;
    float alpha = 1;
};

// Finds the selectable that owns `g` by binary search, so `owners` must be sorted by graphic
// address, as draw() leaves it. The order of the tests sets the priority: disabled beats pressed,
// and pressed beats hovered.
Tint stateTint(const Graphic& g, const std::vector<std::pair<const Graphic*, const Selectable*>>& owners) {
    auto it = std::lower_bound(owners.begin(), owners.end(), &g,
                               [](const auto& entry, const Graphic* key) { return entry.first < key; });
    if (it == owners.end() || it->first != &g) return {};
    const Selectable& s = *it->second;
    if (!s.isInteractable()) return {0.78f, 0.5f};
    EventSystem* events = EventSystem::current();
    if (!events) return {};
    const GameObject* object = s.gameObject();
    if (events->isPressing(object)) return {0.78f, 1};
    // The pointer may be over a child, such as a button's label, so the walk up the parents makes
    // the whole button light up.
    for (const GameObject* o = events->pointerEnter(); o; o = o->parentObject())
        if (o == object) return {1.12f, 1};
    return {};
}

}  // namespace

UiRenderer::UiRenderer(const std::string& fontPath, std::string& error) {
    program_ = GlProgram(kVertex, kFragment, error);
    atlas_ = std::make_unique<GlyphAtlas>(fontPath);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the attribute layout along with the buffer bound at each pointer
    // call, so the buffer has to be bound first. A vertex is eight floats: position at byte 0,
    // texture coordinates at 8, colour at 16. This must match the order in which triangle() fills
    // it.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glBindVertexArray(0);
}

// The deletions are GL calls, so the context must still be current here.
UiRenderer::~UiRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Appends one triangle to a batch, choosing the batch so that texture changes stay few while the
// visible stacking order is kept. Positions are screen pixels.
void UiRenderer::triangle(GLuint texture, Vector2 a, Vector2 b, Vector2 c, Vector2 ta, Vector2 tb, Vector2 tc,
                          Color color) {
    const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    auto overlaps = [&](const Batch& batch) {
        // Strict comparisons: boxes that merely touch along an edge do not count as overlapping,
        // so neighbouring widgets can still share batches.
        return x0 < batch.x1 && batch.x0 < x1 && y0 < batch.y1 && batch.y0 < y1;
    };
    // The triangle joins the latest batch of its texture unless something drawn after that batch
    // lies under it: drawn earlier, it would then go under what it used to cover.
    Batch* into = nullptr;
    // Searched from the newest batch back. Take a panel in texture A, then text in texture B on
    // it. A second A panel beside the text passes B's box and joins the first batch. One that
    // overlaps the text's box stops at B and opens a new batch after it.
    for (size_t k = batchesUsed_; k-- > 0;) {
        Batch& batch = batches_[k];
        if (batch.texture == texture) {
            into = &batch;
            break;
        }
        if (overlaps(batch)) break;
    }
    if (!into) {
        // Batches beyond batchesUsed_ are left from earlier frames and are reused, so their vertex
        // storage need not be allocated again.
        if (batchesUsed_ == batches_.size()) batches_.emplace_back();
        into = &batches_[batchesUsed_++];
        into->texture = texture;
        into->vertices.clear();
        into->x0 = x0, into->x1 = x1, into->y0 = y0, into->y1 = y1;
    }
    // The box has to grow with each triangle, as later overlap tests rely on it covering the whole
    // batch.
    into->x0 = std::min(into->x0, x0), into->x1 = std::max(into->x1, x1);
    into->y0 = std::min(into->y0, y0), into->y1 = std::max(into->y1, y1);
    for (auto [p, t] : {std::pair{a, ta}, std::pair{b, tb}, std::pair{c, tc}})
        into->vertices.push_back({p.x, p.y, t.x, t.y, color.r, color.g, color.b, color.a});
}

// Issues one draw call per batch, in batch order, from a single shared buffer. It relies on the
// program, vertex array, buffer and blend state that draw() has set.
void UiRenderer::drawBatches() {
    vertices_.clear();
    for (size_t k = 0; k < batchesUsed_; ++k)
        vertices_.insert(vertices_.end(), batches_[k].vertices.begin(), batches_[k].vertices.end());
    if (vertices_.empty()) return;
    // Has to come before the draw calls: layout and text drawing may have rasterised glyphs that
    // are so far only in the atlas's CPU copy.
    atlas_->flush();  // the glyphs first drawn this frame
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    GLint first = 0;
    for (size_t k = 0; k < batchesUsed_; ++k) {
        const Batch& batch = batches_[k];
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        if (count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, first, count);
        // Batches lie one after the other in the buffer, so with 6 and 12 vertices the second
        // starts at vertex 6.
        first += count;
        ++drawCalls_;
    }
}

// corners: bottom-left, top-left, top-right, bottom-right; (u0, v0) is the top-left texel.
void UiRenderer::quad(GLuint texture, const Vector2 (&c)[4], float u0, float v0, float u1, float v1,
                      Color color) {
    // Texture rows run from the top while screen y runs up, so the bottom corners take v1.
    triangle(texture, c[0], c[1], c[2], {u0, v1}, {u0, v0}, {u1, v0}, color);
    triangle(texture, c[0], c[2], c[3], {u0, v1}, {u1, v0}, {u1, v1}, color);
    ++quads_;
}

namespace {
// The screen point at fractions (s, t) of a quad given by its corners (s right, t up).
Vector2 at(const Vector3 (&c)[4], float s, float t) {
    // Only three corners are used, so the quad is treated as a parallelogram and c[2] is not read.
    Vector3 p = c[0] + (c[3] - c[0]) * s + (c[1] - c[0]) * t;
    return {p.x, p.y};
}
}  // namespace

void UiRenderer::drawImage(const Image& image, const Vector3 (&corners)[4], Color color) {
    std::shared_ptr<Sprite> sprite = image.sprite;
    Image::Type type = image.type;
    // A graphic with no picture of its own may borrow a rounded skin, which is drawn sliced.
    // Filled images are left out because they need their own fill type below.
    if ((!sprite || !sprite->hasPixels()) && type != Image::Type::Filled) {
        if (std::shared_ptr<Sprite> skin = skinFor(image, corners)) {
            sprite = std::move(skin);
            type = Image::Type::Sliced;
        }
    }
    bool textured = sprite && sprite->hasPixels();
    GLuint texture = textured ? sprites_.get(sprite, true) : atlas_->texture();
    float wu = atlas_->whiteU(), wv = atlas_->whiteV();
    // Without a texture both ends of the range are the same white texel, so whatever lerpUv()
    // computes stays on it.
    float u0 = textured ? 0 : wu, v0 = textured ? 0 : wv, u1 = textured ? 1 : wu, v1 = textured ? 1 : wv;
    Vector3 c[4] = {corners[0], corners[1], corners[2], corners[3]};
    Rect r = image.rectTransform().rect();
    if (image.preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && r.width > 0 &&
        r.height > 0) {
        // The quad shrinks along one axis and is centred. A sprite of 100 x 50 in a square
        // rectangle has want = 2 and have = 1, so sy = 0.5 and oy = 0.25: half the height, with a
        // quarter left free above and below.
        float want = static_cast<float>(sprite->width) / sprite->height, have = r.width / r.height;
        float sx = want < have ? want / have : 1, sy = want < have ? 1 : have / want;
        float ox = (1 - sx) / 2, oy = (1 - sy) / 2;
        Vector3 base = corners[0], right = corners[3] - corners[0], up = corners[1] - corners[0];
        c[0] = base + right * ox + up * oy;
        c[1] = c[0] + up * sy;
        c[3] = c[0] + right * sx;
        c[2] = c[3] + up * sy;
    }
    auto lerpUv = [&](float s, float t) { return Vector2{u0 + (u1 - u0) * s, v1 + (v0 - v1) * t}; };
    // Draws a sub-rectangle of the quad. The first four values are its extent in the quad and the
    // last four its extent in the texture, both as fractions with t going up.
    auto part = [&](float s0, float t0, float s1, float t1, float su0, float st0, float su1, float st1) {
        Vector2 q[4] = {at(c, s0, t0), at(c, s0, t1), at(c, s1, t1), at(c, s1, t0)};
        Vector2 a = lerpUv(su0, st1), b = lerpUv(su1, st0);
        quad(texture, q, a.x, a.y, b.x, b.y, color);
    };

    if (type == Image::Type::Filled) {
        float f = image.fillAmount();
        if (f <= 0) return;
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            bool fromRight = image.fillOrigin == 1;
            // The texture is cut at the same fractions as the quad, so the picture is uncovered
            // rather than squeezed. A fill of 0.25 from the right draws 0.75 to 1 of both.
            float s0 = fromRight ? 1 - f : 0, s1 = fromRight ? 1 : f;
            part(s0, 0, s1, 1, s0, 0, s1, 1);
            return;
        }
        if (image.fillMethod == Image::FillMethod::Vertical) {
            bool fromTop = image.fillOrigin == 1;
            float t0 = fromTop ? 1 - f : 0, t1 = fromTop ? 1 : f;
            part(0, t0, 1, t1, 0, t0, 1, t1);
            return;
        }
        // Radial: a fan around the centre (a corner for 90 degrees, an edge's middle for 180),
        // starting at the origin side and sweeping the filled share of the full turn.
        float sweep = image.fillMethod == Image::FillMethod::Radial90    ? kPi / 2
                      : image.fillMethod == Image::FillMethod::Radial180 ? kPi
                                                                         : 2 * kPi;
        Vector2 centre{0.5f, 0.5f};
        float start = -kPi / 2 - image.fillOrigin * kPi / 2;  // 0 bottom, 1 left, 2 top, 3 right
        if (image.fillMethod == Image::FillMethod::Radial90) {
            static const Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            centre = kCorners[image.fillOrigin & 3];
            start = kPi / 2 - (image.fillOrigin & 3) * kPi / 2;
        } else if (image.fillMethod == Image::FillMethod::Radial180) {
            static const Vector2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            centre = kEdges[image.fillOrigin & 3];
            // The half turn added for clockwise puts the start at the other end of the edge, so
            // both directions sweep through the inside. From the bottom edge, clockwise runs from
            // 180 degrees down to 0 and counter-clockwise from 0 up to 180.
            start = -(image.fillOrigin & 3) * kPi / 2 + (image.fillClockwise ? kPi : 0);
        }
        float dir = image.fillClockwise ? -1.0f : 1.0f;
        // A full turn gets 48 steps, so a step spans at most 7.5 degrees; half of a full circle
        // takes 24.
        int steps = std::max(2, static_cast<int>(std::ceil(48 * f * sweep / (2 * kPi))));
        // Follows a ray from the centre to the border of the unit square by taking the nearer of
        // the vertical and horizontal sides. From the middle at angle 0 the side is 0.5 away,
        // giving (1, 0.5). A direction nearly parallel to a side gets a huge distance, which
        // avoids dividing by almost zero.
        auto edgePoint = [&](float angle) {
            Vector2 d{std::cos(angle), std::sin(angle)};
            float tx = d.x > 1e-6f ? (1 - centre.x) / d.x : d.x < -1e-6f ? -centre.x / d.x : 1e9f;
            float ty = d.y > 1e-6f ? (1 - centre.y) / d.y : d.y < -1e-6f ? -centre.y / d.y : 1e9f;
            float t = std::min(tx, ty);
            return Vector2{centre.x + d.x * t, centre.y + d.y * t};
        };
        Vector2 previous = edgePoint(start);
        for (int i = 1; i <= steps; ++i) {
            Vector2 next = edgePoint(start + dir * sweep * f * i / steps);
            triangle(texture, at(c, centre.x, centre.y), at(c, previous.x, previous.y), at(c, next.x, next.y),
                     lerpUv(centre.x, centre.y), lerpUv(previous.x, previous.y), lerpUv(next.x, next.y),
                     color);
            previous = next;
        }
        // The whole fan counts as one quad in the statistics.
        ++quads_;
        return;
    }
    if (type == Image::Type::Sliced && textured && r.width > 0 && r.height > 0) {
        // A skin's borders keep their size in screen pixels; a sprite's follow the canvas units.
        float screenWidth = (corners[3] - corners[0]).magnitude();
        // Canvas units per texel of border. For a skin this is canvas units per screen pixel, so a
        // texel covers one pixel. For a sprite with 200 pixels per unit it is 0.5, so a 10 texel
        // border takes 5 units.
        float unit = sprite != image.sprite ? r.width / std::max(1.0f, screenWidth)
                                            : 100.0f / std::max(1.0f, sprite->pixelsPerUnit);
        float bl = sprite->borderLeft * unit / r.width, br = sprite->borderRight * unit / r.width;
        float bb = sprite->borderBottom * unit / r.height, bt = sprite->borderTop * unit / r.height;
        // Borders that would meet are shrunk together, on both axes alike, so corners keep their
        // shape. Two borders of 40 units in a width of 60 add up to 1.33, so k is 0.75 and each
        // takes half the width.
        float k = std::min({1.0f, 1 / std::max(1e-6f, bl + br), 1 / std::max(1e-6f, bb + bt)});
        bl *= k, br *= k, bb *= k, bt *= k;
        float ul = sprite->borderLeft / sprite->width, ur = 1 - sprite->borderRight / sprite->width;
        float vb = sprite->borderBottom / sprite->height, vt = 1 - sprite->borderTop / sprite->height;
        float xs[4] = {0, bl, 1 - br, 1}, ys[4] = {0, bb, 1 - bt, 1};
        float us[4] = {0, ul, ur, 1}, vs[4] = {0, vb, vt, 1};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                // Without the centre only the frame of eight cells is drawn.
                if (xi == 1 && yi == 1 && !image.fillCenter) continue;
                part(xs[xi], ys[yi], xs[xi + 1], ys[yi + 1], us[xi], vs[yi], us[xi + 1], vs[yi + 1]);
            }
        return;
    }
    part(0, 0, 1, 1, 0, 0, 1, 1);
}

// Places the cached lines of a text in its box and emits one quad per visible glyph. The work is
// done in box pixels, and at() then maps them onto the corners as fractions of the box.
void UiRenderer::drawText(const Text& text, const Vector3 (&corners)[4], float pixelsPerUnit, Color color) {
    if (text.text.empty() || !atlas_->hasFont()) return;
    Rect r = text.rectTransform().rect();
    if (r.width <= 0 || r.height <= 0) return;
    float boxW = r.width * pixelsPerUnit, boxH = r.height * pixelsPerUnit;
    const TextLayout& laid = layoutText(text, boxW, boxH, pixelsPerUnit);
    const int size = laid.pixelSize;
    const float total = laid.height, widest = laid.widest;
    // Recorded before the drawTexts_ test, so the list of texts is complete even when their
    // drawing is switched off. The last value says whether the text overflows its box, with half a
    // pixel of tolerance.
    texts_.push_back({&text, size, widest > boxW + 0.5f || total > boxH + 0.5f});
    if (!drawTexts_) return;
    int align = static_cast<int>(text.alignment);
    int column = align % 3, row = align / 3;  // 0 upper / left
    // y is the top of the current line, measured up from the bottom of the box. With a box of 100
    // and a text of 40 it starts at 100, 70 or 40 for the upper, middle and lower rows.
    float y = row == 0 ? boxH : row == 1 ? (boxH + total) / 2 : total;
    float lineStep = atlas_->lineSkip(size) * text.lineSpacing;
    for (size_t li = 0; li < laid.lines.size(); ++li) {
        const TextLayout::Line& line = laid.lines[li];
        float x = column == 0 ? 0 : column == 1 ? (boxW - line.width) / 2 : boxW - line.width;
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            const uint32_t cp = laid.codepoints[k];
            const Glyph* g = atlas_->glyph(cp, size);
            if (!g) continue;
            if (g->width > 0) {
                // Only the glyph's position is rounded to whole pixels; the pen keeps its
                // fraction, so rounding errors do not add up along the line.
                float gx0 = std::round(x + g->bearingX), gy1 = std::round(y - g->top);
                float gx1 = gx0 + g->width, gy0 = gy1 - g->height;
                Vector2 q[4] = {at(corners, gx0 / boxW, gy0 / boxH), at(corners, gx0 / boxW, gy1 / boxH),
                                at(corners, gx1 / boxW, gy1 / boxH), at(corners, gx1 / boxW, gy0 / boxH)};
                quad(atlas_->texture(), q, g->u0, g->v0, g->u1, g->v1, color);
            }
            x += g->advance;
        }
        y -= lineStep;
    }
}

// Breaks a text into lines and picks its pixel size, reusing the stored result while the inputs
// compared below are unchanged. Alignment and colour are not among them because drawText() applies
// them afterwards. The reference points into layouts_, so it must not be kept beyond the removal
// of old entries in draw().
const UiRenderer::TextLayout& UiRenderer::layoutText(const Text& text, float boxW, float boxH,
                                                    float pixelsPerUnit) {
    const int requested = std::max(4, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
    TextLayout& t = layouts_[&text];
    // Set on a cache hit too, since draw() drops entries by the time of their last use.
    t.lastFrame = frame_;
    if (t.source == text.text && t.requested == requested && t.boxW == boxW && t.boxH == boxH &&
        t.bestFit == text.bestFit && t.lineSpacing == text.lineSpacing && !t.lines.empty())
        return t;
    t.source = text.text;
    t.requested = requested;
    t.boxW = boxW;
    t.boxH = boxH;
    t.bestFit = text.bestFit;
    t.lineSpacing = text.lineSpacing;
    decodeUtf8(text.text, t.codepoints);
    const std::vector<uint32_t>& cps = t.codepoints;
    auto advanceOf = [&](uint32_t cp, int px) {
        const Glyph* g = atlas_->glyph(cp, px);
        // A missing glyph has no width, which agrees with drawText() skipping it without moving
        // the pen.
        return g ? static_cast<float>(g->advance) : 0.0f;
    };
    // The lines at `px`: each a run of `cps`, spaces at a break left out.
    auto layout = [&](int px) {
        t.lines.assign(1, TextLayout::Line{});
        size_t i = 0;
        while (i < cps.size()) {
            uint32_t cp = cps[i];
            if (cp == '\n') {
                t.lines.push_back({i + 1, 0, 0});
                ++i;
                continue;
            }
            // A word: a run of non-space Latin characters, or one CJK character.
            size_t j = i + 1;
            if (!breaksAnywhere(cp) && cp != ' ')
                while (j < cps.size() && cps[j] != ' ' && cps[j] != '\n' && !breaksAnywhere(cps[j])) ++j;
            float w = 0;
            for (size_t k = i; k < j; ++k) w += advanceOf(cps[k], px);
            TextLayout::Line& line = t.lines.back();
            // A space does not start a new line itself; it may run past the edge and is trimmed
            // when the next word wraps. The count test keeps a word wider than the box on the line
            // it starts, where it sticks out, instead of adding empty lines.
            if (line.width + w > boxW + 0.5f && line.count > 0 && cp != ' ') {
                while (line.count > 0 && cps[line.first + line.count - 1] == ' ') {
                    line.width -= advanceOf(' ', px);
                    --line.count;
                }
                t.lines.push_back({i, 0, 0});
            }
            TextLayout::Line& target = t.lines.back();
            // Spaces at the start of a later line are skipped, also after a newline. Those that
            // open the first line are kept as indentation.
            if (cp == ' ' && target.count == 0 && t.lines.size() > 1) {
                i = j;
                target.first = j;
                continue;
            }
            if (target.count == 0) target.first = i;
            target.count += j - i;
            target.width += w;
            i = j;
        }
    };
    auto height = [&](int px, size_t count) {
        // The spacing factor applies between lines only, so a single line has the plain line
        // height. layout() leaves at least one line, so count - 1 cannot wrap around.
        return atlas_->lineSkip(px) * text.lineSpacing * (count - 1) + atlas_->lineSkip(px);
    };
    auto widestLine = [&] {
        float widest = 0;
        for (const TextLayout::Line& l : t.lines) widest = std::max(widest, l.width);
        return widest;
    };
    int size = requested;
    layout(size);
    if (text.bestFit) {
        while (size > 6) {
            if (height(size, t.lines.size()) <= boxH + 0.5f && widestLine() <= boxW + 0.5f) break;
            // Each round takes off about a tenth, rounded down: 20, 18, 16, 14 and so on to 6.
            // Every size needs a new layout because the line breaks move with the glyph widths. At
            // 6 the text is accepted even if it still does not fit.
            size = std::max(6, size * 9 / 10);
            layout(size);
        }
    }
    t.pixelSize = size;
    t.height = height(size, t.lines.size());
    t.widest = widestLine();
    return t;
}

// Picks the rounded background for an image without a picture, or nullptr to leave it a plain
// rectangle. Each of the two skins is loaded on first need and kept; if loading fails, the next
// image that asks tries again.
std::shared_ptr<Sprite> UiRenderer::skinFor(const Image& image, const Vector3 (&corners)[4]) {
    float w = (corners[3] - corners[0]).magnitude(), h = (corners[1] - corners[0]).magnitude();
    // Thin bars, icons' backdrops smaller than a finger, and full-screen shades stay square.
    if (w < 28 || h < 28 || (w >= width_ * 0.95f && h >= height_ * 0.95f)) return nullptr;
    bool button = image.getComponent<Selectable>() != nullptr;
    std::shared_ptr<Sprite>& skin = button ? buttonSkin_ : panelSkin_;
    if (!skin) {
        const char* path = button ? "UI/Button" : "UI/Rounded";
        if (!Resources::exists(path)) return nullptr;
        skin = Resources::load<Sprite>(path);
        if (!skin) return nullptr;
        // Borders of 30 percent leave a stretchable middle of 40 percent: a skin 64 texels wide
        // gets borders of 19.2.
        float border = static_cast<float>(skin->width) * 0.3f;
        skin->borderLeft = skin->borderRight = skin->borderTop = skin->borderBottom = border;
    }
    return skin;
}

// Draws one frame of the interface at the given size in pixels and returns the number of draw
// calls. It sets the GL state it needs itself, but leaves depth testing and culling off and
// blending on.
int UiRenderer::draw(int width, int height) {
    drawCalls_ = 0;
    quads_ = 0;
    texts_.clear();
    width_ = width;
    height_ = height;
    ++frame_;
    Canvas::fillDrawList(items_);
    const std::vector<Canvas::DrawItem>& items = items_;
    owners_.clear();
    for (Selectable* s : Selectable::all()) {
        if (!s->gameObject()->activeInHierarchy()) continue;
        const Graphic* g = s->targetGraphic ? s->targetGraphic.get() : s->getComponent<Graphic>();
        if (g) owners_.push_back({g, s});
    }
    // stateTint() searches this list by graphic address, so it has to be sorted before the first
    // graphic is drawn.
    std::sort(owners_.begin(), owners_.end());
    const auto& owners = owners_;
    program_.use();
    glUniform2f(program_.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_.uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The alpha channel is blended with its own factors so that an opaque target stays opaque.
    // Half-transparent over opaque gives 0.5 + 1 * 0.5 = 1, where the colour factors would give
    // 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batchesUsed_ = 0;
    for (const Canvas::DrawItem& item : items) {
        Graphic* g = item.graphic;
        Vector3 corners[4];
        g->rectTransform().getWorldCorners(corners);
        if (item.camera)
            for (Vector3& c : corners) {
                Vector3 s = item.camera->worldToScreenPoint(c);
                // One corner behind the camera drops the whole graphic, as its projected position
                // would be meaningless. The jump leaves both loops' bodies at once, which
                // `continue` cannot do from here.
                if (s.z <= 0) goto next;
                c = s;
            }
        {
            Tint tint = stateTint(*g, owners);
            Color color = times(g->color, tint.shade);
            color.a *= item.alpha * tint.alpha;
            if (color.a <= 0.001f) continue;
            if (auto* image = dynamic_cast<Image*>(g)) {
                drawImage(*image, corners, color);
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                float units = g->rectTransform().rect().width;
                float pixels = (corners[3] - corners[0]).magnitude();
                // The scale is the width on screen over the width in canvas units: a box of 200
                // units that covers 300 pixels gives 1.5, so a font size of 14 is laid out at 21
                // pixels.
                drawText(*text, corners, units > 0 ? pixels / units : 1, color);
            }
        }
    next:;
    }
    drawBatches();
    glBindVertexArray(0);
    // The layouts of texts not drawn for a while are let go.
    constexpr uint64_t kFramesKept = 600;
    // The check runs every 600 frames, so an unused layout lives somewhat longer than that: one
    // last used in frame 10 survives frame 600 and goes at frame 1200. The Text pointers serve
    // only as keys here and are not followed, so a destroyed Text does no harm.
    if (frame_ % kFramesKept == 0)
        std::erase_if(layouts_, [&](const auto& entry) { return frame_ - entry.second.lastFrame > kFramesKept; });
    return drawCalls_;
}

}  // namespace engine
