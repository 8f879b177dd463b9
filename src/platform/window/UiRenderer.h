#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ui/UiLayout.h"
#include "platform/window/Font.h"
#include "platform/window/FrameSignature.h"
#include "platform/window/Gl.h"
#include "platform/window/ShaderProgram.h"
#include "platform/window/TextFit.h"

namespace platform {
class Button;
class TextInput;
}  // namespace platform

namespace platform::window {

// What the pointer is doing to the interface, for the looks that answer it.
struct UiPointerState {
    const Button* pressed = nullptr;
    const TextInput* focused = nullptr;
    const Button* focusedButton = nullptr;  // the keyboard's and controller's focus, drawn ringed
};

// Draws the user interface over the scene: panels, pictures, text, buttons and fields, and the
// on-screen controls.
class UiRenderer {
  public:
    ~UiRenderer() { Release(); }
    bool Create(std::string& error);
    void Release();
    void Abandon();
    // The font is looked for once, and made ready for every character of the text tables; a
    // missing font leaves the text out and says so once, and so does a character no font has.
    void LoadFont(ErrorLog& log, const Texts& texts);

    void Begin(int width, int height);
    void Rect(const PixelRect& r, const Color& c, const PixelRect& clip);
    void Disc(const Vec2& centre, float radius, const Color& c);
    void Disc(const Vec2& centre, float radius, const Color& c, const PixelRect& clip);
    // A rectangle with round corners of `radius` pixels; `hollow` draws only its bottom edge,
    // the rest lying under a panel (a shadow).
    void RoundedRect(const PixelRect& r, float radius, const Color& c, const PixelRect& clip,
                     bool hollow = false);
    // The text fitted to its box (wrapped, shrunk, cut as a last resort).
    void Text(const TextBox& text, const Color& c, const PixelRect& clip);
    // `promptTextScale` sizes the labels that follow the player's text-size setting.
    void DrawNodes(const std::vector<UiNode>& nodes, const UiPointerState& pointer,
                   double unscaledTime, float promptTextScale = 1);
    void End();
    // Adds what the nodes will show to a frame's signature: places, colours, texts, pictures,
    // the pressed and focused buttons and the caret's blink.
    static void Sign(const std::vector<UiNode>& nodes, const UiPointerState& pointer,
                     double unscaledTime, float promptTextScale, FrameSignature& signature);
    int drawCalls() const { return drawCalls_; }

  private:
    struct Batch {
        GLuint texture;
        PixelRect clip;
        size_t first, count;
    };
    void Quad(GLuint texture, const PixelRect& clip, float x0, float y0, float x1, float y1,
              float u0, float v0, float u1, float v1, const Color& c);
    GLuint AtlasTexture(int pixelSize);
    void DrawNode(const UiNode& node, const UiPointerState& pointer, double unscaledTime,
                  float promptTextScale);
    void FocusRing(const UiNode& node, float scale);
    // The pictures drawn from shapes; false for a sprite name it does not know.
    bool Sprite(const std::string& name, const PixelRect& r, const Color& c, const PixelRect& clip);

    ShaderProgram program_;
    GLint screenUniform_ = -1;
    GLuint vao_ = 0, vbo_ = 0, disc_ = 0;
    void Panel(const PixelRect& r, const Color& c, const PixelRect& clip, float scale);
    std::map<int, GLuint> atlasTextures_;
    std::vector<GLuint> staleTextures_;  // of atlases replaced this frame, deleted at the next
    // Laid-out text by content, size and box: labels rarely change between frames.
    struct Layout {
        int pixelSize;
        std::vector<GlyphQuad> quads;
    };
    std::map<std::string, Layout> layouts_;
    Font font_;
    bool fontTried_ = false;
    uint64_t fontVersion_ = 0;  // of the glyphs the atlas textures and layouts were made from
    std::vector<float> vertices_;
    std::vector<Batch> batches_;
    int width_ = 0, height_ = 0, drawCalls_ = 0;
    bool created_ = false;
};

}  // namespace platform::window
