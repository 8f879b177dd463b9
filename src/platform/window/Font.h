#pragma once

#include <cstdint>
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
    std::vector<unsigned char> packed;  // the rasteriser's packed glyph records, one per glyph
    float ascent = 0, lineHeight = 0;
};

// Where the system keeps the game's font: asked of fontconfig, with the usual path as a fallback.
std::filesystem::path FindFontFile(const std::filesystem::path& family);
// A font of the system that has a glyph for the character, as fontconfig picks it for a sans
// serif text that needs it; empty when none has.
std::filesystem::path FindFallbackFontFile(char32_t character);

// A TrueType font with atlases baked on demand, one per pixel size. It draws the characters it
// has been asked for (Latin-1 from the start): those the main font lacks come from the system's
// fallback fonts, and a character no font has is drawn as '?'.
class Font {
  public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Load(const std::filesystem::path& file, std::string& error);
    bool loaded() const { return !faces_.empty(); }
    // Makes every character of the UTF-8 text drawable from the next atlas on; returns the
    // characters that no font of the system has.
    std::vector<char32_t> Require(std::string_view text);
    // The file of the font that draws the character; empty for one not asked for, or one that
    // no font has.
    std::filesystem::path FaceOf(char32_t character) const;
    // Grows whenever the characters grow: atlases made before are stale.
    uint64_t version() const { return version_; }

    const FontAtlas& Atlas(int pixelSize);
    // Pixel width of one line of text.
    float Measure(std::string_view text, int pixelSize);
    // Lines broken at spaces to fit `maxWidth`, and at explicit line breaks.
    std::vector<std::string> Wrap(std::string_view text, int pixelSize, float maxWidth);
    // Quads for the lines centred in the rectangle (x, y, width, height), one under the other.
    std::vector<GlyphQuad> LayoutLines(const std::vector<std::string>& lines, int pixelSize,
                                       const Vec4& rect);
    // The same for the text wrapped to the rectangle's width.
    std::vector<GlyphQuad> Layout(std::string_view text, int pixelSize, const Vec4& rect);

  private:
    struct Face;
    struct FontConfigHandle;
    int FaceFor(char32_t character, std::unique_ptr<FontConfigHandle>& fc);
    int GlyphIndex(char32_t character) const;

    std::vector<std::unique_ptr<Face>> faces_;  // the main font first
    std::map<char32_t, int> faceOf_;            // every character asked for; -1: no font has it
    std::map<char32_t, int> glyphOf_;           // its place in an atlas's glyph records
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
    uint64_t version_ = 1;
};

// Code points of UTF-8 text; a broken sequence reads as '?'.
std::vector<int> DecodeText(std::string_view text);

}  // namespace platform::window
