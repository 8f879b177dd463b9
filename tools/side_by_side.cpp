// Puts two pictures of the same view side by side on one canvas, the first on the left: the
// look of a view before and after a change, or at two graphics presets.
// Usage: side_by_side LEFT.png RIGHT.png OUT.png
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: side_by_side LEFT.png RIGHT.png OUT.png\n");
        return 2;
    }
    int w[2], h[2], n = 0;
    unsigned char* picture[2];
    for (int i = 0; i < 2; ++i) {
        picture[i] = stbi_load(argv[1 + i], &w[i], &h[i], &n, 3);
        if (!picture[i]) {
            std::fprintf(stderr, "side_by_side: cannot read %s: %s\n", argv[1 + i],
                         stbi_failure_reason());
            return 1;
        }
    }
    constexpr int kGap = 8;  // pixels of white between the two
    int width = w[0] + kGap + w[1], height = std::max(h[0], h[1]);
    std::vector<unsigned char> canvas(static_cast<size_t>(width) * height * 3, 255);
    for (int i = 0; i < 2; ++i) {
        int left = i == 0 ? 0 : w[0] + kGap;
        for (int y = 0; y < h[i]; ++y) {
            std::copy_n(picture[i] + static_cast<size_t>(y) * w[i] * 3, w[i] * 3,
                        canvas.begin() + (static_cast<size_t>(y) * width + left) * 3);
        }
        stbi_image_free(picture[i]);
    }
    if (!stbi_write_png(argv[3], width, height, 3, canvas.data(), width * 3)) {
        std::fprintf(stderr, "side_by_side: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
