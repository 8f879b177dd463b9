/*
 * Turns UTF-8 text into textured quads: fontconfig finds font files, stb_truetype bakes their
 * glyphs into one atlas per pixel size, and the layout reads the baked records. Load must succeed
 * first; it seeds the characters through Require, which gives each drawable one a face and a place
 * in the glyph records, and Atlas bakes in that same order. Measure and the layout then look
 * characters up by that place. The faces, both character maps, the atlases and the version
 * therefore have to stay in step, and new glyphs throw away the atlases made so far, with any
 * reference to them.
 */
#include "platform/window/Font.h"

#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace platform::window {

namespace fs = std::filesystem;

namespace {

constexpr int kMinSize = 6, kMaxSize = 160;
constexpr char32_t kMissing = '?';

const stbtt_packedchar* Packed(const FontAtlas& a) {
    return reinterpret_cast<const stbtt_packedchar*>(a.packed.data());
}

// A file that cannot be opened yields no bytes, so it fails in the same way as an empty one.
bool ReadFile(const fs::path& file, std::vector<unsigned char>& bytes) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

// A configuration of our own, freed with it: the process-wide one would live until exit.
class FontConfig {
  public:
    FontConfig() : config_(FcInitLoadConfigAndFonts()) {}
    ~FontConfig() {
        if (config_) FcConfigDestroy(config_);
    }
    // A copy would destroy the same configuration twice.
    FontConfig(const FontConfig&) = delete;
    FontConfig& operator=(const FontConfig&) = delete;
    FcConfig* get() const { return config_; }

  private:
    FcConfig* config_;
};

// fontconfig's best match for the pattern, as a file, if it has the character `mustHave` (0:
// any); empty for none.
fs::path Match(const FontConfig& fc, FcPattern* pattern, char32_t mustHave) {
    fs::path found;
    FcConfig* config = fc.get();
    if (!config) return found;
    // Both substitutions must run before FcFontMatch, and they change the caller's pattern in
    // place; the caller still owns and destroys it.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    FcCharSet* has = nullptr;
    bool covers = mustHave == 0 ||
                  (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
                   FcCharSetHasChar(has, mustHave));
    // The string belongs to `match`, so it is copied into the path before `match` is destroyed.
    if (match && covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        found = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    return found;
}

fs::path FallbackFor(const FontConfig& fc, char32_t character) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!pattern) return {};
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    // The character set only steers the choice: the best match may still lack the character, which
    // is why Match checks for it again. The pattern keeps its own hold on the set, so ours can be
    // released at once.
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    fs::path found = Match(fc, pattern, character);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

struct Font::FontConfigHandle {
    FontConfig config;
};

struct Font::Face {
    fs::path file;
    std::vector<unsigned char> data;
    // Points into `data`, whose bytes must stay in place for as long as glyphs are read through
    // it.
    stbtt_fontinfo info{};

    bool Open(const fs::path& from) {
        file = from;
        return ReadFile(from, data) &&
               stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
    }
    bool Has(char32_t c) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0; }
};

fs::path FindFontFile(const fs::path& family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    // With no character demanded, a substitute for an unknown family is accepted too. The
    // temporary configuration lives until Match has returned its own copy of the path.
    fs::path found = pattern ? Match(FontConfig(), pattern, 0) : fs::path();
    if (pattern) FcPatternDestroy(pattern);
    if (found.empty()) found = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return found;
}

fs::path FindFallbackFontFile(char32_t character) {
    return FallbackFor(FontConfig(), character);
}

std::vector<int> DecodeText(std::string_view text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length. For C3 A9, C3 >> 5 is 6, so the length is 2;
        // the mask 0x1F leaves 3, and (3 << 6) | 0x29 is 0xE9. A stray continuation byte falls to
        // length 1 and fails the check below.
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        int cp = length == 1 ? c : c & (0xFF >> (length + 1));
        bool valid = length == 1 ? c < 0x80 : i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : '?');
        // After a broken sequence only one byte is skipped, so decoding can pick up at the next
        // good character; E2 82 at the end of the text reads as two '?'.
        i += valid ? length : 1;
    }
    return out;
}

