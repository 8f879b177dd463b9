/*
 * Turns the stored choice among five keys into one visible model. Apply runs at Awake and on every
 * Update, but reads the keys only when the store's version has moved. The Charact_ operations call
 * Show directly and store nothing, so the next store change brings back the stored choice, if
 * there is one.
 */
#include "flow/SelectNeighborGamePlay.h"

#include <string>

void SelectNeighborGamePlay::Describe(platform::ClassBuilder<SelectNeighborGamePlay>& c) {
    c.Field("Character1", &SelectNeighborGamePlay::Character1);
    c.Field("Character2", &SelectNeighborGamePlay::Character2);
    c.Field("Character3", &SelectNeighborGamePlay::Character3);
    c.Field("Character4", &SelectNeighborGamePlay::Character4);
    c.Field("Character5", &SelectNeighborGamePlay::Character5);
    c.Op("Charact_1", &SelectNeighborGamePlay::Charact_1);
    c.Op("Charact_2", &SelectNeighborGamePlay::Charact_2);
    c.Op("Charact_3", &SelectNeighborGamePlay::Charact_3);
    c.Op("Charact_4", &SelectNeighborGamePlay::Charact_4);
    c.Op("Charact_5", &SelectNeighborGamePlay::Charact_5);
}

void SelectNeighborGamePlay::Apply() {
    static const char* const kKeys[] = {"Character1", "Character2", "Character3", "Character4",
                                        "Character5"};
    uint64_t version = world().prefs().version();
    // applied_ forces the first pass even if the store's version equals seenVersion_'s initial 0.
    if (applied_ && version == seenVersion_) return;
    applied_ = true;
    seenVersion_ = version;
    for (int n = 1; n <= 5; ++n) {
        // The lowest number wins: with Character2 and Character4 both at 1, Show(2) runs and the
        // return skips 4.
        if (world().prefs().GetInt(kKeys[n - 1], 0) == 1) {
            Show(n);
            return;
        }
    }
}

void SelectNeighborGamePlay::Show(int character) {
    platform::ObjectRef* models[] = {&Character1, &Character2, &Character3, &Character4,
                                     &Character5};
    for (int n = 1; n <= 5; ++n) {
        // A slot with no model is passed over, and the others are still switched.
        if (platform::SceneObject* model = models[n - 1]->get()) model->SetActive(n == character);
    }
}
