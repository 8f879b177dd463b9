#include "platform/ui/MenuNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/Button.h"
#include "platform/ui/MenuRole.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TouchLayout.h"

namespace platform {

namespace {

constexpr size_t kHistory = 8;
constexpr float kScrollMargin = 30;  // reference pixels kept between a focused card and the edge
// How much a step sideways costs against a step straight on, when looking for the next button
// in a direction: the button straight below wins over a nearer one off to the side.
constexpr float kSidewaysWeight = 3;
constexpr float kOffBeam = 100000;
constexpr float kEdgeSlack = 2;  // pixels two neighbours may overlap and still lie apart

Vec2 Centre(const PixelRect& r) {
    return Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

bool Under(const SceneObject& o, const SceneObject& ancestor) {
    for (const SceneObject* p = &o; p; p = p->parent()) {
        if (p == &ancestor) return true;
    }
    return false;
}

SceneObject* StripOf(const SceneObject& o) {
    for (SceneObject* p = o.parent(); p; p = p->parent()) {
        if (p->GetComponent<ScrollContent>()) return p;
    }
    return nullptr;
}

bool InSkippedGroup(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent()) {
        if (auto* role = p->GetComponent<MenuRole>(); role && role->skipFocus) return true;
    }
    return false;
}

// Whether the pointer would reach the button where it shows: nothing drawn over it takes the
// pointer there. A card that its strip has scrolled out of view is reached through the strip.
bool InReach(const std::vector<UiNode>& nodes, const UiNode& n) {
    PixelRect visible = n.rect.Intersect(n.clip);
    SceneObject* strip = StripOf(*n.object);
    Vec2 at;
    if (visible.width > 0 && visible.height > 0) {
        at = Centre(visible);
    } else if (strip && n.clip.width > 0 && n.clip.height > 0) {
        Vec2 c = Centre(n.rect);
        at = Vec2(std::clamp(c.x, n.clip.x, n.clip.x + n.clip.width - 1),
                  std::clamp(c.y, n.clip.y, n.clip.y + n.clip.height - 1));
    } else {
        return false;
    }
    const UiNode* top = NodeAt(nodes, at);
    if (!top) return false;
    if (Under(*top->object, *n.object)) return true;
    return strip && (visible.width <= 0 || visible.height <= 0) && Under(*top->object, *strip);
}

bool InView(const PixelRect& r, const PixelRect& clip) {
    return r.x >= clip.x - 0.5f && r.y >= clip.y - 0.5f &&
           r.x + r.width <= clip.x + clip.width + 0.5f &&
           r.y + r.height <= clip.y + clip.height + 0.5f;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    PixelRect i = a.Intersect(b);
    return i.width > 0 && i.height > 0;
}

// How far `to` starts beyond the far edge of `from` in the direction; negative where they overlap.
float Ahead(const PixelRect& from, const PixelRect& to, MenuDirection d) {
    switch (d) {
        case MenuDirection::Up:
            return from.y - (to.y + to.height);
        case MenuDirection::Down:
            return to.y - (from.y + from.height);
        case MenuDirection::Left:
            return from.x - (to.x + to.width);
        case MenuDirection::Right:
            return to.x - (from.x + from.width);
    }
    return 0;
}

// The gap between the two across the direction; 0 where they overlap (one is straight ahead).
float SideGap(const PixelRect& a, const PixelRect& b, MenuDirection d) {
    bool vertical = d == MenuDirection::Up || d == MenuDirection::Down;
    float aLo = vertical ? a.x : a.y, aHi = aLo + (vertical ? a.width : a.height);
    float bLo = vertical ? b.x : b.y, bHi = bLo + (vertical ? b.width : b.height);
    return std::max({0.0f, bLo - aHi, aLo - bHi});
}

template <class List>
bool Holds(const List& list, const Button* b) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == b; });
}

}  // namespace

void MenuNavigation::SetScreen(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void MenuNavigation::SceneLoaded() {
    focus_ = {};
    history_.clear();
    known_.clear();
}

bool MenuNavigation::InPlay() const {
    for (auto* layer : world_.FindComponents<TouchLayout>()) {
        if (layer->enabled()) return true;
    }
    return false;
}

std::vector<UiNode> MenuNavigation::Layout() const {
    return LayoutUi(world_, width_, height_);
}

std::vector<MenuNavigation::Candidate> MenuNavigation::Candidates(
    const std::vector<UiNode>& nodes) const {
    std::vector<Candidate> out;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const UiNode& n = nodes[i];
        auto* b = n.object->GetComponent<Button>();
        if (!b || !b->enabled() || !b->interactable || !InReach(nodes, n)) continue;
        auto* role = n.object->GetComponent<MenuRole>();
        out.push_back({b, n.rect, n.clip, i, role && role->start, role && role->back,
                       !InSkippedGroup(*n.object)});
    }
    return out;
}

