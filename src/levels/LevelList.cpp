/*
 * Maps a level number to its fixed traits and to its scenario object. Both lookups count levels
 * from 1 and have an answer for numbers out of range, so callers need not check the number first.
 * CurrentTraits and CurrentScenario read the level afresh on each call and pass it on. The
 * scenario names in the table and the switch in ScenarioOf state the same pairing twice, so a
 * change in one needs the same change in the other.
 */
#include "levels/LevelList.h"

#include "flow/Preferences.h"
#include "levels/AllLevels.h"

namespace levels {

namespace {

// One character each, so the flags line up in columns in the table below.
constexpr bool Y = true;
constexpr bool n = false;

// Levels 7 and 14 swap their scenario classes: the class is the level's, not its name's.
constexpr LevelTraits kLevels[kLevelCount] = {
    // scenario, attack trigger, then the flags in the order of LevelTraits: pose and item kept
    // at a simple door, apple or cola ends it, first contact only, prompt 4 with the others,
    // closing hides prompt 4, silent save points, the water stream wets, a bubble carries him
    // off, he falls in it.
    {"Level1_Cutscene1", "Attack", n, n, n, n, n, n, n, n, n, n},
    {"Level2_CutScene1", "Attack1", Y, Y, n, n, n, n, n, Y, n, n},
    {"Level3_CutScene1", "Attack1", n, n, n, n, n, Y, n, n, n, n},
    {"Level4_CutScene1", "Attack1", Y, n, n, n, n, n, n, n, n, n},
    {"Level5_CutScene1", "Attack", Y, n, n, n, n, n, n, n, n, n},
    {"Level6_CutScene1", "Attack1", n, n, Y, n, Y, Y, n, n, n, n},
    {"Level14_CutScene1", "Attack1", Y, Y, n, n, n, n, n, n, n, n},
    {"Level8", "Attack1", n, n, Y, n, n, n, n, n, n, n},
    {"Level9", "Attack", n, n, n, n, n, n, n, n, n, n},
    {"Level10", "Attack1", n, n, n, Y, n, n, n, n, n, n},
    {"Level11", "Attack1", n, n, n, n, n, n, n, n, n, n},
    {"Level12", "Attack", Y, n, n, n, n, n, n, n, n, n},
    {"Level13_CutScene1", "Attack1", Y, n, n, n, n, n, n, n, Y, n},
    {"Level7_CutScene1", "Attack", n, n, n, n, n, n, n, n, n, n},
    {"Level15_CutScene1", "Attack1", n, n, n, n, n, n, n, n, n, n},
    {"Level16", "Attack", n, n, Y, n, n, n, n, n, n, n},
    {"Level17", "Attack1", n, n, n, n, n, n, n, n, n, n},
    {"Level18_CutScene1", "Attack1", n, n, n, n, n, Y, n, n, n, n},
    {"Level19_CutScene1", "Attack", n, n, n, n, n, n, n, n, n, n},
    {"Level20_CutScene1", "Attack1", Y, n, n, n, n, n, n, n, Y, Y},
    {"Level21", "Attack1", n, n, Y, n, n, n, n, n, n, n},
    {"Level22", "Attack", n, n, Y, n, n, n, n, n, n, n},
    {"Level23", "Attack1", n, n, n, n, n, n, n, n, n, n},
    {"Level24_CutScene1", "Attack1", Y, n, n, n, n, n, n, n, n, n},
    {"Level25", "Attack", n, n, n, n, n, n, Y, n, n, n},
};

// The answer for a level number outside the table. Its flags are all false and its attack trigger
// is null, so code that uses the trigger must be ready for null.
constexpr LevelTraits kNoLevel{"", nullptr, n, n, n, n, n, n, n, n, n, n};

// Converts the class's static instance to a LevelScenario pointer. A null instance stays null, so
// callers must check the result even for a valid level.
template <class Scenario>
LevelScenario* Published() {
    return Scenario::instance;
}

}  // namespace

// Without Preferences the level is 0. That lies below the first level, so Traits answers it with
// kNoLevel and ScenarioOf with nullptr.
int CurrentLevel() {
    return Preferences::Instance ? Preferences::Instance->Level() : 0;
}

// The range test comes before the index is used. Level 7 reads kLevels[6], the row of
// Level14_CutScene1, while 0 and kLevelCount + 1 get kNoLevel. Both sources are static, so the
// returned reference stays valid.
const LevelTraits& Traits(int level) {
    return level >= 1 && level <= kLevelCount ? kLevels[level - 1] : kNoLevel;
}

const LevelTraits& CurrentTraits() {
    return Traits(CurrentLevel());
}

// Each level needs its own case because the template must be given the class at compile time; the
// name in the table is only a string and cannot select it.
LevelScenario* ScenarioOf(int level) {
    switch (level) {
        case 1:
            return Published<Level1_Cutscene1>();
        case 2:
            return Published<Level2_CutScene1>();
        case 3:
            return Published<Level3_CutScene1>();
        case 4:
            return Published<Level4_CutScene1>();
        case 5:
            return Published<Level5_CutScene1>();
        case 6:
            return Published<Level6_CutScene1>();
        case 7:
            return Published<Level14_CutScene1>();
        case 8:
            return Published<Level8>();
        case 9:
            return Published<Level9>();
        case 10:
            return Published<Level10>();
        case 11:
            return Published<Level11>();
        case 12:
            return Published<Level12>();
        case 13:
            return Published<Level13_CutScene1>();
        case 14:
            return Published<Level7_CutScene1>();
        case 15:
            return Published<Level15_CutScene1>();
        case 16:
            return Published<Level16>();
        case 17:
            return Published<Level17>();
        case 18:
            return Published<Level18_CutScene1>();
        case 19:
            return Published<Level19_CutScene1>();
        case 20:
            return Published<Level20_CutScene1>();
        case 21:
            return Published<Level21>();
        case 22:
            return Published<Level22>();
        case 23:
            return Published<Level23>();
        case 24:
            return Published<Level24_CutScene1>();
        case 25:
            return Published<Level25>();
        default:
            return nullptr;
    }
}

LevelScenario* CurrentScenario() {
    return ScenarioOf(CurrentLevel());
}

}  // namespace levels
