#include <string>

#include "content/menus/MainMenuParts.h"
#include "flow/ControlsPage.h"

namespace content::menus {

using namespace platform;

namespace {

constexpr float kRowHeight = 60;
constexpr float kColumnWidth = 450;
constexpr int kRowsPerColumn = 8;
constexpr float kLabelWidth = 170, kKeyWidth = 140, kPadWidth = 110;  // reference pixels
constexpr float kRowsTop = 150;

// Where the row at `index` stands: two columns, top to bottom, then left to right.
SceneObject& Row(World& world, SceneObject& rows, const std::string& name, const char* label,
                 int index) {
    int column = index / kRowsPerColumn, line = index % kRowsPerColumn;
    float x = (column == 0 ? -1 : 1) * (kColumnWidth * 0.5f + 8);
    SceneObject& row = UiObject(world, name, rows, kTop, x, line * kRowHeight, kColumnWidth,
                                kRowHeight - 8, kCardColor);
    UiText(world, "Label", row, label, kLeft, 14, 0, kLabelWidth, 44, 21);
    return row;
}

// The two cells of an action: the key, then the controller's button.
void ActionRow(World& world, SceneObject& rows, SceneObject& page, ControlsPage& controls,
               const PlayActionInfo& a, int index) {
    std::string name = std::string(a.keyPref + 3) + "Row";
    SceneObject& row = Row(world, rows, name, a.name, index);
    int action = static_cast<int>(a.action);
    SceneObject& key =
        UiButton(world, "BindKey(" + std::to_string(action) + ")", row, "", page, "ControlsPage",
                 "BindKey", kTopRight, -(kPadWidth + 24), 6, kKeyWidth, 40, action);
    SceneObject& pad = UiButton(world, "BindPad(" + std::to_string(action) + ")", row, "", page,
                                "ControlsPage", "BindPad", kTopRight, -8, 6, kPadWidth, 40, action);
    if (index == 0) MarkFocusStart(key);
    controls.keyCells[static_cast<size_t>(action)] = Ref<Button>(key.GetComponent<Button>());
    controls.padCells[static_cast<size_t>(action)] = Ref<Button>(pad.GetComponent<Button>());
}

// Looking has no key: it is the mouse, and the controller's right stick.
void LookRow(World& world, SceneObject& rows, int index) {
    SceneObject& row = Row(world, rows, "LookRow", "controls.look", index);
    UiText(world, "Mouse", row, "controls.look.mouse", kTopRight, -(kPadWidth + 24), 6, kKeyWidth,
           40, 20);
    UiText(world, "Stick", row, "controls.look.stick", kTopRight, -8, 6, kPadWidth, 40, 20);
}

// A box over the page that waits for a key, or asks before two actions trade keys.
SceneObject& Question(World& world, SceneObject& page, const std::string& name,
                      Ref<TextLabel>& text) {
    SceneObject& shade =
        UiObject(world, name, page, kTopLeft, 0, 0, kReferenceWidth, kReferenceHeight, kShadeColor);
    SceneObject& box = UiObject(world, "Box", shade, kCentre, 0, 0, 640, 260, kCardColor);
    SceneObject& line = UiText(world, "Text", box, "", kCentre, 0, -40, 600, 130, 24);
    text = Ref<TextLabel>(line.GetComponent<TextLabel>());
    shade.SetActive(false);
    return box;
}

void BuildQuestions(World& world, SceneObject& page, ControlsPage& controls) {
    SceneObject& wait = Question(world, page, "WaitForKey", controls.waitText);
    // A finger has no key to press: it gives up here.
    MarkFocusStart(MarkBack(QuietButton(world, "CancelWait", wait, "controls.cancel", page,
                                        "ControlsPage", "CancelWait", kCentre, 0, 80)));
    controls.waitPanel = *wait.parent();

    SceneObject& ask = Question(world, page, "AskToSwap", controls.askText);
    MarkFocusStart(UiButton(world, "Swap", ask, "controls.swap", page, "ControlsPage", "Swap",
                            kCentre, -110, 80));
    MarkBack(QuietButton(world, "KeepKeys", ask, "controls.cancel", page, "ControlsPage",
                         "KeepKeys", kCentre, 110, 80));
    controls.askPanel = *ask.parent();
}

}  // namespace

void BuildControlsPanel(World& world, SceneObject& settings) {
    // Beside the settings rather than under them, so that it covers every button they have.
    SceneObject& page = FullPanel(world, "ControlsPage", *settings.parent(), kScreenColor, false);
    auto& controls = page.AddComponent<ControlsPage>();
    UiText(world, "ControlsTitle", page, "controls.title", kTop, 0, 30, 400, 60, 44);
    MarkBack(QuietButton(world, "Back", page, "common.back", page, "ControlsPage", "Back", kTopLeft,
                         30, 34));
    QuietButton(world, "Reset", page, "controls.reset", page, "ControlsPage", "Reset", kTopRight,
                -30, 34);

    SceneObject& rows = UiObject(world, "Rows", page, kTop, 0, kRowsTop, 2 * kColumnWidth + 16,
                                 kRowsPerColumn * kRowHeight);
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (kColumnWidth * 0.5f + 8) + kColumnWidth * 0.5f;
        UiText(world, "KeyHeading", rows, "controls.key", kTop,
               x - kPadWidth - 24 - kKeyWidth * 0.5f, -40, kKeyWidth, 32, 18);
        UiText(world, "PadHeading", rows, "controls.controller", kTop, x - 8 - kPadWidth * 0.5f,
               -40, kPadWidth, 32, 18);
    }
    int index = 0;
    for (const PlayActionInfo& a : PlayActions()) {
        ActionRow(world, rows, page, controls, a, index++);
        if (a.action == PlayAction::MoveRight) LookRow(world, rows, index++);
    }
    UiText(world, "Note", page, "controls.note", kBottom, 0, -40, 900, 40, 18);
    BuildQuestions(world, page, controls);
    // Below the rows: the top of the settings has the language's button.
    UiButton(world, "Open", settings, "settings.controls", page, "ControlsPage", "Open", kBottom, 0,
             -22, 240, 56);
}

}  // namespace content::menus
