#include "content/levels/LevelBuilders.h"
#include "content/levels/Placeholders.h"

namespace content {

using namespace platform;

namespace {

// A level's row: the builder of its content (which names its scenario class, once) and the few
// plain facts that set it apart for the shared components. Levels 7 and 14 swap their scenario
// classes: the class is the builder's, whatever its name says.
struct LevelRow {
    void (*build)(level::LevelSet& set);
    levels::LevelTraits traits;
};

// clang-format off
const LevelRow kLevels[levels::kLevelCount] = {
    {&BuildLevel01, {}},
    {&BuildLevel02, {.attackTrigger = "Attack1", .keepsPoseAtSimpleDoor = true, .keepsItemAtSimpleDoor = true, .waterStreamWets = true}},
    {&BuildLevel03, {.attackTrigger = "Attack1", .closeHidesPromptFour = true}},
    {&BuildLevel04, {.attackTrigger = "Attack1", .keepsPoseAtSimpleDoor = true}},
    {&BuildLevel05, {.keepsPoseAtSimpleDoor = true}},
    {&BuildLevel06, {.attackTrigger = "Attack1", .endsWithAppleOrCola = true, .promptFourWithOthers = true, .closeHidesPromptFour = true}},
    {&BuildLevel07, {.attackTrigger = "Attack1", .keepsPoseAtSimpleDoor = true, .keepsItemAtSimpleDoor = true}},
    {&BuildLevel08, {.attackTrigger = "Attack1", .endsWithAppleOrCola = true}},
    {&BuildLevel09, {}},
    {&BuildLevel10, {.attackTrigger = "Attack1", .catchesOnFirstContactOnly = true}},
    {&BuildLevel11, {.attackTrigger = "Attack1"}},
    {&BuildLevel12, {.keepsPoseAtSimpleDoor = true}},
    {&BuildLevel13, {.attackTrigger = "Attack1", .keepsPoseAtSimpleDoor = true, .bubbleCarriesOff = true}},
    {&BuildLevel14, {}},
    {&BuildLevel15, {.attackTrigger = "Attack1"}},
    {&BuildLevel16, {.endsWithAppleOrCola = true}},
    {&BuildLevel17, {.attackTrigger = "Attack1", .closeHidesPromptFour = true}},
    {&BuildLevel18, {.attackTrigger = "Attack1", .closeHidesPromptFour = true}},
    {&BuildLevel19, {}},
    {&BuildLevel20, {.attackTrigger = "Attack1", .keepsPoseAtSimpleDoor = true, .bubbleCarriesOff = true, .fallsInBubble = true}},
    {&BuildLevel21, {.attackTrigger = "Attack1", .endsWithAppleOrCola = true}},
    {&BuildLevel22, {.endsWithAppleOrCola = true}},
    {&BuildLevel23, {.attackTrigger = "Attack1"}},
    {&BuildLevel24, {.attackTrigger = "Attack1", .keepsPoseAtSimpleDoor = true}},
    {&BuildLevel25, {.silentCheckPoints = true}},
};
// clang-format on

// A cut scene's time is its table's: each `CutsceneN` the scenario plays is given that length
// as its `CutsceneNOfftime`, so the length is written once, in the table.
void TimeCutScenes(Component& scenario) {
    for (const FieldInfo& field : scenario.Info().fields) {
        if (field.kind != FieldKind::Object) continue;
        SceneObject* scene = field.target(scenario);
        auto* play = scene ? scene->GetComponent<CutScenePlayer>() : nullptr;
        const FieldInfo* time = scenario.Info().Field(field.name + "Offtime");
        if (play && time) time->set(scenario, FieldValue{play->length});
    }
}

}  // namespace

const levels::LevelTraits& LevelTraitsOf(int level) {
    return level >= 1 && level <= levels::kLevelCount ? kLevels[level - 1].traits
                                                      : levels::kNoLevel;
}

void BuildLevel(World& world, int level, SceneObject& root, const GamePlayRefs& refs) {
    level::LevelSet set(world, level, LevelTraitsOf(level), root, refs);
    kLevels[level - 1].build(set);
    Component& scenario = *root.components().front();
    TimeCutScenes(scenario);
    FillEmptySceneFields(world, root, scenario);
}

}  // namespace content
