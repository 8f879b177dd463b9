/*
 * Lays out the settings screen: two switch rows for sound and music, a stepper row for each entry
 * of a table, and a language list that opens over them. BuildSettingsPanel counts the rows first,
 * because the count sets the height and place of every card. The panel object carries the Settings
 * and LanguageSettings components, while each stepper row carries its own SettingStepper. Buttons
 * reach these components by class and operation name, and the builders hand the components the
 * labels and buttons they work with.
 */
#include <string>
#include <vector>

#include "content/menus/MainMenuParts.h"
#include "flow/LanguageSettings.h"
#include "flow/MainMenuUI.h"
#include "flow/SettingStepper.h"
#include "flow/Settings.h"
#include "platform/UserSettings.h"

namespace content::menus {

using namespace platform;

namespace {

constexpr float kRowsHeight = 522;  // reference pixels from the first row's top to the last's foot
constexpr float kRowGap = 8;        // reference pixels between two rows
constexpr float kButtonHeight = 52;
constexpr float kColumnWidth = 450;

struct Row {
    const UserSetting* setting;
    const char* labelKey;
    int step;
    std::vector<std::string> valueKeys = {};  // a row of choices: the text of each
};

// Two columns of rows, the first one filled first, as many to a column as the rows need and as
// tall as the room for them allows.
int RowsPerColumn(int rows) {
    // Rounds up, so an odd row goes to the first column: 15 rows give 8 and 7. `rows` must be at
    // least 1, as RowPitch and RowFrame divide by the result.
    return (rows + 1) / 2;
}

float RowPitch(int rows) {
    return kRowsHeight / static_cast<float>(RowsPerColumn(rows));
}

// Where a row's buttons stand: in the middle of its card.
float ButtonTop(int rows) {
    // With 15 rows the pitch is 522 / 8 = 65.25, the card is 57.25 high and the button starts
    // 2.625 below its top. Sixteen rows still fit. Seventeen would put nine in a column, with a
    // pitch of 58 and a start of -1, so the button would stick out of its card.
    return (RowPitch(rows) - kRowGap - kButtonHeight) / 2;
}

SceneObject& RowFrame(World& world, SceneObject& parent, const std::string& name,
                      const std::string& labelKey, int index, int rows) {
    int column = index / RowsPerColumn(rows), line = index % RowsPerColumn(rows);
    float x = (column == 0 ? -1 : 1) * (kColumnWidth * 0.5f + 8);
    SceneObject& row = UiObject(world, name, parent, kTop, x, line * RowPitch(rows), kColumnWidth,
                                RowPitch(rows) - kRowGap, kCardColor);
    UiText(world, "Label", row, labelKey, kLeft, 16, 0, 200, 56, 22);
    return row;
}

// Two buttons in one place: the one showing is the one that switches the other way.
void BuildSwitchRow(World& world, SceneObject& parent, SceneObject& owner, const char* name,
                    const char* labelKey, const char* onOp, const char* offOp, ObjectRef& onButton,
                    ObjectRef& offButton, int index, int rows) {
    SceneObject& row = RowFrame(world, parent, std::string(name) + "Row", labelKey, index, rows);
    float top = ButtonTop(rows);
    UiIcon(world, "Icon", row, index == 0 ? "sound" : "music", kLeft, 14, 0, 40);
    // The icon ends at 14 + 40 = 54, so the label moves from 16 to 60 to clear it.
    row.FindChild("Label")->Require<RectLayout>().x = 60;
    SceneObject& on = UiButton(world, onOp, row, "settings.on", owner, "Settings", onOp, kTopRight,
                               -16, top, 150, kButtonHeight);
    SceneObject& off = QuietButton(world, offOp, row, "settings.off", owner, "Settings", offOp,
                                   kTopRight, -16, top, 150, kButtonHeight);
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
    SceneObject& row = RowFrame(world, parent, r.setting->key, r.labelKey, index, rows);
    float top = ButtonTop(rows);
    auto& stepper = row.AddComponent<SettingStepper>();
    stepper.key = r.setting->key;
    stepper.step = r.step;
    stepper.valueKeys = r.valueKeys;
    // A setting that runs from 0 to 1 counts as on or off and gets a single toggle in place of the
    // less and more buttons.
    bool onOff = r.setting->minimum == 0 && r.setting->maximum == 1;
    // Measured from the card's right edge, the more button takes 16 to 72, the value 76 to 166 and
    // the less button 172 to 228. The label at the left ends at 216 of the card's 450, just short
    // of the less button, which begins at 222.
    SceneObject& value = UiText(world, "Value", row, "", kTopRight, onOff ? -16 : -76, top,
                                onOff ? 150 : 90, kButtonHeight, 24);
    stepper.valueLabel = Ref<TextLabel>(value.GetComponent<TextLabel>());
    if (onOff) {
        // The toggle takes the value's place, so the value is hidden, though the stepper still
        // holds its label.
        value.SetActive(false);
        SceneObject& toggle = UiButton(world, "Toggle", row, "", row, "SettingStepper", "Toggle",
                                       kTopRight, -16, top, 150, kButtonHeight);
        stepper.toggleButton = Ref<Button>(toggle.GetComponent<Button>());
        return;
    }
    UiButton(world, "Decrease", row, "settings.less", row, "SettingStepper", "Decrease", kTopRight,
             -172, top, 56, kButtonHeight);
    UiButton(world, "Increase", row, "settings.more", row, "SettingStepper", "Increase", kTopRight,
             -16, top, 56, kButtonHeight);
}

// The list of languages, each by its own name, over the settings; the button that opens it names
// the language in use.
void BuildLanguageChoice(World& world, SceneObject& panel) {
    auto& choice = panel.AddComponent<LanguageSettings>();
    UiButton(world, "OpenLanguages", panel, "", panel, "LanguageSettings", "OpenLanguages",
             kTopRight, -30, 34, 240, 56)
        .GetComponent<Button>()
        ->Say("settings.language.button", {KeyArg("language", "language.name")});

    const auto& languages = world.texts().languages();
    constexpr float kLine = 62;
    // 100 for the title, 62 for each language and 110 for the back button: three languages make
    // 396. Eight make 706 and still fit the 720 high canvas; nine would need 768.
    float height = 100 + kLine * static_cast<float>(languages.size()) + 110;
    SceneObject& shade = FullPanel(world, "languagePanel", panel, kShadeColor, false);
    SceneObject& box = UiObject(world, "LanguageBox", shade, kCentre, 0, 0, 460, height,
                                Color(0.24f, 0.3f, 0.45f, 1));
    UiObject(world, "LanguageBoxEdge", box, kTop, 0, 0, 460, 6, kGold);
    UiText(world, "LanguageTitle", box, "settings.language", kTop, 0, 26, 420, 56, 36);
    for (size_t i = 0; i < languages.size(); ++i) {
        // The number in the name keeps the objects apart; the operation is plain ChooseLanguage
        // with i as its argument. That argument, the place in languages() and the place in
        // languageButtons are the same index, so the buttons have to be added in this order.
        std::string op = "ChooseLanguage(" + std::to_string(i) + ")";
        SceneObject& b =
            UiButton(world, op, box, "", panel, "LanguageSettings", "ChooseLanguage", kTop, 0,
                     100 + kLine * static_cast<float>(i), 360, 52, static_cast<int>(i));
        // Each in its own words, whatever the language in use: the one a player can read.
        b.GetComponent<Button>()->label = languages[i].name;
        choice.languageButtons.push_back(Ref<RectLayout>(b.GetComponent<RectLayout>()));
        if (languages[i].code == world.texts().language()) MarkFocusStart(b);
    }
    MarkBack(QuietButton(world, "CloseLanguages", box, "common.back", panel, "LanguageSettings",
                         "CloseLanguages", kBottom, 0, -44, 200, 56));
    choice.languagePanel = shade;
}

}  // namespace

void BuildSettingsPanel(World& world, const MainMenuRefs& refs, AudioSource& music) {
    SceneObject& panel = FullPanel(world, "settingsPanel", *refs.canvas, kScreenColor, false);
    auto& sound = panel.AddComponent<Settings>();
    sound.bgMusic = Ref<AudioSource>(&music);
    UiText(world, "SettingsTitle", panel, "settings.title", kTop, 0, 30, 400, 60, 44);
    MarkBack(QuietButton(world, "BackButton", panel, "common.back", panel, "Settings", "BackButton",
                         kTopLeft, 30, 34));

    SceneObject& rows =
        UiObject(world, "Rows", panel, kTop, 0, 110, 2 * kColumnWidth + 16, kRowsHeight);
    const Row settings[] = {
        {&setting::kMasterVolume, "settings.volume", 10},
        {&setting::kMusicVolume, "settings.music-volume", 10},
        {&setting::kEffectsVolume, "settings.effects-volume", 10},
        {&setting::kBrightness, "settings.brightness", 10},
        {&setting::kLookSensitivity, "settings.look-speed", 10},
        {&setting::kInvertLook, "settings.invert-look", 1},
        {&setting::kReduceMotion, "settings.reduce-motion", 1},
        {&setting::kPromptTextSize, "settings.text-size", 5},
        {&setting::kTouchButtonSize, "settings.touch-buttons", 5},
        {&setting::kTouchOpacity, "settings.touch-opacity", 10},
        {&setting::kGraphicsQuality,
         "settings.graphics",
         1,
         {"settings.graphics.low", "settings.graphics.medium", "settings.graphics.high"}},
        {&setting::kCaptions, "settings.captions", 1},
        {&setting::kColourSafeHighlights, "settings.colour-safe-highlights", 1},
    };
    // The two switch rows and the 13 of the table make 15. Each row needs this total to find its
    // place, so adding an entry can shift all the others.
    int count = 2 + static_cast<int>(std::size(settings));
    BuildSwitchRow(world, rows, panel, "Sound", "settings.sound", "SoundOnButton", "SoundOffButton",
                   sound.soundOnButton, sound.soundOffButton, 0, count);
    BuildSwitchRow(world, rows, panel, "Music", "settings.music", "MusicOnButton", "MusicOffButton",
                   sound.musicOnButton, sound.musicOffButton, 1, count);
    // Indexes 0 and 1 belong to the switches and the table goes on from 2 in its own order, so the
    // reduce-motion row, at index 8, opens the second column.
    int index = 2;
    for (const Row& r : settings) BuildStepperRow(world, rows, r, index++, count);
    BuildLanguageChoice(world, panel);
    BuildControlsPanel(world, panel);
    refs.ui->settingsPanel = panel;
}

}  // namespace content::menus
