#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace platform::window {

// One glyph placed on screen: pixel rectangle and atlas coordinates.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// The glyphs of one pixel size baked into a single-channel atlas.
struct FontAtlas {
    int pixelSize = 0;
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    std::vector<unsigned char> packed;  // the rasteriser's packed glyph records
    float ascent = 0, lineHeight = 0;
};

// Where the system keeps the game's font: asked of fontconfig, with the usual path as a fallback.
std::filesystem::path FindFontFile(const std::string& family);

// A TrueType font with atlases baked on demand, one per pixel size, covering Latin-1.
class Font {
  public:
    bool Load(const std::filesystem::path& file, std::string& error);
    bool loaded() const { return !data_.empty(); }
    const FontAtlas& Atlas(int pixelSize);
    // Pixel width of one line of text.
    float Measure(std::string_view text, int pixelSize);
    // Lines broken at spaces to fit `maxWidth`, and at explicit line breaks.
    std::vector<std::string> Wrap(std::string_view text, int pixelSize, float maxWidth);
    // Quads for the text centred in the rectangle (x, y, width, height), lines wrapped to its
    // width.
    std::vector<GlyphQuad> Layout(std::string_view text, int pixelSize, const Vec4& rect);

  private:
    std::vector<unsigned char> data_;
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

// Latin-1 code points of UTF-8 text; anything beyond reads as '?'.
std::vector<int> DecodeText(std::string_view text);

}  // namespace platform::window
