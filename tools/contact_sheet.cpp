// Many pictures at a glance: each scaled down to one width and laid out in rows, in the order
// given, on one canvas. For looking over a whole run of screenshots at once.
// Usage: contact_sheet COLUMNS WIDTH OUT.png IN.png...
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// Each pixel of the small picture is the mean of the pixels of the big one it covers.
Picture Shrink(const unsigned char* from, int w, int h, int width) {
    Picture p;
    p.width = std::min(width, w);
    p.height = std::max(1, h * p.width / w);
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    for (int y = 0; y < p.height; ++y) {
        int y0 = y * h / p.height, y1 = std::max(y0 + 1, (y + 1) * h / p.height);
        for (int x = 0; x < p.width; ++x) {
            int x0 = x * w / p.width, x1 = std::max(x0 + 1, (x + 1) * w / p.width);
            for (int c = 0; c < 3; ++c) {
                long sum = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx) sum += from[(sy * w + sx) * 3 + c];
                p.rgb[(y * p.width + x) * 3 + c] =
                    static_cast<unsigned char>(sum / ((y1 - y0) * (x1 - x0)));
            }
        }
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    int columns = argc > 4 ? std::atoi(argv[1]) : 0;
    int width = argc > 4 ? std::atoi(argv[2]) : 0;
    if (columns < 1 || width < 16) {
        std::fprintf(stderr, "usage: contact_sheet COLUMNS WIDTH OUT.png IN.png...\n");
        return 2;
    }
    std::vector<Picture> pictures;
    for (int i = 4; i < argc; ++i) {
        int w = 0, h = 0, n = 0;
        unsigned char* data = stbi_load(argv[i], &w, &h, &n, 3);
        if (!data) {
            std::fprintf(stderr, "contact_sheet: cannot read %s: %s\n", argv[i],
                         stbi_failure_reason());
            return 1;
        }
        pictures.push_back(Shrink(data, w, h, width));
        stbi_image_free(data);
    }
    constexpr int kGap = 6;  // pixels of white around each picture
    int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    std::vector<int> rowHeight(rows, 0);
    for (size_t i = 0; i < pictures.size(); ++i)
        rowHeight[i / columns] = std::max(rowHeight[i / columns], pictures[i].height);
    int sheetWidth = kGap + columns * (width + kGap), sheetHeight = kGap;
    for (int h : rowHeight) sheetHeight += h + kGap;
    std::vector<unsigned char> sheet(static_cast<size_t>(sheetWidth) * sheetHeight * 3, 255);
    int top = kGap;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            size_t i = static_cast<size_t>(r) * columns + c;
            if (i >= pictures.size()) break;
            const Picture& p = pictures[i];
            int left = kGap + c * (width + kGap);
            for (int y = 0; y < p.height; ++y)
                std::copy_n(&p.rgb[static_cast<size_t>(y) * p.width * 3], p.width * 3,
                            &sheet[(static_cast<size_t>(top + y) * sheetWidth + left) * 3]);
        }
        top += rowHeight[r] + kGap;
    }
    if (!stbi_write_png(argv[3], sheetWidth, sheetHeight, 3, sheet.data(), sheetWidth * 3)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