void MenuNavigation::Remember(Button* button, const PixelRect& where) {
    if (!button) return;
    std::erase_if(history_, [&](const Left& l) { return !l.button || l.button.get() == button; });
    history_.push_back({Ref<Button>(button), where});
    if (history_.size() > kHistory) history_.erase(history_.begin());
}

// The button a newly shown set means to take the focus: a start button (the last one in view),
// else the one where the focus just was (a switch that swapped for its twin); null if none.
const MenuNavigation::Candidate* MenuNavigation::Intended(const std::vector<const Candidate*>& from,
                                                          const PixelRect& focusWas) {
    const Candidate* start = nullptr;
    const Candidate* startInView = nullptr;
    for (const Candidate* c : from) {
        if (!c->start) continue;
        start = c;
        if (InView(c->rect, c->clip)) startInView = c;
    }
    if (startInView) return startInView;
    if (start) return start;
    for (const Candidate* c : from) {
        if (Overlap(c->rect, focusWas)) return c;
    }
    return nullptr;
}

const MenuNavigation::Candidate* MenuNavigation::Nearest(const std::vector<const Candidate*>& from,
                                                         const PixelRect& to) {
    const Candidate* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Candidate* c : from) {
        float d = glm::length(Centre(c->rect) - Centre(to));
        if (d < bestDistance) bestDistance = d, best = c;
    }
    return best;
}

void MenuNavigation::Upkeep(const std::vector<UiNode>& nodes, const std::vector<Candidate>& all) {
    std::vector<const Candidate*> focusable, fresh;
    const Candidate* current = nullptr;
    for (const Candidate& c : all) {
        if (!c.focusable) continue;
        focusable.push_back(&c);
        if (!Holds(known_, c.button)) fresh.push_back(&c);
        if (c.button == focus_.get()) current = &c;
    }
    const Candidate* next = current;
    if (current) {
        // A panel that came up over the focus takes it.
        bool coveredByFresh = std::any_of(fresh.begin(), fresh.end(), [&](const Candidate* c) {
            return c->order > current->order;
        });
        if (coveredByFresh) {
            Remember(current->button, current->rect);
            next = Intended(fresh, focusRect_);
            if (!next) next = fresh.front();
        }
    } else {
        for (auto it = history_.rbegin(); it != history_.rend() && !next; ++it) {
            for (const Candidate* c : focusable) {
                if (c->button == it->button.get()) next = c;
            }
        }
        if (next) std::erase_if(history_, [&](const Left& l) { return l.button == next->button; });
        if (!next) next = Intended(fresh, focusRect_);
        // The button the player left for a panel went away with it (the offer just taken under
        // its confirmation): the one nearest to where it stood takes over.
        if (!next && focus_ && !history_.empty()) next = Nearest(focusable, history_.back().rect);
        if (!next && !fresh.empty()) next = fresh.front();
        if (!next && focus_) next = Nearest(focusable, focusRect_);
        if (!next) next = Intended(focusable, focusRect_);
        if (!next && !focusable.empty()) next = focusable.front();
        Remember(focus_.get(), focusRect_);
    }
    known_.clear();
    for (const Candidate* c : focusable) known_.push_back(Ref<Button>(c->button));
    bool moved = next && next->button != focus_.get();
    focus_ = Ref<Button>(next ? next->button : nullptr);
    if (next) focusRect_ = next->rect;
    // A card that takes the focus off the edge of its strip is brought into view.
    if (moved) ScrollIntoView(*next, nodes);
}

Button* MenuNavigation::Focused(const std::vector<UiNode>& nodes) {
    Upkeep(nodes, Candidates(nodes));
    return focus_.get();
}

Button* MenuNavigation::Focused() {
    return Focused(Layout());
}

void MenuNavigation::SetFocus(Button* button, const std::vector<UiNode>& nodes) {
    focus_ = Ref<Button>(button);
    for (const UiNode& n : nodes) {
        if (n.object != &button->object()) continue;
        focusRect_ = n.rect;
        Candidate c{button, n.rect, n.clip, 0, false, false, true};
        ScrollIntoView(c, nodes);
    }
}

bool MenuNavigation::FocusOn(const Button& button) {
    std::vector<UiNode> nodes = Layout();
    std::vector<Candidate> all = Candidates(nodes);
    Upkeep(nodes, all);
    for (const Candidate& c : all) {
        if (c.button != &button || !c.focusable) continue;
        SetFocus(c.button, nodes);
        return true;
    }
    return false;
}