// Defined here, where Face is a complete type, as destroying the unique_ptrs to it requires.
Font::Font() = default;
Font::~Font() = default;

bool Font::Load(const fs::path& file, std::string& error) {
    // Opened before anything is cleared, so a failed load leaves the current font as it was. A
    // successful one forgets the characters asked for earlier; they must be required again.
    auto face = std::make_unique<Face>();
    if (!face->Open(file)) {
        error = "cannot read the font " + file.string();
        return false;
    }
    faces_.clear();
    faces_.push_back(std::move(face));
    faceOf_.clear();
    glyphOf_.clear();
    atlases_.clear();
    ++version_;
    std::string latin1;
    for (char32_t c = 0x20; c <= 0xFF; ++c) {
        if (c >= 0x7F && c < 0xA0) continue;  // control characters
        if (c < 0x80) {
            latin1 += static_cast<char>(c);
        } else {
            // Two-byte UTF-8: 0xFC becomes C3 BC.
            latin1 += static_cast<char>(0xC0 | (c >> 6));
            latin1 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    Require(latin1);
    return true;
}

int Font::FaceFor(char32_t c, std::unique_ptr<FontConfigHandle>& fc) {
    // Earlier faces win, so the main font is preferred, and a fallback already loaded serves
    // further characters without asking fontconfig.
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i]->Has(c)) return static_cast<int>(i);
    }
    // Made once for all the characters the loaded fonts lack: reading the system's fonts is slow.
    if (!fc) fc = std::make_unique<FontConfigHandle>();
    fs::path file = FallbackFor(fc->config, c);
    if (file.empty()) return -1;
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i]->file == file) return -1;  // fontconfig's best has no glyph for it either
    }
    auto face = std::make_unique<Face>();
    // Open takes the first font in the file, so the glyph is looked up in the very face the atlas
    // will bake from.
    if (!face->Open(file) || !face->Has(c)) return -1;
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size()) - 1;
}

std::vector<char32_t> Font::Require(std::string_view text) {
    std::vector<char32_t> missing;
    if (!loaded()) return missing;
    bool grew = false;
    std::unique_ptr<FontConfigHandle> fc;
    for (int cp : DecodeText(text)) {
        auto c = static_cast<char32_t>(cp);
        if (c < 0x20) continue;  // line breaks and the like have no glyph
        auto it = faceOf_.find(c);
        if (it == faceOf_.end()) {
            // A failure is stored as -1 too, so the slow search runs once per character; only a
            // character that found a face makes the atlases stale.
            it = faceOf_.emplace(c, FaceFor(c, fc)).first;
            grew = grew || it->second >= 0;
        }
        if (it->second < 0 && std::find(missing.begin(), missing.end(), c) == missing.end())
            missing.push_back(c);
    }
    if (grew) {
        // The atlases order their glyphs face by face; a new one reorders them all.
        glyphOf_.clear();
        // With 'A' and U+2013 in face 0 and U+0416 in face 1, the places are 0, 1 and 2: by face
        // first, then by code point.
        int next = 0;
        for (size_t f = 0; f < faces_.size(); ++f) {
            for (auto& [c, face] : faceOf_) {
                if (face == static_cast<int>(f)) glyphOf_[c] = next++;
            }
        }
        atlases_.clear();
        ++version_;
    }
    return missing;
}

fs::path Font::FaceOf(char32_t c) const {
    auto it = faceOf_.find(c);
    return it == faceOf_.end() || it->second < 0 ? fs::path() : faces_[it->second]->file;
}

int Font::GlyphIndex(char32_t c) const {
    auto it = glyphOf_.find(c);
    if (it != glyphOf_.end()) return it->second;
    // Load requires '?' with the rest of Latin-1, so it has a place here provided some face has
    // it.
    return glyphOf_.at(kMissing);
}

