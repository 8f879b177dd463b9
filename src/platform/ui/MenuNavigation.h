#pragma once

#include <vector>

#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/UiLayout.h"

namespace platform {

class Button;

// The keys and controller buttons that move through the user interface, as every input path
// (the window, the automation console) names them.
enum class MenuKey {
    Up,
    Down,
    Left,
    Right,
    Tab,
    ShiftTab,
    Return,
    Escape,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    PadA,
    PadB,
    PadStart
};

enum class MenuDirection { Up, Down, Left, Right };

// The keyboard's and the controller's way through the user interface. One button has the
// focus; the arrows and the d-pad move it to the nearest button in that direction, Tab through
// every button in the order the screen lays them out, Enter or A presses it, and Escape or B
// presses the back button of whatever is on top. Only a button the player can see and press
// takes the focus: active, enabled, interactable, and not covered by a panel drawn over it.
// When a panel opens the focus moves into it; when it closes the focus returns to the button
// it left.
class MenuNavigation : public WorldSystem {
  public:
    explicit MenuNavigation(World& world) : world_(world) {}

    // The window's size in pixels, for the layout the directions are measured in.
    void SetScreen(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // What a key means where the player is: in play the arrows and the d-pad walk and only the
    // prompts over the view take the focus. Returns whether the key did anything here.
    bool KeyPressed(MenuKey key);

    bool Move(MenuDirection direction);
    bool Next(int step);  // +1 forwards, -1 backwards; wraps at the ends
    bool Press();
    bool Back();

    // Puts the focus on `button` if it can take it (a pointer resting on it, a test).
    bool FocusOn(const Button& button);
    // The focused button after bringing it up to date with the screen; null if none.
    Button* Focused();
    // The same with the layout the window has just made for drawing.
    Button* Focused(const std::vector<UiNode>& nodes);
    // A pointer or a touch was last: the focus is kept but not drawn until the next key.
    void HideFocus() { shown_ = false; }
    bool focusShown() const { return shown_; }
    // True while the play view's touch controls are up.
    bool InPlay() const;

    void SceneLoaded() override;

  private:
    struct Candidate {
        Button* button;
        PixelRect rect, clip;
        size_t order;  // in drawing order: later is on top
        bool start, back, focusable;
    };

    std::vector<UiNode> Layout() const;
    std::vector<Candidate> Candidates(const std::vector<UiNode>& nodes) const;
    void Upkeep(const std::vector<UiNode>& nodes, const std::vector<Candidate>& all);
    static const Candidate* Intended(const std::vector<const Candidate*>& from,
                                     const PixelRect& focusWas);
    static const Candidate* Nearest(const std::vector<const Candidate*>& from, const PixelRect& to);
    void SetFocus(Button* button, const std::vector<UiNode>& nodes);
    void Remember(Button* button, const PixelRect& where);
    void ScrollIntoView(const Candidate& c, const std::vector<UiNode>& nodes) const;

    World& world_;
    int width_ = static_cast<int>(kReferenceWidth), height_ = static_cast<int>(kReferenceHeight);
    Ref<Button> focus_;
    PixelRect focusRect_;  // where the focus last stood, for a successor near it
    struct Left {
        Ref<Button> button;
        PixelRect rect;  // where it stood then
    };
    std::vector<Left> history_;       // the buttons the focus left for a panel, latest last
    std::vector<Ref<Button>> known_;  // what could take the focus at the last upkeep
    bool shown_ = true;
};

}  // namespace platform
