#include "flow/StoredValues.h"

#include <cstdint>
#include <limits>

#include "events/LevelTraits.h"
#include "platform/UserSettings.h"

void BringStoredValuesIntoRange(platform::PreferenceStore& store, platform::ErrorLog& log) {
    using platform::BringStoredValueIntoRange;
    // Below 1 no level could be started at all, the first one included.
    BringStoredValueIntoRange(store, log, "levelUnlock", 1, levels::kLevelCount);
    BringStoredValueIntoRange(store, log, "score", 0, std::numeric_limits<int32_t>::max());
    // A code that means nothing reads as "never chosen": the screen shows what its scene has.
    for (const char* choice : {"Sound", "Music"}) {
        constexpr int kNeverChosen = 0, kOn = 2;
        BringStoredValueIntoRange(store, log, choice, kNeverChosen, kOn, kNeverChosen);
    }
}
