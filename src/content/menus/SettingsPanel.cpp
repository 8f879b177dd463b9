#include <string>

#include "content/menus/MainMenuParts.h"
#include "flow/MainMenuUI.h"
#include "flow/SettingStepper.h"
#include "flow/Settings.h"
#include "platform/UserSettings.h"

namespace content::menus {

using namespace platform;

namespace {

constexpr float kRowsHeight = 520;  // reference pixels from the first row's top to the last's foot
constexpr float kColumnWidth = 450;

struct Row {
    const UserSetting* setting;
    const char* label;
    int step;
};

// Two columns of rows, the first one filled first.
int RowsPerColumn(int rows) {
    return (rows + 1) / 2;
}

SceneObject& RowFrame(World& world, SceneObject& parent, const std::string& name,
                      const std::string& label, int index, int rows) {
    int perColumn = RowsPerColumn(rows);
    int column = index / perColumn, line = index % perColumn;
    float height = kRowsHeight / static_cast<float>(perColumn);
    float x = (column == 0 ? -1 : 1) * (kColumnWidth * 0.5f + 8);
    SceneObject& row = UiObject(world, name, parent, kTop, x, line * height, kColumnWidth,
                                height - 12, kCardColor);
    UiText(world, "Label", row, label, kLeft, 16, 0, 200, 56, 22);
    return row;
}

// Two buttons in one place: the one showing is the one that switches the other way.
void BuildSwitchRow(World& world, SceneObject& parent, SceneObject& owner, const char* label,
                    const char* onOp, const char* offOp, ObjectRef& onButton, ObjectRef& offButton,
                    int index, int rows) {
    SceneObject& row = RowFrame(world, parent, std::string(label) + "Row", label, index, rows);
    SceneObject& on =
        UiButton(world, onOp, row, "On", owner, "Settings", onOp, kTopRight, -16, 6, 150, 52);
    SceneObject& off =
        QuietButton(world, offOp, row, "Off", owner, "Settings", offOp, kTopRight, -16, 6, 150, 52);
    // The panel's first row: whichever of its twins shows takes the focus.
    if (index == 0) {
        MarkFocusStart(on);
        MarkFocusStart(off);
    }
    onButton = on;
    off.SetActive(false);
    offButton = off;
}

void BuildStepperRow(World& world, SceneObject& parent, const Row& r, int index, int rows) {
    SceneObject& row = RowFrame(world, parent, r.setting->key, r.label, index, rows);
    auto& stepper = row.AddComponent<SettingStepper>();
    stepper.key = r.setting->key;
    stepper.step = r.step;
    bool onOff = r.setting->minimum == 0 && r.setting->maximum == 1;
    SceneObject& value =
        UiText(world, "Value", row, "", kTopRight, onOff ? -16 : -76, 6, onOff ? 150 : 90, 52, 24);
    stepper.valueLabel = Ref<TextLabel>(value.GetComponent<TextLabel>());
    if (onOff) {
        value.SetActive(false);
        SceneObject& toggle = UiButton(world, "Toggle", row, "", row, "SettingStepper", "Toggle",
                                       kTopRight, -16, 6, 150, 52);
        stepper.toggleButton = Ref<Button>(toggle.GetComponent<Button>());
        return;
    }
    UiButton(world, "Decrease", row, "-", row, "SettingStepper", "Decrease", kTopRight, -172, 6, 56,
             52);
    UiButton(world, "Increase", row, "+", row, "SettingStepper", "Increase", kTopRight, -16, 6, 56,
             52);
}

}  // namespace

void BuildSettingsPanel(World& world, const MainMenuRefs& refs, AudioSource& music) {
    SceneObject& panel = FullPanel(world, "settingsPanel", *refs.canvas, kScreenColor, false);
    auto& sound = panel.AddComponent<Settings>();
    sound.bgMusic = Ref<AudioSource>(&music);
    UiText(world, "SettingsTitle", panel, "Settings", kTop, 0, 30, 400, 60, 44);
    MarkBack(QuietButton(world, "BackButton", panel, "Back", panel, "Settings", "BackButton",
                         kTopLeft, 30, 34));

    SceneObject& rows =
        UiObject(world, "Rows", panel, kTop, 0, 110, 2 * kColumnWidth + 16, kRowsHeight);
    const Row settings[] = {
        {&setting::kMasterVolume, "Volume", 10},
        {&setting::kMusicVolume, "Music volume", 10},
        {&setting::kEffectsVolume, "Effects volume", 10},
        {&setting::kBrightness, "Brightness", 10},
        {&setting::kLookSensitivity, "Look speed", 10},
        {&setting::kInvertLook, "Invert look", 1},
        {&setting::kReduceMotion, "Reduce motion", 1},
        {&setting::kPromptTextSize, "Text size", 5},
        {&setting::kTouchButtonSize, "Touch buttons", 5},
        {&setting::kTouchOpacity, "Touch see-through", 10},
        {&setting::kCaptions, "Captions", 1},
        {&setting::kColourSafeHighlights, "Colour-safe highlights", 1},
    };
    int count = 2 + static_cast<int>(std::size(settings));
    BuildSwitchRow(world, rows, panel, "Sound", "SoundOnButton", "SoundOffButton",
                   sound.soundOnButton, sound.soundOffButton, 0, count);
    BuildSwitchRow(world, rows, panel, "Music", "MusicOnButton", "MusicOffButton",
                   sound.musicOnButton, sound.musicOffButton, 1, count);
    int index = 2;
    for (const Row& r : settings) BuildStepperRow(world, rows, r, index++, count);
    BuildControlsPanel(world, panel);
    refs.ui->settingsPanel = panel;
}

}  // namespace content::menus
