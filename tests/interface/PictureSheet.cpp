// Pictures laid out as thumbnails on one sheet, in the order given, four to a row.
//   picture_sheet OUT.png IN.png...
#include <cstdio>
#include <vector>

#include "stb_image_write.h"
#include "support/RgbPicture.h"

namespace {

// Loads the pictures, shrinks each one to 480 x 270 and copies them row by row into a single RGB
// sheet, which is written as a PNG.
constexpr int kThumbW = 480, kThumbH = 270, kColumns = 4, kGap = 8;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_sheet OUT.png IN.png...\n");
        return 64;
    }
    std::vector<support::RgbPicture> thumbs;
    for (int i = 2; i < argc; ++i) {
        support::RgbPicture p;
        if (!p.load(argv[i])) {
            std::fprintf(stderr, "FAIL: cannot read %s\n", argv[i]);
            return 1;
        }
        thumbs.push_back(support::shrink(p, kThumbW, kThumbH));
    }
    const int count = static_cast<int>(thumbs.size());
    // Rounds up so a part-filled last row still counts: 5 pictures give (5 + 3) / 4 = 2 rows, and
    // a sheet 2 * 278 + 8 = 564 pixels high.
    const int rows = (count + kColumns - 1) / kColumns;
    support::RgbPicture sheet;
    sheet.width = kColumns * (kThumbW + kGap) + kGap;
    sheet.height = rows * (kThumbH + kGap) + kGap;
    // The dark grey fill shows in the gaps and in the unused cells of the last row.
    sheet.rgb.assign(static_cast<size_t>(sheet.width) * sheet.height * 3, 24);
    for (int i = 0; i < count; ++i) {
        const int x0 = kGap + (i % kColumns) * (kThumbW + kGap);
        const int y0 = kGap + (i / kColumns) * (kThumbH + kGap);
        // Thumb rows are read as kThumbW * 3 packed bytes, so the copy relies on shrink returning
        // exactly kThumbW x kThumbH.
        for (int y = 0; y < kThumbH; ++y)
            std::copy_n(&thumbs[static_cast<size_t>(i)].rgb[static_cast<size_t>(y) * kThumbW * 3],
                        kThumbW * 3, &sheet.rgb[(static_cast<size_t>(y0 + y) * sheet.width + x0) * 3]);
    }
    if (!stbi_write_png(argv[1], sheet.width, sheet.height, 3, sheet.rgb.data(), sheet.width * 3)) {
        std::fprintf(stderr, "FAIL: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