bool MenuNavigation::Move(MenuDirection direction) {
    shown_ = true;
    std::vector<UiNode> nodes = Layout();
    std::vector<Candidate> all = Candidates(nodes);
    Upkeep(nodes, all);
    const Candidate* from = nullptr;
    for (const Candidate& c : all) {
        if (c.button == focus_.get()) from = &c;
    }
    if (!from) return false;
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : all) {
        if (!c.focusable || &c == from) continue;
        // Only a button wholly beyond the focused one's edge lies in that direction: the "+" of a
        // row is not "right" of the row's other button it sits beside.
        float ahead = Ahead(from->rect, c.rect, direction);
        if (ahead < -kEdgeSlack) continue;
        float gap = SideGap(from->rect, c.rect, direction);
        // Off to the side is still that way only within a narrow cone.
        if (gap > 0.5f * std::max(ahead, 0.0f)) continue;
        Vec2 d = Centre(c.rect) - Centre(from->rect);
        float apart = direction == MenuDirection::Up || direction == MenuDirection::Down
                          ? std::abs(d.x)
                          : std::abs(d.y);
        // A button straight ahead (in the beam of the focused one) beats any off to the side.
        float score = std::max(ahead, 0.0f) + kSidewaysWeight * gap + 0.1f * apart +
                      (gap > 0 ? kOffBeam : 0.0f);
        if (score < bestScore) bestScore = score, best = &c;
    }
    if (!best) return false;
    SetFocus(best->button, nodes);
    return true;
}

bool MenuNavigation::Next(int step) {
    shown_ = true;
    std::vector<UiNode> nodes = Layout();
    std::vector<Candidate> all = Candidates(nodes);
    Upkeep(nodes, all);
    std::vector<const Candidate*> focusable;
    int at = -1;
    for (const Candidate& c : all) {
        if (!c.focusable) continue;
        if (c.button == focus_.get()) at = static_cast<int>(focusable.size());
        focusable.push_back(&c);
    }
    if (focusable.size() < 2 || at < 0) return false;
    int n = static_cast<int>(focusable.size());
    SetFocus(focusable[((at + step) % n + n) % n]->button, nodes);
    return true;
}

bool MenuNavigation::Press() {
    shown_ = true;
    Button* b = Focused();
    return b && b->Press();
}

bool MenuNavigation::Back() {
    std::vector<UiNode> nodes = Layout();
    std::vector<Candidate> all = Candidates(nodes);
    Upkeep(nodes, all);
    const Candidate* top = nullptr;
    for (const Candidate& c : all) {
        if (c.back) top = &c;
    }
    return top && top->button->Press();
}

void MenuNavigation::ScrollIntoView(const Candidate& c, const std::vector<UiNode>& nodes) const {
    SceneObject* stripObject = StripOf(c.button->object());
    auto* strip = stripObject ? stripObject->GetComponent<ScrollContent>() : nullptr;
    if (!strip) return;
    for (const UiNode& n : nodes) {
        if (n.object != stripObject) continue;
        float scale = UiScale(height_);
        float margin = kScrollMargin * scale;
        auto shift = [&](float lo, float size, float viewLo, float viewSize) {
            if (lo < viewLo + margin) return (viewLo + margin - lo) / scale;
            if (lo + size > viewLo + viewSize - margin)
                return (viewLo + viewSize - margin - lo - size) / scale;
            return 0.0f;
        };
        float dx = shift(c.rect.x, c.rect.width, n.clip.x, n.clip.width);
        float dy = shift(c.rect.y, c.rect.height, n.clip.y, n.clip.height);
        // Where the strip and its viewport stood when last laid out, without the scroll.
        float x = n.rect.x / scale - n.scrolled.x, y = n.rect.y / scale - n.scrolled.y;
        float w = n.rect.width / scale, h = n.rect.height / scale;
        float viewX = n.clip.x / scale, viewY = n.clip.y / scale;
        float viewW = n.clip.width / scale, viewH = n.clip.height / scale;
        if (dx != 0)
            strip->anchoredX = ClampScroll(strip->anchoredX + dx, x, x + w, viewX, viewX + viewW);
        if (dy != 0)
            strip->anchoredY = ClampScroll(strip->anchoredY + dy, y, y + h, viewY, viewY + viewH);
        return;
    }
}

bool MenuNavigation::KeyPressed(MenuKey key) {
    bool controller = key >= MenuKey::PadUp;
    world_.input().SetLastDevice(controller ? InputDevice::Controller : InputDevice::KeyboardMouse);
    bool play = InPlay();
    switch (key) {
        case MenuKey::Up:
        case MenuKey::PadUp:
            return !play && Move(MenuDirection::Up);
        case MenuKey::Down:
        case MenuKey::PadDown:
            return !play && Move(MenuDirection::Down);
        case MenuKey::Left:
        case MenuKey::PadLeft:
            return !play && Move(MenuDirection::Left);
        case MenuKey::Right:
        case MenuKey::PadRight:
            return !play && Move(MenuDirection::Right);
        case MenuKey::Tab:
            return Next(1);
        case MenuKey::ShiftTab:
            return Next(-1);
        case MenuKey::Return:
        case MenuKey::PadA:
            return Press();
        case MenuKey::Escape:
        case MenuKey::PadStart:
            // The game hears Escape too, and the pointer is let go for the panel that comes up.
            world_.input().TapKey(Key::Escape);
            world_.device().ReleasePointerLock();
            return Back();
        case MenuKey::PadB:
            return Back();
    }
    return false;
}

}  // namespace platform
