/*
 * Draws a laid-out interface as coloured, textured quads in window pixels. Create builds the GL
 * objects; a frame then runs Begin, the drawing calls and End. Rectangles, discs, panels, sprites
 * and text come down to Quad, which only queues vertices and batches, so nothing reaches the
 * screen before End. Shapes share one picture of a disc, while text takes one atlas texture per
 * font size. Atlas textures and cached text layouts belong to one version of the font and are
 * replaced when that version changes.
 */
#include "platform/window/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLabel.h"
#include "platform/window/UiTexts.h"

namespace platform::window {

namespace {

// Takes window pixels counted from the top left to clip space: in a window 1280 wide, x = 320
// gives -0.5, and y = 0 gives 1, the top edge.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The texture has one channel, read as coverage: it scales the alpha and leaves the vertex colour
// alone, so one picture serves for any tint.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r); }
)";

// Floats per vertex. The attribute list in Create and the values Quad appends must both add up to
// this, since Quad divides by it to find a batch's first vertex.
constexpr int kFloats = 8;
constexpr int kDiscSize = 64;

GLuint MakeTexture(int width, int height, const unsigned char* pixels) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are packed one byte a texel. At GL's default alignment of 4, an atlas whose width is no
    // multiple of four would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

Color Dim(const Color& c, float factor) {
    return Color(Vec3(c) * factor, c.w);
}

Color Faded(const Color& c, float opacity) {
    return Color(Vec3(c), c.w * opacity);
}

// Takes the colour to its brightness and squeezes that towards the middle: white becomes 0.9 and
// black 0.1. The alpha drops to 0.55 of what it was, so the control also recedes into what lies
// behind it.
Color Greyed(const Color& c) {
    float grey = 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
    return Color(Vec3(grey * 0.8f + 0.1f), c.w * 0.55f);
}

}  // namespace

// Does nothing once it has succeeded. If the program does not build, created_ stays false and End
// draws nothing, and a later call tries again.
bool UiRenderer::Create(std::string& error) {
    if (created_) return true;
    if (!program_.Build("interface", kVertex, kFragment, error)) return false;
    screenUniform_ = program_.Uniform("uScreen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the attribute layout together with the buffer bound at that moment,
    // so both are bound before the attributes are described.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    PackedFloatAttributes({2, 2, 4});  // position, place in the texture, colour: kFloats
    glBindVertexArray(0);
    std::vector<unsigned char> disc(static_cast<size_t>(kDiscSize) * kDiscSize);
    for (int y = 0; y < kDiscSize; ++y) {
        for (int x = 0; x < kDiscSize; ++x) {
            // Texel centres are mapped to -1..1, and the distance left to the rim is counted in
            // texels, 32 to the radius. At 0.99 from the centre 0.32 of a texel is left, stored as
            // 81; from one texel inwards the disc is solid. That ramp is what smooths round
            // shapes.
            float dx = (x + 0.5f) / kDiscSize * 2 - 1, dy = (y + 0.5f) / kDiscSize * 2 - 1;
            float edge =
                std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * kDiscSize * 0.5f, 0.0f, 1.0f);
            disc[y * kDiscSize + x] = static_cast<unsigned char>(edge * 255);
        }
    }
    disc_ = MakeTexture(kDiscSize, kDiscSize, disc.data());

    created_ = true;
    return true;
}

void UiRenderer::Release() {
    if (!created_) return;
    program_.Release();
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteTextures(1, &disc_);
    // Textures made stale during a frame are no longer in atlasTextures_, so both lists have to be
    // emptied.
    for (auto& [size, t] : atlasTextures_) glDeleteTextures(1, &t);
    for (GLuint t : staleTextures_) glDeleteTextures(1, &t);
    Abandon();
}

// Drops the handles without a GL call, for when their context is gone, and as the last step of
// Release. The loaded font stays, so after another Create the atlases are only uploaded again as
// texts ask for them.
void UiRenderer::Abandon() {
    program_.Abandon();
    vao_ = vbo_ = disc_ = 0;
    atlasTextures_.clear();
    staleTextures_.clear();
    layouts_.clear();
    created_ = false;
}