const FontAtlas& Font::Atlas(int pixelSize) {
    // Sizes beyond the limits share the atlas at the limit: asking for 200 gives glyphs and widths
    // of size 160.
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto& slot = atlases_[pixelSize];
    if (slot) return *slot;
    slot = std::make_unique<FontAtlas>();
    FontAtlas& a = *slot;
    a.pixelSize = pixelSize;
    a.packed.resize(sizeof(stbtt_packedchar) * glyphOf_.size());
    auto* records = reinterpret_cast<stbtt_packedchar*>(a.packed.data());
    // Each face's characters in one range, in the order of their glyph records.
    std::vector<std::vector<int>> characters(faces_.size());
    // The map runs by code point, as in Require's numbering, so the records packed face after face
    // land at the places in `glyphOf_`.
    for (auto& [c, index] : glyphOf_) characters[faceOf_.at(c)].push_back(static_cast<int>(c));
    // Grow the sheet until every glyph fits.
    for (int side = 256; side <= 4096; side *= 2) {
        a.width = a.height = side;
        a.pixels.assign(static_cast<size_t>(side) * side, 0);
        stbtt_pack_context pc;
        // One pixel of padding keeps neighbouring glyphs from bleeding into each other when the
        // atlas is filtered.
        if (!stbtt_PackBegin(&pc, a.pixels.data(), side, side, 0, 1, nullptr)) break;
        bool ok = true;
        int first = 0;
        for (size_t f = 0; f < faces_.size() && ok; ++f) {
            if (characters[f].empty()) continue;
            stbtt_pack_range range{};
            range.font_size = static_cast<float>(pixelSize);
            range.array_of_unicode_codepoints = characters[f].data();
            range.num_chars = static_cast<int>(characters[f].size());
            range.chardata_for_range = records + first;
            // Zero means that something did not fit; the whole pack then starts again on a sheet
            // twice as wide and high, overwriting the records.
            ok = stbtt_PackFontRanges(&pc, faces_[f]->data.data(), 0, &range, 1) != 0;
            first += range.num_chars;
        }
        stbtt_PackEnd(&pc);
        if (ok) break;
    }
    // Only the main font sets the line metrics, so fallback glyphs do not shift the spacing. The
    // descent is negative: with ascent 1500, descent -500 and gap 200 at size 20, the scale is
    // 0.01, the ascent 15 and the line height 22.
    const stbtt_fontinfo& info = faces_.front()->info;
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
    // `<=` lets empty text give one empty line, and a closing line break a last empty one.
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
            // A word wider than the limit is not split: it starts on an empty line and overruns
            // it. Spaces at the start of a paragraph vanish, since the line is still empty there.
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

std::vector<GlyphQuad> Font::LayoutLines(const std::vector<std::string>& lines, int pixelSize,
                                         const Vec4& rect) {
    std::vector<GlyphQuad> quads;
    if (!loaded()) return quads;
    // Measure asks for the same size below and gets this cached atlas, so the reference stays
    // valid.
    const FontAtlas& a = Atlas(pixelSize);
    float blockHeight = a.lineHeight * static_cast<float>(lines.size());
    // For a rectangle at y 100, 50 high, one line of height 20 and ascent 15 has its baseline at
    // 100 + 15 + 15 = 130. A block taller than the rectangle spills equally over both ends.
    float baseline = std::round(rect.y + (rect.w - blockHeight) * 0.5f + a.ascent);
    for (const std::string& line : lines) {
        float x = std::round(rect.x + (rect.z - Measure(line, pixelSize)) * 0.5f);
        float y = baseline;
        for (int cp : DecodeText(line)) {
            stbtt_aligned_quad q;
            // Moves `x` on by the glyph's advance; the final 1 snaps the quad to whole pixels,
            // while `x` itself keeps its fraction.
            stbtt_GetPackedQuad(Packed(a), a.width, a.height, GlyphIndex(cp), &x, &y, &q, 1);
            quads.push_back({q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1});
        }
        baseline += a.lineHeight;
    }
    return quads;
}

std::vector<GlyphQuad> Font::Layout(std::string_view text, int pixelSize, const Vec4& rect) {
    if (!loaded() || text.empty()) return {};
    return LayoutLines(Wrap(text, pixelSize, rect.z), pixelSize, rect);
}

}  // namespace platform::window
