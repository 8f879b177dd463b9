/*
 * Supplies the pieces that menu screens are put together from: a 1280 by 720 canvas, the garden
 * scene behind it, panels, message boxes, quiet buttons, the music and a loading bar. The builders
 * create their objects in the given world, and most return a reference so that the caller can add
 * to the object or switch it on. Only the music looks for an existing object first, since it
 * outlives the screen that made it.
 */
#include "content/menus/MenuParts.h"

#include "flow/DontDestroyOnLoad.h"
#include "flow/LoadingBar.h"

namespace content::menus {

using namespace platform;

SceneObject& MenuCanvas(World& world) {
    SceneObject& canvas = world.CreateObject("Canvas");
    auto& frame = canvas.AddComponent<RectLayout>();
    frame.anchor = kTopLeft;
    frame.width = 1280;
    frame.height = 720;
    return canvas;
}

namespace {

// `at` is the middle of the block and `size` becomes its scale, so a block standing on the ground
// needs half its height as y: the house wall is 5.2 high and sits at 2.6.
void Block(World& world, SceneObject& parent, const std::string& name, Vec3 at, Vec3 size,
           Color color, bool glows = false) {
    SceneObject& o = world.CreateObject(name, &parent);
    o.SetLocalPosition(at);
    o.SetLocalScale(size);
    auto& mesh = o.AddComponent<MeshRenderer>();
    mesh.color = color;
    mesh.emissive = glows;
}

// The parts stack without gaps: the wall ends at 5.2, the roof spans 5.2 to 6.0 and its top 6.0 to
// 6.8. The wall's front face is at z = -6 (-9 plus half of 6), and the door and windows stand just
// before it.
void BuildHouseFront(World& world, SceneObject& garden) {
    const Color wall(0.86f, 0.8f, 0.66f, 1), roof(0.55f, 0.2f, 0.16f, 1);
    const Color frame(0.95f, 0.95f, 0.92f, 1), glass(0.62f, 0.78f, 0.9f, 1);
    Block(world, garden, "HouseWall", {0, 2.6f, -9}, {11, 5.2f, 6}, wall);
    Block(world, garden, "HouseRoof", {0, 5.6f, -9}, {12, 0.8f, 7}, roof);
    Block(world, garden, "HouseRoofTop", {0, 6.4f, -9}, {9, 0.8f, 5}, roof);
    Block(world, garden, "Chimney", {3.4f, 7.1f, -9.5f}, {0.8f, 1.6f, 0.8f}, roof);
    Block(world, garden, "FrontDoor", {0, 1.1f, -5.95f}, {1.2f, 2.2f, 0.1f},
          Color(0.42f, 0.24f, 0.14f, 1));
    Block(world, garden, "DoorStep", {0, 0.08f, -5.6f}, {1.8f, 0.16f, 0.7f},
          Color(0.6f, 0.6f, 0.62f, 1));
    for (float x : {-3.4f, 3.4f}) {
        for (float y : {1.5f, 3.9f}) {
            // The frame's front is at z = -5.93, exactly where the back of the glass begins, so
            // the glass lies over the frame. Moving one of the two means moving the other.
            Block(world, garden, "WindowFrame", {x, y, -5.96f}, {1.8f, 1.3f, 0.06f}, frame);
            Block(world, garden, "WindowGlass", {x, y, -5.9f}, {1.5f, 1.0f, 0.06f}, glass, true);
        }
    }
    Block(world, garden, "WindowFrame", {0, 3.9f, -5.96f}, {1.4f, 1.1f, 0.06f}, frame);
    Block(world, garden, "WindowGlass", {0, 3.9f, -5.9f}, {1.1f, 0.8f, 0.06f}, glass, true);
}

void BuildFenceAndTrees(World& world, SceneObject& garden) {
    const Color fence(0.96f, 0.94f, 0.9f, 1), trunk(0.4f, 0.27f, 0.16f, 1);
    const Color leaves(0.22f, 0.5f, 0.24f, 1);
    // Posts stand 0.75 apart, and leaving out -1, 0 and 1 puts the innermost ones at x = -1.5 and
    // 1.5. Each rail is 5.4 long around 4.1, so it runs from 1.4 to 6.8 and spans its side's
    // posts.
    for (int i = -9; i <= 9; ++i) {
        if (i >= -1 && i <= 1) continue;  // the gate stands open
        Block(world, garden, "FencePost", {i * 0.75f, 0.45f, -3.2f}, {0.12f, 0.9f, 0.08f}, fence);
    }
    Block(world, garden, "FenceRailLeft", {-4.1f, 0.6f, -3.2f}, {5.4f, 0.1f, 0.06f}, fence);
    Block(world, garden, "FenceRailRight", {4.1f, 0.6f, -3.2f}, {5.4f, 0.1f, 0.06f}, fence);
    Block(world, garden, "Path", {0, 0.01f, -4.5f}, {1.4f, 0.02f, 2.8f},
          Color(0.7f, 0.66f, 0.6f, 1));
    for (float x : {-7.5f, 8.0f}) {
        Block(world, garden, "TreeTrunk", {x, 1.2f, -5}, {0.4f, 2.4f, 0.4f}, trunk);
        SceneObject& crown = world.CreateObject("TreeCrown", &garden);
        crown.SetLocalPosition({x, 3.2f, -5});
        crown.SetLocalScale(Vec3(2.6f));
        auto& mesh = crown.AddComponent<MeshRenderer>();
        mesh.primitive = Primitive::Sphere;
        mesh.color = leaves;
    }
}

}  // namespace

SceneObject& BuildGardenView(World& world, const std::string& cameraName) {
    SceneObject& sun = world.CreateObject("Sun");
    sun.SetRotation(Euler(45, 145, 0));
    auto& light = sun.AddComponent<Light>();
    light.kind = LightKind::Directional;
    light.color = Color(1.0f, 0.95f, 0.86f, 1);
    auto& look = sun.AddComponent<SceneLook>();
    look.ambient = Color(0.42f, 0.42f, 0.46f, 1);

    SceneObject& garden = world.CreateObject("Garden");
    Block(world, garden, "Lawn", {0, -0.05f, -4}, {60, 0.1f, 40}, Color(0.36f, 0.6f, 0.3f, 1));
    // The street's top is at 0.03 and the lawn's at 0, so the street shows where the two overlap.
    Block(world, garden, "Street", {0, -0.02f, 5.5f}, {60, 0.1f, 3}, Color(0.35f, 0.35f, 0.38f, 1));
    BuildHouseFront(world, garden);
    BuildFenceAndTrees(world, garden);

    SceneObject& camera = world.CreateObject(cameraName);
    camera.SetPosition(Vec3(0, 1.45f, 4.2f));
    camera.LookAt(Vec3(0, 1.55f, -2));
    camera.AddComponent<Camera>().fieldOfView = 50;
    return camera;
}

SceneObject& FullPanel(World& world, const std::string& name, SceneObject& parent, Color background,
                       bool active) {
    SceneObject& panel = UiObject(world, name, parent, kTopLeft, 0, 0, 1280, 720, background);
    panel.SetActive(active);
    return panel;
}

// The edge, title and text take their names from `name`, so the parts of several boxes can be told
// apart. The box comes back switched off and without a button: the caller adds buttons and decides
// when it shows.
SceneObject& MessageBox(World& world, const std::string& name, SceneObject& parent,
                        const std::string& titleKey, const std::string& messageKey) {
    // Lighter than the cards and panels it comes up over, with a gold edge along its top.
    SceneObject& box =
        UiObject(world, name, parent, kCentre, 0, 0, 620, 300, Color(0.24f, 0.3f, 0.45f, 1));
    UiObject(world, name + "Edge", box, kTop, 0, 0, 620, 6, kGold);
    UiText(world, name + "Title", box, titleKey, kTop, 0, 30, 580, 60, 38);
    UiText(world, name + "Text", box, messageKey, kCentre, 0, -10, 560, 90, 24);
    box.SetActive(false);
    return box;
}

SceneObject& QuietButton(World& world, const std::string& name, SceneObject& parent,
                         const std::string& labelKey, SceneObject& target,
                         const std::string& className, const std::string& operation, Vec2 anchor,
                         float x, float y, float width, float height) {
    SceneObject& b = UiButton(world, name, parent, labelKey, target, className, operation, anchor,
                              x, y, width, height);
    b.Require<RectLayout>().background = kQuietButton;
    return b;
}

AudioSource& BackgroundMusic(World& world) {
    // The lookup uses the same name the object gets below. If the two differed, each screen would
    // start another copy of the music. Music found here is returned as it is, so the volume and
    // the other settings below count only when it is first made.
    if (SceneObject* playing = world.Find("BackgroundMusic")) {
        if (auto* music = playing->GetComponent<AudioSource>()) return *music;
    }
    SceneObject& o = world.CreateObject("BackgroundMusic");
    auto& music = o.AddComponent<AudioSource>();
    music.clip = "music";
    music.loop = true;
    music.playOnAwake = true;
    music.isMusic = true;
    music.volume = 0.5f;
    o.AddComponent<DontDestroyOnLoad>();
    return music;
}

void AddLoadingBar(World& world, SceneObject& parent, float seconds, float x, float y,
                   float width) {
    SceneObject& frame =
        UiObject(world, "LoadingBar", parent, kCentre, x, y, width, 18, Color(1, 1, 1, 0.18f));
    // Zero wide at the start and held at its left edge, so it grows to the right as the bar fills.
    SceneObject& fill = UiObject(world, "LoadingFill", frame, kLeft, 0, 0, 0, 18, kGold);
    auto& bar = frame.AddComponent<LoadingBar>();
    bar.seconds = seconds;
    bar.fullWidth = width;
    bar.bar = Ref<RectLayout>(fill.GetComponent<RectLayout>());
}

}  // namespace content::menus