void UiRenderer::LoadFont(ErrorLog& log, const Texts& texts) {
    if (fontTried_) return;
    // Set before the attempt, so a missing font is logged once and not on each call.
    fontTried_ = true;
    std::string error;
    if (!font_.Load(FindFontFile("DejaVu Sans"), error)) {
        log.Write("interface: " + error + "; text is not drawn");
        return;
    }
    // Every character of every table at once, so the atlases are made once, not on each new word.
    for (const Language& l : texts.languages()) {
        const TextTable* table = texts.Table(l.code);
        std::string all;
        for (const auto& [key, words] : table->entries) all += words;
        for (char32_t c : font_.Require(all)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            log.Write("interface: no font of this system draws the character " + std::string(code) +
                      " of " + table->source + "; it shows as '?'");
        }
    }
}

// Uploads an atlas the first time its size is drawn. The key is the size the atlas itself reports,
// so requests answered with the same atlas size share one texture.
GLuint UiRenderer::AtlasTexture(int pixelSize) {
    const FontAtlas& a = font_.Atlas(pixelSize);
    auto it = atlasTextures_.find(a.pixelSize);
    if (it != atlasTextures_.end()) return it->second;
    GLuint t = MakeTexture(a.width, a.height, a.pixels.data());
    atlasTextures_[a.pixelSize] = t;
    return t;
}

void UiRenderer::Begin(int width, int height) {
    // The batches that may still name these textures belong to the previous frame and are cleared
    // below, so the textures can go now.
    for (GLuint t : staleTextures_) glDeleteTextures(1, &t);
    staleTextures_.clear();
    if (fontVersion_ != font_.version()) {
        // New characters make new atlases: what was made from the old ones is stale.
        for (auto& [size, t] : atlasTextures_) glDeleteTextures(1, &t);
        atlasTextures_.clear();
        layouts_.clear();
        fontVersion_ = font_.version();
    }
    width_ = width;
    height_ = height;
    vertices_.clear();
    batches_.clear();
    drawCalls_ = 0;
}

// Queues two triangles. They join the last batch if texture and clip are the same, otherwise a new
// batch starts. Only the last batch is looked at, since joining an earlier one would change what
// is painted over what.
void UiRenderer::Quad(GLuint texture, const PixelRect& clip, float x0, float y0, float x1, float y1,
                      float u0, float v0, float u1, float v1, const Color& c) {
    bool sameClip = !batches_.empty() && batches_.back().clip.x == clip.x &&
                    batches_.back().clip.y == clip.y && batches_.back().clip.width == clip.width &&
                    batches_.back().clip.height == clip.height;
    if (batches_.empty() || batches_.back().texture != texture || !sameClip) {
        // A batch starts at a vertex, not at a float: with 96 floats queued, it begins at vertex
        // 12.
        batches_.push_back({texture, clip, vertices_.size() / kFloats, 0});
    }
    const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                                 {x0, y0, u0, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
    for (auto& k : corners)
        vertices_.insert(vertices_.end(), {k[0], k[1], k[2], k[3], c.x, c.y, c.z, c.w});
    batches_.back().count += 6;
}

void UiRenderer::Rect(const PixelRect& r, const Color& c, const PixelRect& clip) {
    if (c.w <= 0) return;
    // The middle of the disc is solid: rectangles and round shapes then share one picture and
    // go to the driver in one batch.
    Quad(disc_, clip, r.x, r.y, r.x + r.width, r.y + r.height, 0.5f, 0.5f, 0.5f, 0.5f, c);
}

void UiRenderer::Disc(const Vec2& centre, float radius, const Color& c) {
    // With no clip given, the whole window is the limit.
    PixelRect all{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    Disc(centre, radius, c, all);
}

void UiRenderer::Disc(const Vec2& centre, float radius, const Color& c, const PixelRect& clip) {
    if (c.w <= 0) return;
    Quad(disc_, clip, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, 0,
         0, 1, 1, c);
}

void UiRenderer::RoundedRect(const PixelRect& r, float radius, const Color& c,
                             const PixelRect& clip, bool hollow) {
    if (c.w <= 0) return;
    // Opposite corners must not overlap: a bar of 100 by 20 asked for a radius of 14 gets 10. Its
    // middle row then has no height, and the loop below passes over it.
    radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
    if (radius < 1) {
        Rect(r, c, clip);
        return;
    }
    GLuint t = disc_;
    float x0 = r.x, x1 = r.x + radius, x2 = r.x + r.width - radius, x3 = r.x + r.width;
    float y0 = r.y, y1 = r.y + radius, y2 = r.y + r.height - radius, y3 = r.y + r.height;
    // Nine pieces: the corners are quarters of the disc, the edges its middle stretched.
    const float xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3}, uv[4] = {0, 0.5f, 0.5f, 1};
    // The texture steps 0, 0.5, 0.5, 1 make a corner piece show a quarter of the disc, while the
    // middle column and row stay on its solid centre line. The pieces meet without overlapping, so
    // a translucent colour shows no darker seams.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            // Hollow: only the bottom row, all that shows of a shadow just below its panel.
            if (hollow && j != 2) continue;
            Quad(t, clip, xs[i], ys[j], xs[i + 1], ys[j + 1], uv[i], uv[j], uv[i + 1], uv[j + 1],
                 c);
        }
    }
}

