#include "platform/window/SurfacePatterns.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace platform::window {

namespace {

// Noise that tiles across the unit square: `cells` noise cells (a power of two) per side, the
// finer octaves on multiples of it so the wrap holds for each.
float TiledNoise(float u, float v, int cells, int octaves, float seed) {
    float sum = 0, amplitude = 1, total = 0;
    for (int o = 0; o < octaves && cells <= 256; ++o, cells *= 2, amplitude *= 0.5f) {
        sum +=
            amplitude * stb_perlin_noise3(u * cells, v * cells, seed + o * 7.3f, cells, cells, 0);
        total += amplitude;
    }
    return sum / total;  // about -0.7 .. 0.7
}

float Fract(float x) {
    return x - std::floor(x);
}

// How far a point of a cell is from the cell's nearest edge, in texels of a `size` texture, for
// the seams between boards, tiles and bricks.
float EdgeDistance(float fu, float fv, float cellsU, float cellsV, int size) {
    float du = std::min(fu, 1 - fu) * size / cellsU;
    float dv = std::min(fv, 1 - fv) * size / cellsV;
    return std::min(du, dv);
}

// A seam `width` texels wide, soft at its edge: 1 inside the cell, 0 in the seam.
float Seam(float distance, float width) {
    return std::clamp((distance - width * 0.5f) / std::max(width * 0.5f, 0.5f), 0.0f, 1.0f);
}

// A stable draw in 0..1 for a cell of a pattern.
float CellDraw(int i, int j, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u ^
                 static_cast<uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffff) / 65535.0f;
}

// The brightness of one texel at (u, v) in the unit square: about 1 on average.
float Texel(Surface s, float u, float v, int size) {
    switch (s) {
        case Surface::Plain:
        case Surface::Skin:
            return 1 + (s == Surface::Skin ? 0.04f * TiledNoise(u, v, 8, 2, 1) : 0);
        case Surface::Planks: {
            // Eight long boards across, each its own shade, their ends staggered, grain along.
            float boards = 8, across = v * boards;
            int board = static_cast<int>(across);
            float along = Fract(u + CellDraw(board, 0, 1));
            float grain = TiledNoise(u, v, 8, 3, 2) * 0.4f +
                          0.1f * std::sin((v * 96 + 8 * TiledNoise(u, v, 4, 2, 3)) * 6.2831853f);
            float seam = Seam(EdgeDistance(along, Fract(across), 1, boards, size), 1.2f);
            return (0.92f + 0.18f * CellDraw(board, 1, 4) + 0.14f * grain) * (0.6f + 0.4f * seam);
        }
        case Surface::Wood: {
            float rings = std::sin((v * 24 + 5 * TiledNoise(u, v, 4, 3, 5)) * 6.2831853f);
            return 1 + 0.08f * rings + 0.08f * TiledNoise(u, v * 4, 8, 3, 6);
        }
        case Surface::Tiles: {
            float n = 4, fu = Fract(u * n), fv = Fract(v * n);
            int i = static_cast<int>(u * n), j = static_cast<int>(v * n);
            float seam = Seam(EdgeDistance(fu, fv, n, n, size), 3);
            float glaze = 1.06f + 0.05f * CellDraw(i, j, 7) + 0.03f * TiledNoise(u, v, 16, 2, 8);
            return seam * glaze + (1 - seam) * 0.55f;
        }
        case Surface::Carpet:
            return 1 + 0.16f * TiledNoise(u, v, 64, 2, 9) + 0.08f * TiledNoise(u, v, 8, 2, 10);
        case Surface::Wallpaper: {
            // Stripes with a small diamond print between them.
            float stripe = 0.5f + 0.5f * std::cos(u * 8 * 6.2831853f);
            float du = std::abs(Fract(u * 8) - 0.5f), dv = std::abs(Fract(v * 8) - 0.5f);
            float print = std::clamp((0.2f - (du + dv)) * 20, 0.0f, 1.0f);
            return 1.02f + 0.06f * stripe - 0.1f * print + 0.03f * TiledNoise(u, v, 16, 2, 11);
        }
        case Surface::Brick: {
            // Eight courses of four bricks, every other course shifted half a brick.
            float rows = 8, per = 4, across = v * rows;
            int row = static_cast<int>(across);
            float shifted = u * per + (row % 2 ? 0.5f : 0);
            int brick = static_cast<int>(shifted);
            float seam = Seam(EdgeDistance(Fract(shifted), Fract(across), per, rows, size), 3);
            float face = 1.0f + 0.18f * (CellDraw(brick, row, 12) - 0.5f) +
                         0.1f * TiledNoise(u, v, 32, 2, 13);
            return seam * face + (1 - seam) * 1.25f;
        }
        case Surface::Plaster:
            return 1 + 0.08f * TiledNoise(u, v, 4, 4, 14) + 0.04f * TiledNoise(u, v, 64, 1, 15);
        case Surface::RoofTiles: {
            float rows = 8, per = 8, across = v * rows;
            int row = static_cast<int>(across);
            float shifted = u * per + (row % 2 ? 0.5f : 0);
            float fv = Fract(across), fu = Fract(shifted);
            // Each tile darkens towards its lower edge, where the next row overlaps it.
            float lap = 0.7f + 0.3f * fv;
            float side = Seam(std::min(fu, 1 - fu) * size / per, 2);
            return (lap + 0.12f * (CellDraw(static_cast<int>(shifted), row, 16) - 0.5f)) *
                   (0.7f + 0.3f * side) * 1.1f;
        }
        case Surface::Grass: {
            float blades = TiledNoise(u * 4, v, 64, 2, 17);
            float patches = TiledNoise(u, v, 4, 3, 18);
            return 1 + 0.22f * blades + 0.16f * patches;
        }
        case Surface::Paving: {
            float n = 2, fu = Fract(u * n), fv = Fract(v * n);
            int i = static_cast<int>(u * n), j = static_cast<int>(v * n);
            float seam = Seam(EdgeDistance(fu, fv, n, n, size), 4);
            float stone =
                1 + 0.1f * (CellDraw(i, j, 19) - 0.5f) + 0.12f * TiledNoise(u, v, 64, 2, 20);
            return seam * stone + (1 - seam) * 0.6f;
        }
        case Surface::Fabric: {
            int x = static_cast<int>(u * size), y = static_cast<int>(v * size);
            float weave = ((x / 2 + y / 2) % 2) ? 1.06f : 0.94f;
            return weave + 0.06f * TiledNoise(u, v, 16, 2, 21);
        }
        case Surface::Metal:
            return 1 + 0.1f * TiledNoise(u * 0.05f, v, 128, 2, 22) +
                   0.04f * TiledNoise(u, v, 4, 2, 23);
    }
    return 1;
}

}  // namespace

