/*
 * Finds a font file through fontconfig, bakes its glyphs with stb_truetype into one sheet per
 * pixel size, and turns UTF-8 text into textured quads. Load has to succeed before Atlas is
 * called, since the sheets are drawn from the file's bytes kept in memory. Layout takes its lines
 * from Wrap, which takes its widths from Measure. Measure and Layout share DecodeText, GlyphIndex
 * and the cached sheet, so a line is centred by the widths of the glyphs it shows.
 */
#include "platform/window/Font.h"

#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace platform::window {

namespace {

constexpr int kFirstChar = 32;
constexpr int kCharCount = 224;  // 32..255
constexpr int kMinSize = 6, kMaxSize = 160;

const stbtt_packedchar* Packed(const FontAtlas& a) {
    return reinterpret_cast<const stbtt_packedchar*>(a.packed.data());
}

// 'A' (65) gives 33; the euro sign (8364) lies past the table and gives 31, the place of '?'.
int GlyphIndex(int codePoint) {
    int i = codePoint - kFirstChar;
    return i >= 0 && i < kCharCount ? i : '?' - kFirstChar;
}

}  // namespace

std::filesystem::path FindFontFile(const std::string& family) {
    std::filesystem::path found;
    // A configuration of our own, freed here: the process-wide one would live until exit.
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // Copied before `match` is destroyed, because the string belongs to that pattern.
            found = reinterpret_cast<const char*>(file);
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
    }
    if (found.empty()) found = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return found;
}

std::vector<int> DecodeText(std::string_view text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // The lead byte keeps its low bits and each later byte adds six: C3 A9 starts as 3, then 3
        // * 64 + 41 = 233, which is 'é'.
        int cp = length == 1 ? c : c & (0xFF >> (length + 1));
        // The length is checked before the loop reads ahead, so a sequence cut off by the end of
        // the text is not read past it. A stray continuation byte counts as length 1 and fails for
        // being 0x80 or more.
        bool valid = length == 1 ? c < 0x80 : i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : '?');
        // A bad sequence costs one byte, so C3 41 reads as '?' and then 'A'.
        i += valid ? length : 1;
    }
    return out;
}

bool Font::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (bytes.empty() ||
        !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        error = "cannot read the font " + file.string();
        return false;
    }
    // Reached once the new font has proved readable; a failed load leaves the old font and its
    // sheets in place. Clearing the sheets ends every reference Atlas has handed out.
    data_ = std::move(bytes);
    atlases_.clear();
    return true;
}

const FontAtlas& Font::Atlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    // Each sheet has its own allocation, so a reference to one stays good while others are baked.
    // Sizes are clamped first: 4 and 6 share one sheet.
    auto& slot = atlases_[pixelSize];
    if (slot) return *slot;
    slot = std::make_unique<FontAtlas>();
    FontAtlas& a = *slot;
    a.pixelSize = pixelSize;
    a.packed.resize(sizeof(stbtt_packedchar) * kCharCount);
    // Grow the sheet until every glyph fits.
    for (int side = 256; side <= 4096; side *= 2) {
        a.width = a.height = side;
        // Starts from a blank sheet, wiping what a smaller, failed try has drawn.
        a.pixels.assign(static_cast<size_t>(side) * side, 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, a.pixels.data(), side, side, 0, 1, nullptr)) break;
        int ok =
            stbtt_PackFontRange(&pc, data_.data(), 0, static_cast<float>(pixelSize), kFirstChar,
                                kCharCount, reinterpret_cast<stbtt_packedchar*>(a.packed.data()));
        stbtt_PackEnd(&pc);
        if (ok) break;
    }
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    a.ascent = ascent * scale;
    a.lineHeight = (ascent - descent + gap) * scale;
    return a;
}

float Font::Measure(std::string_view text, int pixelSize) {
    if (!loaded()) return 0;
    const FontAtlas& a = Atlas(pixelSize);
    float width = 0;
    for (int cp : DecodeText(text)) width += Packed(a)[GlyphIndex(cp)].xadvance;
    return width;
}

std::vector<std::string> Font::Wrap(std::string_view text, int pixelSize, float maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // `<=` keeps the empty line after a final line break: "a\n" gives "a" and "", and empty text
    // gives one empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        std::string line;
        size_t i = 0;
        while (i <= paragraph.size()) {
            size_t space = paragraph.find(' ', i);
            std::string_view word =
                paragraph.substr(i, space == std::string_view::npos ? paragraph.npos : space - i);
            std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            // A word too wide by itself still gets a line, uncut. With words 20 wide, spaces 5 and
            // a limit of 50, "aa bb cc" breaks after "bb": 45 fits, 70 does not.
            if (!line.empty() && Measure(candidate, pixelSize) > maxWidth) {
                lines.push_back(line);
                line = std::string(word);
            } else {
                line = candidate;
            }
            if (space == std::string_view::npos) break;
            i = space + 1;
        }
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<GlyphQuad> Font::Layout(std::string_view text, int pixelSize, const Vec4& rect) {
    std::vector<GlyphQuad> quads;
    if (!loaded() || text.empty()) return quads;
    const FontAtlas& a = Atlas(pixelSize);
    std::vector<std::string> lines = Wrap(text, pixelSize, rect.z);
    float blockHeight = a.lineHeight * static_cast<float>(lines.size());
    // Centres the block, then steps down to the first baseline: y 100, height 60, two lines of 20
    // and an ascent of 15 give 100 + 10 + 15 = 125. Text taller than the rectangle sticks out
    // equally above and below.
    float baseline = std::round(rect.y + (rect.w - blockHeight) * 0.5f + a.ascent);
    for (const std::string& line : lines) {
        float x = std::round(rect.x + (rect.z - Measure(line, pixelSize)) * 0.5f);
        float y = baseline;
        for (int cp : DecodeText(line)) {
            stbtt_aligned_quad q;
            // Moves `x` on by the glyph's advance; the final 1 snaps the quad to whole pixels.
            stbtt_GetPackedQuad(Packed(a), a.width, a.height, GlyphIndex(cp), &x, &y, &q, 1);
            quads.push_back({q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1});
        }
        baseline += a.lineHeight;
    }
    return quads;
}

}  // namespace platform::window