// A panel or a button: round corners over a soft shadow below it, unless it fills the screen.
void UiRenderer::Panel(const PixelRect& r, const Color& c, const PixelRect& clip, float scale) {
    // In a window of 1280 by 720 this starts at 1216 by 684, and both sides must reach it: a
    // full-width strip keeps its round corners.
    bool screen = r.width >= width_ * 0.95f && r.height >= height_ * 0.95f;
    if (screen || c.w <= 0) {
        Rect(r, c, clip);
        return;
    }
    // Small controls get smaller corners: at scale 1 a button 30 high has a radius of 9, not 14.
    float radius = std::min(14 * scale, std::min(r.width, r.height) * 0.3f);
    // Faint panels cast no shadow. A disabled button is among them, as Greyed brings even an
    // opaque colour to 0.55. Between 0.6 and 0.85 the shadow is drawn whole, because its missing
    // middle would show through the panel.
    if (c.w >= 0.6f) {
        // A dark copy just below, its middle left out under the panel: a shadow for the cost of
        // a thin rim, drawn with the panel's own picture so the two go in one batch.
        PixelRect shadow{r.x, r.y + 4 * scale, r.width, r.height};
        RoundedRect(shadow, radius, Color(0, 0, 0, 0.3f * c.w), clip, c.w > 0.85f);
    }
    RoundedRect(r, radius, c, clip);
}

