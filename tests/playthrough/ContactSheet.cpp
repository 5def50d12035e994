// The window run's pictures checked and laid out: the screenshot of every mission's start,
// mission01.png to mission25.png of a folder, must show a scene (not a flat fill, not the menu's
// picture), and end.png, where the road ends, the main menu; all of them go, as thumbnails
// captioned with their mission number (END for the last), onto one contact sheet,
// contact-sheet.png in that folder.
//   contact_sheet DIR MENU.png
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "stb_image_write.h"
#include "support/RgbPicture.h"

namespace {

constexpr int kThumbW = 256, kThumbH = 144, kCaptionH = 22, kColumns = 6, kGap = 6;

using Picture = support::RgbPicture;
using support::shrink;

// The share of pixels that stand out from the picture's mean: edges and shapes, not a flat fill.
double detail(const Picture& p) {
    std::array<double, 3> mean{};
    for (size_t i = 0; i < p.rgb.size(); ++i) mean[i % 3] += p.rgb[i];
    const double n = static_cast<double>(p.rgb.size() / 3);
    for (double& m : mean) m /= n;
    size_t busy = 0;
    for (size_t i = 0; i < p.rgb.size(); i += 3) {
        double d = 0;
        for (int c = 0; c < 3; ++c) d += std::fabs(p.rgb[i + c] - mean[c]);
        if (d > 60) ++busy;
    }
    return static_cast<double>(busy) / n;
}

// The mean difference per channel of two pictures seen at thumbnail size.
double difference(const Picture& a, const Picture& b) {
    const Picture x = shrink(a, 160, 90), y = shrink(b, 160, 90);
    double total = 0;
    for (size_t i = 0; i < x.rgb.size(); ++i) total += std::fabs(x.rgb[i] - y.rgb[i]);
    return total / static_cast<double>(x.rgb.size());
}

constexpr int kMissions = 25;

// Digits and the letters E, N, D of a 3x5 pixel font, one row of three bits per line, top first.
constexpr std::array<std::array<int, 5>, 13> kGlyphs{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
    {7, 4, 6, 4, 7},
    {5, 7, 7, 7, 5},
    {6, 5, 5, 5, 6},
}};

const std::array<int, 5>& glyph(char ch) {
    switch (ch) {
        case 'E':
            return kGlyphs[10];
        case 'N':
            return kGlyphs[11];
        case 'D':
            return kGlyphs[12];
        default:
            return kGlyphs[static_cast<size_t>(ch - '0')];
    }
}

void fill(Picture& sheet, int x0, int y0, int w, int h, std::array<unsigned char, 3> color) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            std::copy(color.begin(), color.end(), &sheet.rgb[(static_cast<size_t>(y) * sheet.width + x) * 3]);
}

// Writes `text` (digits and E, N, D) at (x, y) in blocks of `scale` pixels.
void caption(Picture& sheet, int x, int y, const std::string& text, int scale) {
    for (char ch : text) {
        const auto& rows = glyph(ch);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (rows[static_cast<size_t>(r)] & (4 >> c))
                    fill(sheet, x + c * scale, y + r * scale, scale, scale, {255, 255, 255});
        x += 4 * scale;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact_sheet DIR MENU.png\n");
        return 64;
    }
    const std::filesystem::path dir = argv[1];
    Picture menu;
    if (!menu.load(argv[2])) {
        std::fprintf(stderr, "FAIL: cannot read the menu's picture %s\n", argv[2]);
        return 1;
    }
    std::vector<std::pair<std::string, Picture>> shots;
    for (int n = 1; n <= kMissions; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "mission%02d.png", n);
        Picture p;
        if (!p.load(dir / name)) {
            std::fprintf(stderr, "FAIL: no picture of mission %d's start (%s)\n", n, name);
            return 1;
        }
        if (detail(p) < 0.02) {
            std::fprintf(stderr, "FAIL: %s is flat (detail %.3f)\n", name, detail(p));
            return 1;
        }
        if (difference(p, menu) < 8) {
            std::fprintf(stderr, "FAIL: %s looks like the menu (difference %.1f)\n", name,
                         difference(p, menu));
            return 1;
        }
        shots.emplace_back(std::to_string(n), std::move(p));
    }
    Picture end;
    if (!end.load(dir / "end.png")) {
        std::fprintf(stderr, "FAIL: no picture of the road's end (end.png)\n");
        return 1;
    }
    if (detail(end) < 0.02 || difference(end, menu) >= 8) {
        std::fprintf(stderr, "FAIL: end.png is not the main menu (detail %.3f, difference %.1f)\n",
                     detail(end), difference(end, menu));
        return 1;
    }
    shots.emplace_back("END", std::move(end));
    const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
    Picture sheet;
    sheet.width = kColumns * (kThumbW + kGap) + kGap;
    sheet.height = rows * (kThumbH + kCaptionH + kGap) + kGap;
    sheet.rgb.assign(static_cast<size_t>(sheet.width) * sheet.height * 3, 24);
    for (size_t i = 0; i < shots.size(); ++i) {
        const int x0 = kGap + static_cast<int>(i % kColumns) * (kThumbW + kGap);
        const int y0 = kGap + static_cast<int>(i / kColumns) * (kThumbH + kCaptionH + kGap);
        const Picture thumb = shrink(shots[i].second, kThumbW, kThumbH);
        for (int y = 0; y < kThumbH; ++y)
            std::copy_n(&thumb.rgb[static_cast<size_t>(y) * kThumbW * 3], kThumbW * 3,
                        &sheet.rgb[(static_cast<size_t>(y0 + y) * sheet.width + x0) * 3]);
        fill(sheet, x0, y0 + kThumbH, kThumbW, kCaptionH, {60, 60, 70});
        caption(sheet, x0 + 6, y0 + kThumbH + 3, shots[i].first, 3);
    }
    const std::filesystem::path out = dir / "contact-sheet.png";
    if (!stbi_write_png(out.string().c_str(), sheet.width, sheet.height, 3, sheet.rgb.data(),
                        sheet.width * 3)) {
        std::fprintf(stderr, "FAIL: cannot write %s\n", out.string().c_str());
        return 1;
    }
    std::printf("contact sheet: %zu screenshots in %s\n", shots.size(), out.string().c_str());
    return 0;
}
