/*
 * Turns the tree of scene objects into a flat list of pixel rectangles and finds which of them a
 * point lands on. LayoutUi picks the root objects, sorts them by layer and has one Placer walk
 * each depth first, handing frame, clip and group look down to the children. Frames stay in
 * reference units and become pixels only as a node is stored. The list is in drawing order, so
 * NodeAt searches it from the back.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TouchLayout.h"

namespace platform {

namespace {

// A panel authored at the full reference size fills its parent, whatever the window's shape.
bool FillsParent(const RectLayout& r) {
    return r.width >= kReferenceWidth && r.height >= kReferenceHeight && r.x == 0 && r.y == 0 &&
           r.anchor == Vec2(0, 0);
}

struct Frame {
    float x, y, width, height;  // reference units
};

// What a group passes down to everything under it.
struct GroupLook {
    float scale = 1;
    float opacity = 1;
};

class Placer {
  public:
    Placer(float scale, std::vector<UiNode>& out) : scale_(scale), out_(out) {}

    void Visit(SceneObject& o, const Frame& parent, const PixelRect& clip, GroupLook look) {
        if (!o.activeInHierarchy()) return;
        Frame frame = parent;
        PixelRect childClip = clip;
        if (auto* r = o.GetComponent<RectLayout>()) {
            frame = Place(*r, parent, look.scale);
            if (auto* s = o.GetComponent<ScrollContent>()) {
                frame.x += s->anchoredX;
                frame.y += s->anchoredY;
                // The clip comes from the parent's frame, which the scroll offset does not move:
                // the strip slides while its viewport stands still.
                childClip = clip.Intersect(ToPixels(parent));
            }
            UiNode node{&o, r, ToPixels(frame), childClip, look.opacity};
            if (auto* s = o.GetComponent<ScrollContent>())
                node.scrolled = Vec2(s->anchoredX, s->anchoredY);
            // Stored before its children, so they come later in the list and win over it in
            // NodeAt.
            out_.push_back(node);
        }
        // Applied after the object's own node is stored, so a group changes only what is under it;
        // nested groups multiply.
        if (auto* group = o.GetComponent<TouchLayout>(); group && group->enabled()) {
            look.scale *= std::max(group->scale, 0.01f);
            look.opacity *= std::clamp(group->opacity, 0.0f, 1.0f);
        }
        for (SceneObject* child : o.children()) Visit(*child, frame, childClip, look);
    }

    PixelRect ToPixels(const Frame& f) const {
        return {f.x * scale_, f.y * scale_, f.width * scale_, f.height * scale_};
    }

  private:
    // Inside a scaled group, sizes and offsets grow about the anchor, so a corner button grows
    // out of its corner.
    Frame Place(const RectLayout& r, const Frame& parent, float scale) const {
        if (FillsParent(r)) return parent;
        Vec2 at(parent.x + r.anchor.x * parent.width, parent.y + r.anchor.y * parent.height);
        float w = r.width * scale, h = r.height * scale;
        // The anchor is also the rectangle's own pivot: anchor 1, x -20 and width 100 at scale 2
        // in a 1280-wide parent give 1280 - 40 - 200 = 1040, leaving 40 free at the right.
        return {at.x + r.x * scale - r.anchor.x * w, at.y + r.y * scale - r.anchor.y * h, w, h};
    }

    float scale_;
    std::vector<UiNode>& out_;
};

bool HasUiAncestor(const SceneObject& o) {
    for (SceneObject* p = o.parent(); p; p = p->parent()) {
        if (p->GetComponent<RectLayout>()) return true;
    }
    return false;
}

bool TakesPointer(const UiNode& n) {
    const SceneObject& o = *n.object;
    if (n.layout->passesPointer) return false;
    if (auto* b = o.GetComponent<Button>(); b && b->enabled()) return true;
    if (auto* t = o.GetComponent<TextInput>(); t && t->enabled()) return true;
    // A strip takes the pointer even where it draws nothing.
    if (o.GetComponent<ScrollContent>()) return true;
    if (n.layout->enabled() && n.layout->background.w > 0.05f) return true;
    auto* image = o.GetComponent<Image>();
    return image && image->enabled() && image->color.w > 0.05f;
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float ClampScroll(float offset, float lo, float hi, float viewLo, float viewHi) {
    // Content that fits stays inside the view; longer content keeps the view covered. For content
    // 0 to 1000 in a view 0 to 400 the offset runs from -600 to 0. The bounds swap between the
    // cases because std::clamp needs the lower one first.
    if (hi - lo <= viewHi - viewLo) return std::clamp(offset, viewLo - lo, viewHi - hi);
    return std::clamp(offset, viewHi - hi, viewLo - lo);
}

float UiScale(int windowHeight) {
    return std::max(windowHeight, 1) / kReferenceHeight;
}

std::vector<UiNode> LayoutUi(const World& world, int width, int height) {
    std::vector<UiNode> nodes;
    float scale = UiScale(height);
    Placer placer(scale, nodes);
    // The height is fixed and the width follows the window's shape: 2400x1080 gives scale 1.5 and
    // a frame 1600 wide.
    Frame screen{0, 0, std::max(width, 1) / scale, kReferenceHeight};
    PixelRect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
    std::vector<SceneObject*> roots;
    for (auto& o : world.objects()) {
        // Objects under another laid-out object are skipped here, since Visit reaches them through
        // that ancestor.
        if (!o->activeInHierarchy() || !o->GetComponent<RectLayout>() || HasUiAncestor(*o))
            continue;
        roots.push_back(o.get());
    }
    // The stable sort keeps world order among roots of the same layer.
    std::stable_sort(roots.begin(), roots.end(), [](SceneObject* a, SceneObject* b) {
        return a->GetComponent<RectLayout>()->layer < b->GetComponent<RectLayout>()->layer;
    });
    // Roots stand in the screen; a full-frame canvas fills it.
    for (SceneObject* o : roots) placer.Visit(*o, screen, all, GroupLook{});
    return nodes;
}

const UiNode* NodeAt(const std::vector<UiNode>& nodes, const Vec2& point) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->rect.Contains(point) || !it->clip.Contains(point)) continue;
        if (TakesPointer(*it)) return &*it;
    }
    return nullptr;
}

}  // namespace platform