// Builds a picture from rectangles and discs, so it needs no image files. The icons are sized by
// the shorter side and centred, which keeps their shape in a box of any proportions; the title
// picture fills the whole box. An unknown name draws nothing and returns false, and DrawNode then
// paints a plain rectangle.
bool UiRenderer::Sprite(const std::string& name, const PixelRect& r, const Color& c,
                        const PixelRect& clip) {
    float side = std::min(r.width, r.height);
    Vec2 mid(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    if (name == "padlock") {
        // A squared shackle over a body with a keyhole.
        float bodyW = side * 0.7f, bodyH = side * 0.52f, bar = side * 0.1f;
        float bodyTop = mid.y - side * 0.06f;
        float shackleW = bodyW * 0.68f, shackleTop = mid.y - side * 0.42f;
        // Two posts down to the body, then the bar across their tops; the body and its darker
        // keyhole follow, because later pieces paint over earlier ones.
        Rect({mid.x - shackleW * 0.5f, shackleTop, bar, bodyTop - shackleTop}, c, clip);
        Rect({mid.x + shackleW * 0.5f - bar, shackleTop, bar, bodyTop - shackleTop}, c, clip);
        Rect({mid.x - shackleW * 0.5f, shackleTop, shackleW, bar}, c, clip);
        Rect({mid.x - bodyW * 0.5f, bodyTop, bodyW, bodyH}, c, clip);
        Color hole = Dim(c, 0.3f);
        Disc(Vec2(mid.x, bodyTop + bodyH * 0.4f), side * 0.07f, hole, clip);
        Rect({mid.x - side * 0.025f, bodyTop + bodyH * 0.4f, side * 0.05f, bodyH * 0.35f}, hole,
             clip);
        return true;
    }
    if (name == "pause") {
        float bar = side * 0.2f, h = side * 0.62f;
        // The bars run from 0.28 to 0.08 of the side on either side of the middle, leaving a gap
        // of 0.16.
        Rect({mid.x - side * 0.28f, mid.y - h * 0.5f, bar, h}, c, clip);
        Rect({mid.x + side * 0.08f, mid.y - h * 0.5f, bar, h}, c, clip);
        return true;
    }
    if (name == "hint") {
        // A light bulb: the glass, its neck and the screw cap, and two rays.
        Disc(Vec2(mid.x, mid.y - side * 0.1f), side * 0.3f, c, clip);
        // The neck starts 0.12 below the middle while the glass reaches down to 0.2, so the two
        // join without a gap.
        Rect({mid.x - side * 0.14f, mid.y + side * 0.12f, side * 0.28f, side * 0.12f}, c, clip);
        Color cap = Dim(c, 0.7f);
        Rect({mid.x - side * 0.12f, mid.y + side * 0.26f, side * 0.24f, side * 0.08f}, cap, clip);
        Rect({mid.x - side * 0.08f, mid.y + side * 0.36f, side * 0.16f, side * 0.06f}, cap, clip);
        return true;
    }
    if (name == "mission") {
        // A flag on a pole.
        Rect({mid.x - side * 0.3f, mid.y - side * 0.4f, side * 0.08f, side * 0.8f}, c, clip);
        Rect({mid.x - side * 0.22f, mid.y - side * 0.38f, side * 0.5f, side * 0.32f}, c, clip);
        // The darker patch ends at 0.28, flush with the cloth's right edge, and reads as a fold in
        // it.
        Rect({mid.x + side * 0.04f, mid.y - side * 0.3f, side * 0.24f, side * 0.16f}, Dim(c, 0.75f),
             clip);
        return true;
    }
    if (name == "sound" || name == "music") {
        if (name == "music") {
            // A quaver: a head, a stem and a flag.
            Disc(Vec2(mid.x - side * 0.12f, mid.y + side * 0.24f), side * 0.16f, c, clip);
            // The stem ends at 0.24 below the middle, level with the centre of the head, and
            // overlaps the head's right side so that they look joined.
            Rect({mid.x, mid.y - side * 0.38f, side * 0.08f, side * 0.62f}, c, clip);
            Rect({mid.x, mid.y - side * 0.38f, side * 0.3f, side * 0.1f}, c, clip);
            return true;
        }
        // A speaker: its box and cone stepped out, and a sound wave.
        Rect({mid.x - side * 0.38f, mid.y - side * 0.12f, side * 0.16f, side * 0.24f}, c, clip);
        // Three slices side by side, 0.32, 0.46 and 0.6 of the side high, widen away from the box
        // like a cone.
        for (int i = 0; i < 3; ++i) {
            float h = side * (0.32f + 0.14f * i);
            Rect({mid.x - side * 0.22f + side * 0.08f * i, mid.y - h * 0.5f, side * 0.08f, h}, c,
                 clip);
        }
        Rect({mid.x + side * 0.16f, mid.y - side * 0.16f, side * 0.06f, side * 0.32f}, c, clip);
        Rect({mid.x + side * 0.3f, mid.y - side * 0.26f, side * 0.06f, side * 0.52f}, c, clip);
        return true;
    }
    if (name == "title") {
        // The title picture: the neighbour's house at night with a lit window and a light in
        // the door left ajar, drawn behind the game's name.
        Color wall(0.93f, 0.74f, 0.52f, c.w), roof(0.72f, 0.18f, 0.14f, c.w);
        // Only the alpha of the given colour is used: the picture fades with its node but keeps
        // its own hues whatever the tint.
        Color lit(1.0f, 0.86f, 0.45f, c.w), dark(0.16f, 0.18f, 0.28f, c.w);
        float w = r.width, h = r.height, x = r.x, y = r.y;
        // The roof in steps, each narrower than the one below.
        for (int i = 0; i < 6; ++i) {
            // The inset grows from 2% to 22% of the width. Each step is 0.055 of the height but
            // rises by only 0.05, so neighbouring steps overlap a little and no line of background
            // shows between them.
            float inset = w * 0.04f * i + w * 0.02f;
            Rect({x + inset, y + h * (0.32f - 0.05f * i), w - 2 * inset, h * 0.055f}, roof, clip);
        }
        Rect({x + w * 0.08f, y + h * 0.37f, w * 0.84f, h * 0.6f}, wall, clip);
        Rect({x + w * 0.7f, y + h * 0.02f, w * 0.07f, h * 0.2f}, Dim(roof, 0.7f), clip);
        // The panes start at 0.15, 0.42 and 0.69 of the width; the middle one is lit.
        for (int i = 0; i < 3; ++i) {
            Color pane = i == 1 ? lit : dark;
            Rect({x + w * (0.15f + 0.27f * i), y + h * 0.45f, w * 0.16f, h * 0.18f}, pane, clip);
        }
        Rect({x + w * 0.44f, y + h * 0.7f, w * 0.12f, h * 0.27f}, dark, clip);
        // Painted over the left quarter of the dark door, so it has to come after it.
        Rect({x + w * 0.44f, y + h * 0.7f, w * 0.03f, h * 0.27f}, lit, clip);
        return true;
    }
    if (name == "coin") {
        // The darker disc goes first; the face, smaller by a tenth of the side all round, leaves
        // it showing as a rim.
        Disc(mid, side * 0.5f, Dim(c, 0.75f), clip);
        Disc(mid, side * 0.4f, c, clip);
        Rect({mid.x - side * 0.06f, mid.y - side * 0.22f, side * 0.12f, side * 0.44f},
             Dim(c, 0.75f), clip);
        return true;
    }
    return false;
}

// Fitting and laying out a text is costly, so the result is kept in layouts_ and later frames only
// queue its quads again. Without a font nothing is drawn.
void UiRenderer::Text(const TextBox& t, const Color& c, const PixelRect& clip) {
    if (!font_.loaded() || t.text.empty() || c.w <= 0) return;
    const PixelRect& box = t.box;
    // The key holds what the layout depends on. The box's position counts because the quads are
    // stored in window pixels. Colour and clip are left out, since they are applied when the quads
    // are queued, so a fading label keeps its layout.
    std::string key = t.text + '\x1f' + std::to_string(t.pixels) + ',' +
                      std::to_string(t.smallest) + ',' + (t.oneLine ? '1' : '0') + ',' +
                      std::to_string(box.x) + ',' + std::to_string(box.y) + ',' +
                      std::to_string(box.width) + ',' + std::to_string(box.height);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        // A word typed or shown that no table has may bring characters of its own; the atlases
        // made before them are stale, and go once what was queued with them is drawn.
        font_.Require(t.text);
        if (fontVersion_ != font_.version()) {
            // Deleting them here would pull the texture from under batches already queued in this
            // frame, so they wait for the next Begin.
            for (auto& [size, old] : atlasTextures_) staleTextures_.push_back(old);
            atlasTextures_.clear();
            layouts_.clear();
            // Taken over here, or the next Begin would see a difference and throw away the new
            // textures and layouts too.
            fontVersion_ = font_.version();
        }
        if (layouts_.size() > 512)
            layouts_.clear();  // a counter or a moving label must not grow it forever
        FittedText fitted = FitText(font_, t);
        Layout laid{fitted.pixelSize, font_.LayoutLines(fitted.lines, fitted.pixelSize,
                                                        Vec4(box.x, box.y, box.width, box.height))};
        it = layouts_.emplace(key, std::move(laid)).first;
    }
    // Asked for only after the version check above, so the texture matches the atlas the quads
    // were laid out with.
    GLuint texture = AtlasTexture(it->second.pixelSize);
    for (const GlyphQuad& q : it->second.quads) {
        Quad(texture, clip, q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, c);
    }
}

