/*
 * Draws small square interface pictures from signed distance functions. Shape builders return
 * functions of a point, an icon is a list of such functions with colours, and Canvas samples them
 * per pixel and blends the results. A table ties each path to a size and a drawing function. A
 * lookup finds the path there, gives a sprite a callback that fills its pixels through a Canvas,
 * and keeps the sprite for later lookups; the registered loaders end in that same lookup. Shapes
 * use 0..1 coordinates while outlines and shadows are given in pixels, so the Canvas size decides
 * how thick these look beside the shapes.
 */
#include "content/scenes/HudPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/data/Resources.h"

using engine::Color;

namespace {

// ---- shapes as signed distances, in picture units (0..1 across, y down) ----

struct P {
    float x, y;
};
P operator-(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
P operator+(P a, P b) {
    return {a.x + b.x, a.y + b.y};
}
P operator*(P a, float s) {
    return {a.x * s, a.y * s};
}
float dot(P a, P b) {
    return a.x * b.x + a.y * b.y;
}
float length(P a) {
    return std::sqrt(dot(a, a));
}

using Distance = std::function<float(P)>;

// Sets the sign rule the other shapes follow: negative inside, zero on the edge, positive outside.
// With radius 0.1, a point 0.3 from the centre gives 0.2 and the centre itself gives -0.1.
Distance circle(P c, float r) {
    return [=](P p) { return length(p - c) - r; };
}
// `width` is the full thickness, centred on `r`: radius 0.45 with width 0.05 covers 0.425 to
// 0.475.
Distance ring(P c, float r, float width) {
    return [=](P p) { return std::abs(length(p - c) - r) - width / 2; };
}
// A stroke from a to b with round ends, `r` thick on each side.
Distance capsule(P a, P b, float r) {
    return [=](P p) {
        P pa = p - a, ba = b - a;
        // Finds the nearest point on the segment as a fraction of its length; the clamp to 0..1 is
        // what rounds the ends. The squared length is a divisor, so a and b must differ.
        float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
        return length(pa - ba * h) - r;
    };
}
// A box of half extents `half` about `c`, corners rounded by `r`, turned by `degrees`.
Distance box(P c, P half, float r, float degrees = 0) {
    // Worked out once when the shape is built, as the returned function runs for each sampled
    // point.
    const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    return [=](P p) {
        P d = p - c;
        // Turns the point back into the box's own frame instead of turning the box. The extents
        // are first reduced by `r`, which the last line adds back, so rounding doesn't enlarge the
        // box: half extent 0.25 with `r` 0.08 is a core of 0.17 grown by 0.08. Keep `r` within the
        // smaller half extent.
        P q{std::abs(d.x * cs + d.y * sn) - half.x + r, std::abs(-d.x * sn + d.y * cs) - half.y + r};
        P outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // Outside the core only the first term counts, inside it only the second, which keeps the
        // distance negative there.
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}
Distance polygon(std::vector<P> v) {
    // Takes the corners in either winding order and closes the outline itself. The list must not
    // be empty, since v[0] is read, and neighbouring corners must differ, since each edge's
    // squared length is a divisor.
    return [v = std::move(v)](P p) {
        float d = dot(p - v[0], p - v[0]), sign = 1;
        // j trails i by one and starts at the last corner, so the first pass handles the closing
        // edge.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            P e = v[j] - v[i], w = p - v[i];
            P b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
            // d stays squared through the loop, so a single square root at the end is enough.
            d = std::min(d, dot(b, b));
            // Counts edges crossed at the point's height on one side of it, flipping the sign at
            // each: an odd count ends negative, meaning inside. One end is tested with >= and the
            // other with <, so a corner exactly level with the point isn't counted twice.
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}
// The part of `a` on the far side of the line through `at` facing `normal`.
Distance clipped(Distance a, P at, P normal) {
    // The larger of two distances is the overlap of both shapes. The side that `normal` points to
    // is kept, and `normal` must have length 1 for the cut edge to be smoothed over the right
    // width.
    return [=](P p) { return std::max(a(p), -dot(p - at, normal)); };
}

// One coloured layer of an icon. Layers are painted in list order, so later ones cover earlier
// ones.
struct Shape {
    Distance distance;
    Color color;
};
using Icon = std::vector<Shape>;

// `icon` shrunk by `scale` about its centre and moved by `offset`.
Icon moved(const Icon& icon, P offset, float scale) {
    // Each shape's function is copied into the result, so the source icon may be a temporary, as
    // in bagPlus().
    Icon out;
    for (const Shape& s : icon)
        out.push_back({[d = s.distance, offset, scale](P p) {
                           // Maps the sampled point back into the unscaled icon: at scale 0.6 the
                           // point (0.8, 0.5) looks up (1.0, 0.5). The distance found is
                           // multiplied by the scale as well; otherwise edge smoothing and
                           // outlines would come out at the wrong width. The scale must not be
                           // zero.
                           return d((p - offset - P{0.5f, 0.5f}) * (1 / scale) + P{0.5f, 0.5f}) * scale;
                       },
                       s.color});
    return out;
}

constexpr Color rgb(int hex, float a = 1) {
    // Red is the high byte: 0xC7372F splits into 199, 55 and 47, about 0.78, 0.22 and 0.18.
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}

// Laid beneath the shapes of each icon by Canvas::icon, so it shows only as their rim.
constexpr Color kOutline = rgb(0x2A2119);
constexpr Color kCream = rgb(0xF2E6C9);
constexpr Color kWood = rgb(0x8B5A2B);
constexpr Color kWoodDark = rgb(0x6B4423);
constexpr Color kMetal = rgb(0xA7ADB3);
constexpr Color kMetalDark = rgb(0x7D848B);
constexpr Color kRed = rgb(0xC7372F);
constexpr Color kOrange = rgb(0xE8913A);
constexpr Color kBlue = rgb(0x3FA7B5);
constexpr Color kGreen = rgb(0x6A9A3A);
constexpr Color kSkin = rgb(0xD9A877);
constexpr Color kSand = rgb(0xE8D5A3);
constexpr Color kSandWet = rgb(0xCDB784);
constexpr Color kPanel = rgb(0x1F1A14);

// ---- the icons ----

Icon fist() {
    // The palm comes first, then the four knuckles, and the darker thumb last so that it lies
    // across the palm.
    Icon icon{{box({0.5f, 0.6f}, {0.25f, 0.2f}, 0.08f), kSkin}};
    for (float x : {0.32f, 0.44f, 0.56f, 0.68f}) icon.push_back({circle({x, 0.38f}, 0.09f), kSkin});
    icon.push_back({capsule({0.3f, 0.64f}, {0.54f, 0.54f}, 0.07f), rgb(0xC48F60)});
    return icon;
}
Icon knife() {
    return {{polygon({{0.44f, 0.52f}, {0.86f, 0.12f}, {0.74f, 0.36f}, {0.52f, 0.6f}}), kMetal},
            {capsule({0.38f, 0.5f}, {0.54f, 0.66f}, 0.035f), kMetalDark},
            {capsule({0.2f, 0.82f}, {0.4f, 0.62f}, 0.075f), kWoodDark}};
}
Icon axe() {
    return {
        {capsule({0.3f, 0.88f}, {0.6f, 0.16f}, 0.055f), kWood},
        {polygon(
             {{0.52f, 0.2f}, {0.7f, 0.24f}, {0.88f, 0.12f}, {0.9f, 0.48f}, {0.72f, 0.38f}, {0.55f, 0.36f}}),
         kMetal}};
}
Icon pickAxe() {
    return {{capsule({0.34f, 0.88f}, {0.58f, 0.24f}, 0.055f), kWood},
            {polygon({{0.1f, 0.42f},
                      {0.34f, 0.2f},
                      {0.6f, 0.12f},
                      {0.86f, 0.18f},
                      {0.98f, 0.38f},
                      {0.78f, 0.3f},
                      {0.58f, 0.27f},
                      {0.36f, 0.3f}}),
             kMetal}};
}
Icon bow() {
    // The cut at x = 0.32 keeps the right half of the ring as the bow's limb; the string at x =
    // 0.33 joins its two ends.
    return {{clipped(ring({0.3f, 0.5f}, 0.38f, 0.08f), {0.32f, 0.5f}, {1, 0}), kWood},
            {capsule({0.33f, 0.14f}, {0.33f, 0.86f}, 0.014f), kCream},
            {capsule({0.18f, 0.5f}, {0.8f, 0.5f}, 0.022f), kWoodDark},
            {polygon({{0.92f, 0.5f}, {0.78f, 0.42f}, {0.78f, 0.58f}}), kMetal}};
}
Icon jump() {
    return {{polygon({{0.5f, 0.12f},
                      {0.84f, 0.46f},
                      {0.64f, 0.46f},
                      {0.64f, 0.7f},
                      {0.36f, 0.7f},
                      {0.36f, 0.46f},
                      {0.16f, 0.46f}}),
             kCream},
            {box({0.5f, 0.84f}, {0.3f, 0.04f}, 0.03f), kSand}};
}
Icon bag() {
    // y grows downwards, so the normal (0, -1) keeps the upper arc as the handle. The body is
    // painted after it.
    return {{clipped(ring({0.5f, 0.26f}, 0.11f, 0.05f), {0.5f, 0.28f}, {0, -1}), kWoodDark},
            {box({0.5f, 0.58f}, {0.28f, 0.28f}, 0.1f), kWood},
            {box({0.5f, 0.4f}, {0.28f, 0.11f}, 0.08f), kWoodDark},
            {box({0.5f, 0.72f}, {0.15f, 0.09f}, 0.04f), kWoodDark},
            {box({0.5f, 0.5f}, {0.05f, 0.05f}, 0.01f), kMetal}};
}
Icon bagPlus() {
    // The bag is shrunk and shifted up and left to make room for the badge, which is added last to
    // lie on top.
    Icon icon = moved(bag(), {-0.08f, -0.06f}, 0.82f);
    icon.push_back({circle({0.74f, 0.74f}, 0.17f), kGreen});
    icon.push_back({capsule({0.64f, 0.74f}, {0.84f, 0.74f}, 0.035f), kCream});
    icon.push_back({capsule({0.74f, 0.64f}, {0.74f, 0.84f}, 0.035f), kCream});
    return icon;
}
Icon hammer() {
    // The head's 36 degrees set it square across the handle, which runs along (0.34, -0.46);
    // change one and the other must follow.
    return {{capsule({0.26f, 0.84f}, {0.6f, 0.38f}, 0.055f), kWood},
            {box({0.64f, 0.32f}, {0.22f, 0.09f}, 0.03f, 36), kMetal},
            {box({0.64f, 0.32f}, {0.06f, 0.1f}, 0.02f, 36), kMetalDark}};
}
Icon tasks() {
    Icon icon{{box({0.5f, 0.5f}, {0.28f, 0.36f}, 0.05f), kCream}};
    for (float y : {0.32f, 0.5f, 0.68f}) {
        icon.push_back({circle({0.33f, y}, 0.035f), kGreen});
        icon.push_back({capsule({0.44f, y}, {0.68f, y}, 0.02f), kWoodDark});
    }
    return icon;
}
Icon pause() {
    return {{box({0.37f, 0.5f}, {0.08f, 0.27f}, 0.03f), kCream},
            {box({0.63f, 0.5f}, {0.08f, 0.27f}, 0.03f), kCream}};
}
Icon map() {
    // Neighbouring panels share their edges at x = 0.38 and 0.62. The outline goes round the
    // joined silhouette only, so the folds show by the change of tone alone.
    return {{polygon({{0.12f, 0.24f}, {0.38f, 0.16f}, {0.38f, 0.78f}, {0.12f, 0.86f}}), kSand},
            {polygon({{0.38f, 0.16f}, {0.62f, 0.24f}, {0.62f, 0.86f}, {0.38f, 0.78f}}), kSandWet},
            {polygon({{0.62f, 0.24f}, {0.88f, 0.16f}, {0.88f, 0.78f}, {0.62f, 0.86f}}), kSand},
            {circle({0.28f, 0.5f}, 0.09f), kGreen},
            {capsule({0.68f, 0.44f}, {0.8f, 0.56f}, 0.028f), kRed},
            {capsule({0.8f, 0.44f}, {0.68f, 0.56f}, 0.028f), kRed}};
}
Icon cross() {
    return {{capsule({0.3f, 0.3f}, {0.7f, 0.7f}, 0.075f), kCream},
            {capsule({0.7f, 0.3f}, {0.3f, 0.7f}, 0.075f), kCream}};
}
Icon pickUp() {
    return {{polygon({{0.5f, 0.52f},
                      {0.72f, 0.3f},
                      {0.59f, 0.3f},
                      {0.59f, 0.1f},
                      {0.41f, 0.1f},
                      {0.41f, 0.3f},
                      {0.28f, 0.3f}}),
             kCream},
            {polygon({{0.18f, 0.58f}, {0.82f, 0.58f}, {0.72f, 0.88f}, {0.28f, 0.88f}}), kWood},
            {box({0.5f, 0.58f}, {0.34f, 0.045f}, 0.03f), kWoodDark},
            {capsule({0.34f, 0.72f}, {0.66f, 0.72f}, 0.015f), kWoodDark}};
}
Icon run() {
    Icon icon{
        {polygon(
             {{0.34f, 0.2f}, {0.56f, 0.2f}, {0.58f, 0.54f}, {0.86f, 0.62f}, {0.88f, 0.76f}, {0.34f, 0.76f}}),
         kWood},
        {box({0.61f, 0.8f}, {0.28f, 0.045f}, 0.03f), rgb(0x8A8580)}};
    for (float y : {0.38f, 0.52f, 0.66f}) icon.push_back({capsule({0.08f, y}, {0.24f, y}, 0.025f), kCream});
    return icon;
}
Icon heart() {
    // Two circles and a triangle of one colour read as a single heart because the outline is drawn
    // round their union, leaving no seams between them.
    return {{circle({0.36f, 0.4f}, 0.17f), kRed},
            {circle({0.64f, 0.4f}, 0.17f), kRed},
            {polygon({{0.2f, 0.46f}, {0.8f, 0.46f}, {0.5f, 0.84f}}), kRed},
            {circle({0.32f, 0.36f}, 0.05f), rgb(0xE0685F)}};
}
Icon drumstick() {
    // The bone goes down first so that the meat covers its upper end.
    return {{capsule({0.55f, 0.55f}, {0.76f, 0.76f}, 0.05f), kCream},
            {circle({0.8f, 0.71f}, 0.055f), kCream},
            {circle({0.71f, 0.8f}, 0.055f), kCream},
            {circle({0.42f, 0.42f}, 0.23f), kOrange},
            {circle({0.36f, 0.36f}, 0.06f), rgb(0xF2B46E)}};
}
Icon drop() {
    // The triangle's lower corners lie 0.2 from the middle, where the circle reaches about 0.216,
    // so the two join without a notch.
    return {{circle({0.5f, 0.6f}, 0.23f), kBlue},
            {polygon({{0.5f, 0.1f}, {0.3f, 0.52f}, {0.7f, 0.52f}}), kBlue},
            {circle({0.42f, 0.6f}, 0.05f), rgb(0x9AD6DE)}};
}
Icon hide() {
    return {{polygon({{0.2f, 0.26f},
                      {0.36f, 0.2f},
                      {0.5f, 0.28f},
                      {0.64f, 0.2f},
                      {0.8f, 0.26f},
                      {0.74f, 0.5f},
                      {0.82f, 0.76f},
                      {0.62f, 0.82f},
                      {0.5f, 0.74f},
                      {0.38f, 0.82f},
                      {0.18f, 0.76f},
                      {0.26f, 0.5f}}),
             rgb(0xB08050)},
            {circle({0.42f, 0.46f}, 0.05f), kWoodDark},
            {circle({0.6f, 0.58f}, 0.04f), kWoodDark}};
}
Icon arrow() {
    // The tip is at x = 0.3, so this arrow points left.
    return {{polygon({{0.66f, 0.18f}, {0.66f, 0.82f}, {0.3f, 0.5f}}), kCream}};
}
// The tutorial's pointer: a bold orange arrow, turned `degrees` clockwise from pointing right.
Icon pointer(float degrees) {
    const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    auto turned = [cs, sn](Distance d) {
        return [d, cs, sn](P p) {
            // Turns the sampled point the opposite way about the centre. At 90 degrees the point
            // (0.5, 0.9) looks up (0.9, 0.5), the tip of the unturned arrow, so the tip appears at
            // the bottom.
            const P q = p - P{0.5f, 0.5f};
            return d(P{q.x * cs + q.y * sn, -q.x * sn + q.y * cs} + P{0.5f, 0.5f});
        };
    };
    return {{turned(box({0.33f, 0.5f}, {0.22f, 0.1f}, 0.03f)), kOrange},
            {turned(polygon({{0.5f, 0.14f}, {0.9f, 0.5f}, {0.5f, 0.86f}})), kOrange}};
}
Icon play() {
    return {{circle({0.5f, 0.5f}, 0.4f), kRed},
            {polygon({{0.4f, 0.3f}, {0.72f, 0.5f}, {0.4f, 0.7f}}), kCream}};
}

// ---- drawing ----

// A picture of `size` pixels that shapes are laid over, one after the other.
class Canvas {
public:
    // `size` must be positive, since the drawing methods divide by it. Pixels are stored row by
    // row from the top left, at y * size + x.
    explicit Canvas(int size) : size_(size), pixels_(static_cast<size_t>(size) * size, Color::clear()) {}

    // Lays `shape` over the picture with edges smoothed over a pixel, lit from the top left when
    // `lit`; `alpha` scales its opacity. Tiles whose centre lies well outside the shape are passed
    // over: no distance here grows faster than about one and a half times the way to the shape.
    void fill(const Distance& distance, Color color, bool lit = false, float alpha = 1) {
        constexpr int kTile = 8;
        // The farthest a tile's corner lies from its centre, times the 1.5 growth limit, plus one
        // pixel for the smoothed edge. At 96 pixels this is about 0.099. A distance that grows
        // faster than the limit would lose whole tiles at its edges.
        const float reach = 1.5f * 0.7072f * kTile / size_ + 1.0f / size_;
        for (int ty = 0; ty < size_; ty += kTile)
            for (int tx = 0; tx < size_; tx += kTile) {
                const P centre{(tx + kTile / 2.0f) / size_, (ty + kTile / 2.0f) / size_};
                if (distance(centre) > reach) continue;
                // The limits cut off tiles that overhang the picture when its size is not a
                // multiple of 8.
                for (int y = ty; y < std::min(size_, ty + kTile); ++y)
                    for (int x = tx; x < std::min(size_, tx + kTile); ++x)
                        cover(distance, color, lit, alpha, x, y);
            }
    }
    // Lays an icon over the picture: its soft shadow down and right, its dark outline, its shapes.
    void icon(const Icon& shapes, float outlinePixels = 3) {
        // The width is in pixels of this canvas, so an icon shrunk by moved() keeps the same
        // outline thickness.
        const float outline = outlinePixels / size_;
        // The smallest distance is the union of the shapes. An empty icon leaves the huge starting
        // value, and nothing is drawn.
        auto all = [&shapes](P p) {
            float d = 1e9f;
            for (const Shape& s : shapes) d = std::min(d, s.distance(p));
            return d;
        };
        const P shadow{2.5f / size_, 3.5f / size_};
        // Sampling at p - shadow moves the silhouette 2.5 pixels right and 3.5 down. Shadow and
        // outline are both filled silhouettes, so they must come before the shapes, which cover
        // them except at the rim.
        fill([&](P p) { return all(p - shadow) - outline; }, Color{0, 0, 0, 0.35f});
        fill([&](P p) { return all(p) - outline; }, kOutline);
        for (const Shape& s : shapes) fill(s.distance, s.color, true);
    }
    // Writes the picture into `rgba`, size * size * 4 bytes.
    void writeTo(std::vector<uint8_t>& rgba) const {
        // `rgba` is written by index and not resized, so it must already hold the full byte count.
        // Colours are stored unmultiplied by alpha; 0.5 becomes 128.
        for (size_t i = 0; i < pixels_.size(); ++i) {
            const Color& c = pixels_[i];
            for (int k = 0; k < 4; ++k) {
                const float v = k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a;
                rgba[i * 4 + static_cast<size_t>(k)] =
                    static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            }
        }
    }
    int size() const { return size_; }

private:
    void cover(const Distance& distance, Color color, bool lit, float alpha, int x, int y) {
        const P p{(x + 0.5f) / size_, (y + 0.5f) / size_};
        // The distance times the size is in pixels, measured from the pixel's centre. Half a pixel
        // inside gives full cover, on the edge 0.5, a quarter pixel outside 0.25, and half a pixel
        // outside none.
        const float covered = std::clamp(0.5f - distance(p) * size_, 0.0f, 1.0f) * color.a * alpha;
        if (covered <= 0) return;
        // Brightness runs from 1.12 at the picture's top left through 1 at its centre to 0.88 at
        // its bottom right. It follows the place in the picture, not in the shape. Pale colours
        // can pass 1, hence the caps below.
        const float light = lit ? 1.12f - 0.24f * (p.x + p.y) / 2 : 1;
        over(pixels_[static_cast<size_t>(y) * size_ + x],
             Color{std::min(1.0f, color.r * light), std::min(1.0f, color.g * light),
                   std::min(1.0f, color.b * light), covered});
    }
    static void over(Color& dst, Color src) {
        // Blends colours that aren't multiplied by alpha: each is weighted by its share and the
        // sum divided by the combined alpha. Half over half gives 0.75. The early return avoids
        // dividing by zero.
        const float a = src.a + dst.a * (1 - src.a);
        if (a <= 0) return;
        auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
        dst = Color{mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
    }

    int size_;
    std::vector<Color> pixels_;
};

// Changing a picture's size also changes its look: outlines and icon shadows keep their pixel
// width while the shapes scale.
constexpr int kButtonSize = 96;
constexpr int kIconSize = 80;

// The round backdrop every touch button stands on: a dark translucent disc in a warm wooden rim.
void disc(Canvas& canvas) {
    const P c{0.5f, 0.5f};
    canvas.fill(circle(c + P{0.012f, 0.02f}, 0.47f), Color{0, 0, 0, 0.25f});
    canvas.fill(circle(c, 0.46f), Color{kPanel.r, kPanel.g, kPanel.b, 0.62f});
    // The rim spans 0.425 to 0.465 and so hides the panel's edge at 0.46; the faint line after it
    // sits just inside the rim.
    canvas.fill(ring(c, 0.445f, 0.04f), kWood, true);
    canvas.fill(ring(c, 0.415f, 0.012f), Color{kCream.r, kCream.g, kCream.b, 0.18f});
}

void button(Canvas& canvas, const Icon& icon) {
    disc(canvas);
    // At 0.6 the icon's square spans 0.2 to 0.8, whose corners are about 0.424 from the centre,
    // just within the rim's inner edge at 0.425.
    canvas.icon(moved(icon, {0, 0}, 0.6f), 2.4f);
}
void bare(Canvas& canvas, const Icon& icon) {
    canvas.icon(icon, 2.2f);
}

// The joystick's ring: a faint well with a rim and a mark at each of the four directions.
void stickRing(Canvas& canvas) {
    const P c{0.5f, 0.5f};
    canvas.fill(circle(c, 0.47f), Color{kPanel.r, kPanel.g, kPanel.b, 0.28f});
    canvas.fill(ring(c, 0.46f, 0.018f), Color{kCream.r, kCream.g, kCream.b, 0.6f});
    for (int i = 0; i < 4; ++i) {
        // Quarter turns give right, down, left and up, in that order, because y grows downwards.
        const float a = static_cast<float>(i) * 3.14159265f / 2;
        // `side` is `out` turned by a quarter, used to spread the base of each triangle evenly
        // about its axis.
        const P out{std::cos(a), std::sin(a)}, side{-out.y, out.x};
        const P tip = c + out * 0.42f, base = c + out * 0.35f;
        canvas.fill(polygon({tip, base + side * 0.05f, base - side * 0.05f}),
                    Color{kCream.r, kCream.g, kCream.b, 0.55f});
    }
}
void stickKnob(Canvas& canvas) {
    const P c{0.5f, 0.5f};
    canvas.fill(circle(c + P{0.015f, 0.03f}, 0.44f), Color{0, 0, 0, 0.3f});
    // The sand disc of radius 0.41 covers all but the outer 0.03 of this one, leaving a dark rim
    // of about 3 pixels at 96.
    canvas.fill(circle(c, 0.44f), kOutline);
    canvas.fill(circle(c, 0.41f), Color{kSand.r, kSand.g, kSand.b, 0.92f}, true);
    canvas.fill(ring(c, 0.25f, 0.02f), Color{kWood.r, kWood.g, kWood.b, 0.5f});
    canvas.fill(circle(c - P{0.1f, 0.12f}, 0.08f), Color{1, 1, 1, 0.35f});
}
// The look pad's hint: a small faint cross of arrows in the middle of an otherwise clear pad.
void lookHint(Canvas& canvas) {
    const P c{0.5f, 0.5f};
    const Color faint{kCream.r, kCream.g, kCream.b, 0.28f};
    canvas.fill(ring(c, 0.06f, 0.012f), faint);
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 2;
        const P out{std::cos(a), std::sin(a)}, side{-out.y, out.x};
        // The arrows start at 0.1, beyond the ring's outer edge at 0.066, so the translucent parts
        // don't overlap and build up a stronger tone.
        const P tip = c + out * 0.16f, base = c + out * 0.1f;
        canvas.fill(polygon({tip, base + side * 0.04f, base - side * 0.04f}), faint);
    }
}
// The tutorial's highlight round a control: a glowing ring of warm yellow, clear in the middle so
// that the control's own picture shows through.
void highlight(Canvas& canvas) {
    const P c{0.5f, 0.5f};
    const Color glow = rgb(0xFFD166);
    // The faint band reaches from 0.4 to the picture's edge at 0.5; the solid one over it, from
    // 0.425 to 0.475, leaves a soft glow on both sides.
    canvas.fill(ring(c, 0.45f, 0.1f), Color{glow.r, glow.g, glow.b, 0.35f});
    canvas.fill(ring(c, 0.45f, 0.05f), glow);
}
// The minimap's frame: a wooden border with a north mark; the island's picture, drawn from the
// terrain, lies inside it.
void mapFrame(Canvas& canvas) {
    const Distance frame = box({0.5f, 0.5f}, {0.48f, 0.48f}, 0.07f);
    canvas.fill(frame, rgb(0x1B4F72));
    // Shifting the distance before taking its absolute value puts the band wholly inside the
    // frame's edge, from 0 to 0.06 deep. The dark line that follows, 0.056 to 0.068 deep, trims
    // the border's inner side.
    canvas.fill([&](P p) { return std::abs(frame(p) + 0.03f) - 0.03f; }, kWood, true);
    canvas.fill([&](P p) { return std::abs(frame(p) + 0.062f) - 0.006f; }, kWoodDark);
    canvas.fill(polygon({{0.5f, 0.005f}, {0.56f, 0.075f}, {0.44f, 0.075f}}), kCream);
}
// The player's mark on the maps: a cream arrow pointing up (north while the player faces north).
Icon mapPlayer() {
    // The second polygon repaints the left half in yellow, so the arrow looks folded along its
    // middle.
    return {{polygon({{0.5f, 0.08f}, {0.84f, 0.88f}, {0.5f, 0.68f}, {0.16f, 0.88f}}), kCream},
            {polygon({{0.5f, 0.08f}, {0.5f, 0.68f}, {0.16f, 0.88f}}), rgb(0xE5C04A)}};
}
// The mission's goal: a red flag on a pole.
Icon mapGoal() {
    return {{capsule({0.3f, 0.1f}, {0.3f, 0.9f}, 0.05f), kWoodDark},
            {polygon({{0.33f, 0.1f}, {0.88f, 0.3f}, {0.33f, 0.52f}}), kRed}};
}
// A built station: a small wooden hut.
Icon mapStation() {
    return {{box({0.5f, 0.64f}, {0.3f, 0.24f}, 0.02f), kWood},
            {polygon({{0.5f, 0.1f}, {0.92f, 0.44f}, {0.08f, 0.44f}}), kWoodDark},
            {box({0.5f, 0.74f}, {0.08f, 0.14f}, 0.02f), kPanel}};
}

// A picture's size (square) and how it is drawn.
struct Maker {
    // Used for both the sprite and the Canvas, which keeps the pixel buffer and the drawing the
    // same size.
    int size;
    std::function<void(Canvas&)> draw;
};

Maker onDisc(Icon (*icon)()) {
    // Keeps only the function pointer, so the icon's shapes are built when the picture is drawn
    // and not when the table is made.
    return {kButtonSize, [icon](Canvas& canvas) { button(canvas, icon()); }};
}
Maker alone(Icon (*icon)()) {
    return {kIconSize, [icon](Canvas& canvas) { bare(canvas, icon()); }};
}

const std::map<std::string, Maker>& makers() {
    // Built on the first call and kept to the end of the process, so references to its entries
    // stay valid; picture() relies on that. Paths must be unique, as a map silently drops a
    // repeated key.
    static const std::map<std::string, Maker> all{
        {"Hud/Disc", {kButtonSize, disc}},
        {"Hud/Jump", onDisc(jump)},
        {"Hud/Bag", onDisc(bag)},
        {"Hud/BagPlus", onDisc(bagPlus)},
        {"Hud/Craft", onDisc(hammer)},
        {"Hud/Tasks", onDisc(tasks)},
        {"Hud/Pause", onDisc(pause)},
        {"Hud/Map", onDisc(map)},
        {"Hud/Close", onDisc(cross)},
        {"Hud/PickUp", onDisc(pickUp)},
        {"Hud/Icon/Hands", alone(fist)},
        {"Hud/Icon/Knife", alone(knife)},
        {"Hud/Icon/Bow", alone(bow)},
        {"Hud/Icon/Axe", alone(axe)},
        {"Hud/Icon/PickAxe", alone(pickAxe)},
        {"Hud/Icon/Heart", alone(heart)},
        {"Hud/Icon/Food", alone(drumstick)},
        {"Hud/Icon/Water", alone(drop)},
        {"Hud/Icon/Hide", alone(hide)},
        {"Hud/Icon/Video", alone(play)},
        {"Hud/Icon/Arrow", alone(arrow)},
        {"Hud/Pointer/Right", {kIconSize, [](Canvas& canvas) { bare(canvas, pointer(0)); }}},
        {"Hud/Pointer/Down", {kIconSize, [](Canvas& canvas) { bare(canvas, pointer(90)); }}},
        {"Hud/Pointer/Left", {kIconSize, [](Canvas& canvas) { bare(canvas, pointer(180)); }}},
        {"Hud/Pointer/Up", {kIconSize, [](Canvas& canvas) { bare(canvas, pointer(270)); }}},
        {"Hud/Icon/Run", alone(run)},
        {"Hud/Icon/PickUp", alone(pickUp)},
        {"Hud/StickRing", {160, stickRing}},
        {"Hud/StickKnob", {kButtonSize, stickKnob}},
        {"Hud/LookHint", {kButtonSize, lookHint}},
        {"Hud/Highlight", {kButtonSize, highlight}},
        {"Hud/MiniMap", {160, mapFrame}},
        {"Hud/Map/Player", alone(mapPlayer)},
        {"Hud/Map/Goal", alone(mapGoal)},
        {"Hud/Map/Station", alone(mapStation)},
    };
    return all;
}

}  // namespace

namespace hud_pictures {

std::shared_ptr<engine::Sprite> picture(const std::string& path) {
    // Drawn once for the whole process: the scene is built again and again (each test, each load).
    static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
    // The map holds a shared pointer to each sprite, so a sprite stays alive after its users let
    // go and later calls return the same one.
    if (auto it = drawn.find(path); it != drawn.end()) return it->second;
    const auto& all = makers();
    auto maker = all.find(path);
    // Leaves before `drawn` is touched, so unknown paths add no empty entries.
    if (maker == all.end()) return nullptr;
    const Maker& m = maker->second;
    // The callback holds `m` by reference, which works because the table's entries stay put. The
    // Canvas lives only while the callback runs; its pixels are copied out before it goes.
    return drawn[path] =
               engine::Sprite::drawnWhenShown(path, m.size, m.size, [&m](std::vector<uint8_t>& rgba) {
                   Canvas canvas(m.size);
                   m.draw(canvas);
                   canvas.writeTo(rgba);
               });
}

void registerHudPictures() {
    for (const auto& [path, maker] : makers()) {
        // A named copy, because a lambda can't capture a structured binding before C++20, and the
        // loader needs its own string after the loop moves on.
        const std::string name = path;
        engine::Resources::registerLoader<engine::Sprite>(name, [name] { return picture(name); });
    }
}

}  // namespace hud_pictures
