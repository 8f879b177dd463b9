#include <string>

#include "content/levels/LevelKit.h"

// The code panel of the levels whose doors and computers take a typed code.
namespace content::level {

using namespace platform;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.94f};
constexpr Color kKey{0.24f, 0.3f, 0.42f, 1};
constexpr float kKeyWidth = 60, kKeyHeight = 52, kKeyStep = 66;
constexpr float kFirstRowY = -48, kRowStep = 60;

// The keys a code is typed with: the digits, then the letters as a keyboard lays them out.
constexpr const char* kRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

SceneObject& PadKey(World& world, SceneObject& pad, const std::string& name,
                    const std::string& labelKey, const std::string& operation, float x, float y,
                    float width, int argument = 0) {
    SceneObject& key = UiButton(world, name, pad, labelKey, pad, "LetterPad", operation, kCentre, x,
                                y, width, kKeyHeight, argument);
    key.Require<RectLayout>().background = kKey;
    return key;
}

// The keys stand in columns, each row from the same left edge, so a controller's up and down
// stay in a column rather than wander off to the panel's buttons.
float Column(float column) {
    return -kKeyStep * 4.5f + kKeyStep * column;
}

void Keys(World& world, SceneObject& pad) {
    for (int row = 0; row < 4; ++row) {
        std::string keys = kRows[row];
        float y = kFirstRowY + kRowStep * static_cast<float>(row);
        // The bottom row of letters leaves its first column to the shift key.
        int first = row == 3 ? 1 : 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            int c = keys[i];
            SceneObject& key =
                PadKey(world, pad, "Key(" + std::to_string(c) + ")", "", "Key",
                       Column(static_cast<float>(first) + static_cast<float>(i)), y, kKeyWidth, c);
            // A key is labelled with the character it types, whatever the language.
            key.Require<Button>().Say("code.key", {Arg("key", std::string(1, keys[i]))});
            // A controller starts on the first letter, where a code is most likely to begin.
            if (row == 1 && i == 0) MarkFocusStart(key);
        }
    }
    float lastRow = kFirstRowY + kRowStep * 3;
    PadKey(world, pad, "Shift", "code.shift", "Shift", Column(0), lastRow, kKeyWidth);
    PadKey(world, pad, "Backspace", "code.delete", "Backspace", Column(8.5f), lastRow,
           kKeyStep + kKeyWidth);
    PadKey(world, pad, "Key(32)", "code.space", "Key", Column(4.5f), lastRow + kRowStep,
           5 * kKeyStep, ' ');
}

}  // namespace

CodePanel LevelSet::CodeEntry(const std::string& name, const CodePanelPlan& plan) {
    SceneObject& panel = UiObject(world, name, *refs.canvas, kCentre, 0, 0, 860, 600, kPanel);
    UiText(world, "CodeTitle", panel, plan.title, kCentre, 0, -262, 800, 44, 32);
    SceneObject& note = UiText(world, "CodeNote", panel, "", kCentre, 0, -214, 820, 40, 22);
    note.Require<TextLabel>().Say(plan.note, plan.noteArgs);

    SceneObject& field = UiObject(world, "CodeField", panel, kCentre, 0, -160, 520, 56,
                                  Color(0.96f, 0.96f, 0.96f, 1));
    auto& input = field.AddComponent<TextInput>();
    input.characterLimit = 24;
    input.focusWhenShown = true;

    SceneObject& pad = UiObject(world, "LetterPad", panel, kCentre, 0, 0, 860, 600);
    pad.AddComponent<LetterPad>().field = input;
    Keys(world, pad);

    SceneObject& confirm = UiButton(world, plan.confirmOperation, panel, plan.confirmLabel, root,
                                    root.components().front()->Info().name, plan.confirmOperation,
                                    kCentre, 130, 258, 220, 56);
    input.submit = confirm;
    if (!plan.closeOperation.empty()) {
        MarkBack(UiButton(world, plan.closeOperation, panel, "common.close", root,
                          root.components().front()->Info().name, plan.closeOperation, kCentre,
                          -130, 258, 220, 56));
    }
    panel.SetActive(false);
    return {&panel, &note, &field, &confirm};
}

}  // namespace content::level