// Paints one node from back to front: panel, image, input field, focus ring, then its texts, so
// that words stay on top.
void UiRenderer::DrawNode(const UiNode& n, const UiPointerState& pointer, double unscaledTime,
                          float promptTextScale) {
    const SceneObject& o = *n.object;
    float scale = UiScale(height_);
    auto* button = o.GetComponent<Button>();
    // A button component that is switched off does not count as disabled and keeps its normal
    // colours; only one that is on but not interactable is greyed.
    bool disabled = button && button->enabled() && !button->interactable;
    // The first test keeps a node without a button from matching when nothing is pressed and both
    // pointers are null.
    bool pressed = button && button == pointer.pressed;
    auto look = [&](Color c) {
        // Disabled wins over pressed, and the node's opacity is applied last, on top of the alpha
        // Greyed has already lowered.
        return Faded(disabled ? Greyed(c) : pressed ? Dim(c, 0.7f) : c, n.opacity);
    };
    if (n.layout->enabled()) Panel(n.rect, look(n.layout->background), n.clip, scale);
    if (auto* image = o.GetComponent<Image>(); image && image->enabled()) {
        if (!Sprite(image->sprite, n.rect, look(image->color), n.clip))
            Rect(n.rect, look(image->color), n.clip);
    }
    auto* input = o.GetComponent<TextInput>();
    // A field gets this light ground only if its layout paints no background of its own.
    if (input && input->enabled() && n.layout->background.w <= 0)
        Rect(n.rect, Color(0.96f, 0.96f, 0.96f, 1), n.clip);
    // The caret blinks on real time, so it still blinks while the game is paused.
    bool caret = input && input == pointer.focused && std::fmod(unscaledTime, 1.0) < 0.5;
    if (button && button == pointer.focusedButton) FocusRing(n, scale);
    for (const NodeText& t : TextsOf(n, scale, promptTextScale, caret)) Text(t.fit, t.ink, n.clip);
}

