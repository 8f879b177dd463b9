// Draws the game's icon (the neighbour's house at night, a pair of eyes peeking from a lit
// window) at the sizes a desktop looks for, as PNG files under
// OUT/<size>x<size>/apps/<name>.png. Each pixel is averaged over a grid of samples, so the
// small sizes stay smooth.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Rgba {
    float r, g, b, a;
};

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSamples = 4;  // per side of a pixel

bool InBox(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

bool InRoundedSquare(float x, float y, float radius) {
    float cx = std::clamp(x, radius, 1 - radius), cy = std::clamp(y, radius, 1 - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

// The roof: a triangle from the eaves up to its ridge.
bool InRoof(float x, float y) {
    const float apex = 0.16f, eaves = 0.47f, halfWidth = 0.37f;
    if (y < apex || y > eaves) return false;
    float half = halfWidth * (y - apex) / (eaves - apex);
    return std::abs(x - 0.5f) <= half;
}

// The colour at a point of the unit square, +y down; transparent outside the backdrop.
Rgba Paint(float x, float y) {
    if (!InRoundedSquare(x, y, 0.18f)) return {0, 0, 0, 0};
    Rgba night{0.10f + 0.06f * y, 0.13f + 0.07f * y, 0.25f + 0.11f * y, 1};
    auto eye = [&](float cx, float cy) { return std::hypot(x - cx, y - cy) <= 0.022f; };
    if (eye(0.325f, 0.585f) || eye(0.375f, 0.585f)) return {0.08f, 0.06f, 0.05f, 1};
    if (InBox(x, y, 0.28f, 0.53f, 0.42f, 0.64f) || InBox(x, y, 0.58f, 0.53f, 0.72f, 0.64f))
        return {1.0f, 0.84f, 0.32f, 1};  // lit windows
    if (InBox(x, y, 0.445f, 0.67f, 0.555f, 0.85f)) return {0.45f, 0.26f, 0.13f, 1};  // the door
    if (InRoof(x, y)) return {0.80f, 0.2f, 0.15f, 1};
    if (InBox(x, y, 0.64f, 0.2f, 0.71f, 0.36f)) return {0.55f, 0.2f, 0.16f, 1};  // chimney
    if (InBox(x, y, 0.21f, 0.46f, 0.79f, 0.85f)) return {0.93f, 0.83f, 0.65f, 1};  // the walls
    if (y > 0.85f) return {0.22f, 0.42f, 0.22f, 1};                                // the lawn
    if (std::hypot(x - 0.8f, y - 0.2f) <= 0.06f) return {0.96f, 0.95f, 0.85f, 1};  // the moon
    return night;
}

std::vector<unsigned char> Draw(int size) {
    std::vector<unsigned char> pixels(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    Rgba c = Paint((px + (sx + 0.5f) / kSamples) / size,
                                   (py + (sy + 0.5f) / kSamples) / size);
                    // Colour weighted by cover, so an edge blends with what lies behind the icon.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            }
            unsigned char* out = &pixels[(static_cast<size_t>(py) * size + px) * 4];
            float n = kSamples * kSamples;
            auto byte = [](float v) {
                return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            out[0] = byte(a > 0 ? r / a : 0);
            out[1] = byte(a > 0 ? g / a : 0);
            out[2] = byte(a > 0 ? b / a : 0);
            out[3] = byte(a / n);
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR ICON_NAME\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    for (int size : kSizes) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::path dir = out / folder / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::filesystem::path file = dir / (std::string(argv[2]) + ".png");
        std::vector<unsigned char> pixels = Draw(size);
        if (ec || !stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
            return 1;
        }
    }
    return 0;
}