std::vector<uint8_t> MakeSurfacePattern(Surface surface, int size) {
    size = std::clamp(size, 4, 256);
    std::vector<float> brightness(static_cast<size_t>(size) * size);
    double sum = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            float b = std::max(Texel(surface, u, v, size), 0.0f);
            brightness[static_cast<size_t>(y) * size + x] = b;
            sum += b;
        }
    }
    // Brought to a mean of 0.8 whatever the pattern's joints and grain add up to, so the tint is
    // the colour seen from afar.
    float scale = sum > 0 ? static_cast<float>(0.8 * brightness.size() / sum) : 0.8f;
    std::vector<uint8_t> texels(brightness.size());
    for (size_t i = 0; i < texels.size(); ++i) {
        texels[i] =
            static_cast<uint8_t>(std::clamp(brightness[i] * scale * 255.0f + 0.5f, 0.0f, 255.0f));
    }
    return texels;
}

std::vector<uint8_t> MakeAllSurfacePatterns(int size) {
    size = std::clamp(size, 4, 256);
    size_t layer = static_cast<size_t>(size) * size;
    std::vector<uint8_t> all(layer * kSurfaceCount);
    std::vector<std::thread> makers;
    for (int i = 0; i < kSurfaceCount; ++i) {
        makers.emplace_back([&all, layer, size, i] {
            std::vector<uint8_t> one = MakeSurfacePattern(static_cast<Surface>(i), size);
            std::copy(one.begin(), one.end(), all.begin() + static_cast<std::ptrdiff_t>(layer * i));
        });
    }
    for (auto& t : makers) t.join();
    return all;
}

}  // namespace platform::window