// A bright frame just outside the button, thick enough to find at a glance over any background.
void UiRenderer::FocusRing(const UiNode& n, float scale) {
    // At scale 1 the frame is 5 pixels thick with a gap of 3; at 0.5 the lower limits of 3 and 2
    // take over and keep it visible.
    float t = std::max(3.0f, 5 * scale), gap = std::max(2.0f, 3 * scale);
    const PixelRect& r = n.rect;
    float x0 = r.x - gap - t, y0 = r.y - gap - t, x1 = r.x + r.width + gap,
          y1 = r.y + r.height + gap;
    // The outer size, frame included: at scale 1 a button 100 wide gives 116, which is 8 more on
    // each side.
    float w = x1 - x0 + t, h = y1 - y0 + t;
    PixelRect clip = n.clip;
    // The ring stands outside the button: widen a strip's cut so it is not lost at the edge.
    clip = {clip.x - gap - t, clip.y - gap - t, clip.width + 2 * (gap + t),
            clip.height + 2 * (gap + t)};
    const Color ring(1, 0.95f, 0.55f, 1);
    Rect({x0, y0, w, t}, ring, clip);
    Rect({x0, y1, w, t}, ring, clip);
    Rect({x0, y0, t, h}, ring, clip);
    Rect({x1, y0, t, h}, ring, clip);
}

// The list's order is the painting order: depth testing is off, so a later node covers an earlier
// one. Call it between Begin and End.
void UiRenderer::DrawNodes(const std::vector<UiNode>& nodes, const UiPointerState& pointer,
                           double unscaledTime, float promptTextScale) {
    for (const UiNode& n : nodes) DrawNode(n, pointer, unscaledTime, promptTextScale);
}

// Feeds the signature with the state the nodes are drawn from, without drawing. A new property
// that DrawNode comes to read belongs here too, or two frames that differ in it alone would sign
// alike.
void UiRenderer::Sign(const std::vector<UiNode>& nodes, const UiPointerState& pointer,
                      double unscaledTime, float promptTextScale, FrameSignature& signature) {
    signature.Add(pointer.pressed);
    signature.Add(pointer.focused);
    signature.Add(pointer.focusedButton);
    signature.Add(promptTextScale);
    // Adds the caret's phase, not the time, so a blinking caret changes the signature twice a
    // second instead of on each frame: 3.2 gives true, 3.7 false. Without a focused field the
    // clock stays out of it.
    if (pointer.focused) signature.Add(std::fmod(unscaledTime, 1.0) < 0.5);
    for (const UiNode& n : nodes) {
        const SceneObject& o = *n.object;
        signature.Add(n.rect);
        signature.Add(n.clip);
        signature.Add(n.opacity);
        signature.Add(n.layout->enabled());
        signature.Add(n.layout->background);
        if (auto* image = o.GetComponent<Image>(); image && image->enabled()) {
            signature.Add(std::string_view(image->sprite));
            signature.Add(image->color);
        }
        if (auto* input = o.GetComponent<TextInput>(); input && input->enabled()) {
            signature.Add(std::string_view(input->text));
            signature.Add(std::string_view(input->placeholder));
        }
        if (auto* label = o.GetComponent<TextLabel>(); label && label->enabled()) {
            signature.Add(std::string_view(label->text));
            signature.Add(label->fontSize);
            signature.Add(label->color);
        }
        // The enabled flag is added rather than tested, because DrawNode shows a button as pressed
        // or focused whatever that flag says.
        if (auto* button = o.GetComponent<Button>()) {
            signature.Add(button->enabled());
            signature.Add(button->interactable);
            signature.Add(std::string_view(button->label));
        }
    }
}

// Uploads the frame's vertices once and makes one draw call per batch, in the order queued. It
// sets the GL state it needs, but leaves blending on and depth testing and culling off, so
// whatever draws next has to set its own.
void UiRenderer::End() {
    if (vertices_.empty() || !created_) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours carry plain alpha, not multiplied in beforehand, and each quad blends over what is
    // already there.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_.id());
    glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    // In a window 720 high, a clip at y = 100 that is 50 high gives a scissor box starting at 570.
    // Sizes are rounded up, so a width of 10.4 becomes 11.
    for (const Batch& b : batches_) {
        // Scissor boxes count from the bottom of the window.
        glScissor(static_cast<GLint>(b.clip.x),
                  static_cast<GLint>(height_ - b.clip.y - b.clip.height),
                  static_cast<GLsizei>(std::ceil(b.clip.width)),
                  static_cast<GLsizei>(std::ceil(b.clip.height)));
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace platform::window
