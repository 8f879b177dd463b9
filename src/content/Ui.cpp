/*
 * Builds the on-screen elements of the menus and the game's overlay as children of a given parent.
 * Labels, icons, badges and buttons all start from UiObject, which creates the object and places
 * its rectangle; the other builders then add their own component. Builders return the object, so
 * calls can be nested around one another while a button is being made.
 */
#include "content/GamePlayParts.h"

namespace content {

using namespace platform;

SceneObject& UiObject(World& world, const std::string& name, SceneObject& parent, Vec2 anchor,
                      float x, float y, float width, float height, Color background) {
    SceneObject& o = world.CreateObject(name, &parent);
    PlaceRect(o, anchor, x, y, width, height, background);
    return o;
}

SceneObject& UiIcon(World& world, const std::string& name, SceneObject& parent,
                    const std::string& sprite, Vec2 anchor, float x, float y, float size,
                    Color color) {
    SceneObject& o = UiObject(world, name, parent, anchor, x, y, size, size);
    // An icon is decoration over another element, so it lets the pointer through to what lies
    // beneath.
    o.GetComponent<RectLayout>()->passesPointer = true;
    auto& image = o.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    return o;
}

SceneObject& WithIcon(World& world, SceneObject& button, const std::string& sprite) {
    // A round badge over the button's left edge; the label keeps to the rest of the face, since
    // in some languages it fills the button.
    float size = button.GetComponent<RectLayout>()->height * 0.8f;
    // The button must already have its RectLayout, since the badge is sized from its height: 60
    // gives a badge of 48.
    SceneObject& badge = UiObject(world, "Icon", button, Vec2(0, 0.5f), -size * 0.4f, 0, size, size,
                                  Color(0.18f, 0.2f, 0.3f, 1));
    // For that badge of 48 the label keeps 0.6 * 48 + 4 = 32.8 clear on its left.
    if (auto* b = button.GetComponent<Button>()) b->labelClearLeft = size * 0.6f + 4;
    badge.GetComponent<RectLayout>()->passesPointer = true;
    UiIcon(world, "Picture", badge, sprite, Vec2(0.5f, 0.5f), 0, 0, size * 0.7f);
    return button;
}

SceneObject& UiButton(World& world, const std::string& name, SceneObject& parent,
                      const std::string& labelKey, SceneObject& target,
                      const std::string& className, const std::string& operation, Vec2 anchor,
                      float x, float y, float width, float height, int argument) {
    SceneObject& o =
        UiObject(world, name, parent, anchor, x, y, width, height, Color(0.95f, 0.55f, 0.1f, 1));
    auto& b = o.AddComponent<Button>();
    // An empty key leaves the button without words.
    if (!labelKey.empty()) b.Say(labelKey);
    b.Bind(target, className, operation, argument);
    return o;
}

namespace {
// Reuses the role already there, so nested MarkBack and MarkFocusStart calls set their flags on
// one component.
MenuRole& RoleOf(SceneObject& o) {
    auto* role = o.GetComponent<MenuRole>();
    return role ? *role : o.AddComponent<MenuRole>();
}
}  // namespace

SceneObject& MarkBack(SceneObject& button) {
    RoleOf(button).back = true;
    return button;
}

SceneObject& MarkFocusStart(SceneObject& button) {
    RoleOf(button).start = true;
    return button;
}

void SkipFocus(SceneObject& group) {
    RoleOf(group).skipFocus = true;
}

SceneObject& UiText(World& world, const std::string& name, SceneObject& parent,
                    const std::string& key, Vec2 anchor, float x, float y, float width,
                    float height, float fontSize) {
    SceneObject& o = UiObject(world, name, parent, anchor, x, y, width, height);
    auto& t = o.AddComponent<TextLabel>();
    t.fontSize = fontSize;
    // With an empty key the label starts blank, for other code to fill, as the briefing's text
    // does.
    if (!key.empty()) t.Say(key);
    return o;
}

}  // namespace content
