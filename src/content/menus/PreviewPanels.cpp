#include <string>

#include "content/menus/MainMenuParts.h"
#include "content/neighbour/NeighbourFigure.h"
#include "flow/MainMenuUI.h"

namespace content::menus {

using namespace platform;

namespace {

// Where the previewed neighbour stands: right of the view's middle as the menu camera looks down
// the garden (towards -z, so the screen's right is the world's -x), so the panel's column on the
// left leaves him in sight at every window shape; turned a little towards the camera.
constexpr Vec3 kStage{-1.25f, 0, 0};
constexpr float kStageTurn = 16;  // degrees about the vertical

struct PreviewSet {
    const char* panel;
    const char* prefix;  // of the five models: "Character" or "Character_"
    int shown;           // the model on when the menu opens
    int first, last;     // the characters this panel offers
    const char* tabOp;   // "Charact_" + n, or "Charact" + n
    const char* noteKey;
};

void BuildModels(World& world, SceneObject& panel, const PreviewSet& set, ObjectRef* slots[5]) {
    SceneObject& stage = world.CreateObject(std::string(set.panel) + "Stage", &panel);
    stage.SetLocalPosition(kStage);
    stage.SetLocalRotation(Euler(0, kStageTurn, 0));
    for (int n = 1; n <= kNeighbourCharacters; ++n) {
        SceneObject& model = world.CreateObject(set.prefix + std::to_string(n), &stage);
        BuildNeighbourFigure(world, model, model.name() + "_", NeighbourPose::Standing,
                             NeighbourLookOf(n));
        model.SetActive(n == set.shown);
        *slots[n - 1] = model;
    }
}

SceneObject& BuildPreview(World& world, const MainMenuRefs& refs, const PreviewSet& set,
                          ObjectRef* slots[5]) {
    SceneObject& panel = FullPanel(world, set.panel, *refs.canvas, Color(0, 0, 0, 0.08f), false);
    SceneObject& column = UiObject(world, "Column", panel, kTopLeft, 0, 0, 480, 720, kScreenColor);
    UiText(world, "PreviewTitle", column, "neighbours.title", kTop, 0, 28, 400, 60, 42);
    float y = 110;
    for (int n = set.first; n <= set.last; ++n, y += 70) {
        std::string op = set.tabOp + std::to_string(n);
        SceneObject& tab = QuietButton(world, op, column, NeighbourLookOf(n).nameKey, *refs.menu,
                                       "MainMenuUI", op, kTop, 0, y, 300, 58);
        if (n == set.first) MarkFocusStart(tab);
    }
    UiText(world, "PreviewNote", column, set.noteKey, kBottom, 0, -200, 390, 90, 20);
    UiButton(world, "SelectCharacter", column, "neighbours.choose", *refs.menu, "MainMenuUI",
             "SelectCharacter", kBottom, 0, -124, 300, 60);
    MarkBack(QuietButton(world, "PreviewBack", column, "common.back", *refs.menu, "MainMenuUI",
                         "PreviewBack", kBottom, -80, -48, 140, 56));
    UiButton(world, "PlayButton", column, "menu.play", *refs.menu, "MainMenuUI", "PlayButton",
             kBottom, 80, -48, 140, 56);
    BuildModels(world, panel, set, slots);
    return panel;
}

}  // namespace

void BuildPreviewPanels(World& world, const MainMenuRefs& refs) {
    MainMenuUI& ui = *refs.ui;
    ObjectRef* first[5] = {&ui.Character1, &ui.Character2, &ui.Character3, &ui.Character4,
                           &ui.Character5};
    ObjectRef* second[5] = {&ui.Character_1, &ui.Character_2, &ui.Character_3, &ui.Character_4,
                            &ui.Character_5};
    PreviewSet all{"PreviewNeighborPanel", "Character", 1, 1, 5, "Charact_", "neighbours.note.all"};
    PreviewSet two{"PreviewNeighborPanel1", "Character_", 4, 4, 5, "Charact",
                   "neighbours.note.two"};
    ui.PreviewNeighborPanel = BuildPreview(world, refs, all, first);
    ui.PreviewNeighborPanel1 = BuildPreview(world, refs, two, second);
}

}  // namespace content::menus
