/*
 * Runs the paid hints from the request for a video to the picture on screen. HintRewardedAd stores
 * a reward code and asks for the video; GrantHint turns such a code into one of the hint methods.
 * Those show their picture and reach the level's objects through Highlight and SwitchOn, which
 * both look them up with HintObject. A missing object costs only its outline or its switching on,
 * never the picture. The level and element numbers in the hint methods must match the order in
 * which Levels was filled.
 */
#include "flow/HintsManager.h"

#include <string>

#include "ads/MonetizationManager.h"
#include "events/RunningLevel.h"
#include "flow/HintPanelManager.h"

using platform::ObjectRef;
using platform::SceneObject;

void HintsManager::Describe(platform::ClassBuilder<HintsManager>& c) {
    c.Field("WrongKeyMsg", &HintsManager::WrongKeyMsg);
    c.Field("PickKeyMsg", &HintsManager::PickKeyMsg);
    c.Field("HintBtn", &HintsManager::HintBtn);
    c.Field("YouMissedPan", &HintsManager::YouMissedPan);
    c.Field("KeyHintImage", &HintsManager::KeyHintImage);
    c.Field("WaterGunHintImage", &HintsManager::WaterGunHintImage);
    c.Field("WaterBottleHintImage", &HintsManager::WaterBottleHintImage);
    c.Field("NapkinHintImage", &HintsManager::NapkinHintImage);
    c.Field("SavePointHintImage", &HintsManager::SavePointHintImage);
    c.Field("TorchHintImage", &HintsManager::TorchHintImage);
    c.Field("CellsHintImage", &HintsManager::CellsHintImage);
    c.Field("AppleHintImage", &HintsManager::AppleHintImage);
    c.Field("OilPumpHintImage", &HintsManager::OilPumpHintImage);
    c.Field("FridgeHintImage", &HintsManager::FridgeHintImage);
    c.Field("PlateHintImage", &HintsManager::PlateHintImage);
    c.Op("HintRewardedAd", &HintsManager::HintRewardedAd);
    c.Op("KeyHint", &HintsManager::KeyHint);
    c.Op("WaterGunHint", &HintsManager::WaterGunHint);
    c.Op("NapkinHint", &HintsManager::NapkinHint);
    c.Op("BottleHint", &HintsManager::BottleHint);
    c.Op("Level4SavePointHint", &HintsManager::Level4SavePointHint);
    c.Op("TorchHint", &HintsManager::TorchHint);
    c.Op("CellsHint", &HintsManager::CellsHint);
    c.Op("OilPumpHint", &HintsManager::OilPumpHint);
    c.Op("AppleLvl6Hint", &HintsManager::AppleLvl6Hint);
    c.Op("AppleLvl8Hint", &HintsManager::AppleLvl8Hint);
    c.Op("PlateLvl9Hint", &HintsManager::PlateLvl9Hint);
    c.Op("Reset", &HintsManager::Reset);
}

void HintsManager::Start() {
    int level = levels::CurrentLevel();
    // Outside a run with preferences there is no level, and so no hints. A level without paid
    // hints keeps the button while it has steps to tell: the panel is where they are read.
    bool paid =
        level >= 1 && level <= static_cast<int>(Levels.size()) && !Levels[level - 1].Hints.empty();
    // HintPanelManager switches its own object off in its Start, so the panel may already be
    // inactive when it is looked for here. HasSteps reads only the step lists, so it answers
    // either way.
    auto* panel = world().FindComponent<HintPanelManager>(true);
    if (!paid && !(panel && panel->HasSteps())) HintBtn->SetActive(false);
}

// The code is stored before the video is asked for, so it is in place whenever the reward arrives.
// There is one slot: a second request overwrites the first code.
void HintsManager::HintRewardedAd(int i) {
    world().prefs().SetInt("Reward", i);
    QuolbMonetization::MonetizationManager::instance->ShowRewarded();
}

void HintsManager::KeyHint() {
    Highlight(1, 0, "KeyHint");
    KeyHintImage->SetActive(true);
}

void HintsManager::WaterGunHint() {
    Highlight(2, 0, "WaterGunHint");
    WaterGunHintImage->SetActive(true);
}

// Level 3's list serves two hints: elements 0 and 1 belong to the napkin, 2 and 3 to the bottle.
// The outlined element comes first for the napkin but last for the bottle.
void HintsManager::NapkinHint() {
    Highlight(3, 0, "NapkinHint");
    SwitchOn(3, 1, "NapkinHint");
    NapkinHintImage->SetActive(true);
}

void HintsManager::BottleHint() {
    Highlight(3, 3, "BottleHint");
    SwitchOn(3, 2, "BottleHint");
    WaterBottleHintImage->SetActive(true);
}

void HintsManager::Level4SavePointHint() {
    // The trail is the level's to light; a reward that arrives while another level runs (a
    // video finished late) still shows its picture, and that level has no trail to light.
    levels::Tell(&LevelScenario::SavePointHintGranted);
    SavePointHintImage->SetActive(true);
}

// Besides the outline, the running level is told, so it can react in its own way. In level 5's
// list the torch is element 1 and the cells are element 0.
void HintsManager::TorchHint() {
    TorchHintImage->SetActive(true);
    levels::Tell(&LevelScenario::TorchHintGranted);
    Highlight(5, 1, "TorchHint");
}

void HintsManager::CellsHint() {
    Highlight(5, 0, "CellsHint");
    CellsHintImage->SetActive(true);
}

// Level 6's list is shared as well: this hint outlines element 0 and switches on element 1, while
// the apple hint switches on 2 and outlines 3.
void HintsManager::OilPumpHint() {
    OilPumpHintImage->SetActive(true);
    Highlight(6, 0, "OilPumpHint");
    SwitchOn(6, 1, "OilPumpHint");
}

void HintsManager::AppleLvl6Hint() {
    AppleHintImage->SetActive(true);
    SwitchOn(6, 2, "AppleLvl6Hint");
    Highlight(6, 3, "AppleLvl6Hint");
}

// Shows the fridge picture; AppleHintImage belongs to the level 6 hint.
void HintsManager::AppleLvl8Hint() {
    FridgeHintImage->SetActive(true);
    Highlight(8, 0, "AppleLvl8Hint");
}

void HintsManager::PlateLvl9Hint() {
    PlateHintImage->SetActive(true);
    Highlight(9, 0, "PlateLvl9Hint");
}

// HintPanelManager calls this each time the panel is opened after its start, which clears the
// picture of the previous hint. A new picture must be added to this list or it would stay up. The
// message panels are not touched.
void HintsManager::Reset() {
    for (ObjectRef* image :
         {&KeyHintImage, &WaterGunHintImage, &WaterBottleHintImage, &NapkinHintImage,
          &SavePointHintImage, &TorchHintImage, &CellsHintImage, &AppleHintImage, &OilPumpHintImage,
          &FridgeHintImage, &PlateHintImage}) {
        (*image)->SetActive(false);
    }
}

// The cases must agree with the codes the buttons pass to HintRewardedAd: a button that passes 7
// stores 7, and 7 given here runs TorchHint. Renumbering one side alone would pay out a different
// hint.
void HintsManager::GrantHint(int rewardCode) {
    switch (rewardCode) {
        case 2:
            return KeyHint();
        case 3:
            return WaterGunHint();
        case 4:
            return NapkinHint();
        case 5:
            return BottleHint();
        case 6:
            return Level4SavePointHint();
        case 7:
            return TorchHint();
        case 8:
            return CellsHint();
        case 9:
            return OilPumpHint();
        case 10:
            return AppleLvl6Hint();
        case 11:
            return AppleLvl8Hint();
        case 12:
            return PlateLvl9Hint();
        default:
            return;
    }
}

// Expects a level of 1 or more, which the fixed numbers in the hint methods provide; only the
// upper end is tested. With eight levels in the list, level 9 fails the first comparison, so
// Levels[8] is never read. Null has two meanings: an element that was never handed over is logged,
// an item already gone is not.
SceneObject* HintsManager::HintObject(int level, size_t k, const char* hint) {
    bool handed = level <= static_cast<int>(Levels.size()) && k < Levels[level - 1].Hints.size();
    if (!handed) {
        world().log().Write(std::string("HintsManager.") + hint + ": level " +
                            std::to_string(level) + " has no hint object " + std::to_string(k));
        return nullptr;
    }
    // An item the player has already taken is gone from the house: nothing left to point at.
    return Levels[level - 1].Hints[k].get();
}

// Switches on an outline the item must already carry; none is added here, and an item without one
// is logged by name. Nothing in this class switches the outline off again.
void HintsManager::Highlight(int level, size_t k, const char* hint) {
    SceneObject* item = HintObject(level, k, hint);
    if (!item) return;
    auto* outline = item->GetComponent<platform::OutlineHighlight>();
    if (!outline) {
        world().log().Write(std::string("HintsManager.") + hint + ": \"" + item->name() +
                            "\" has no OutlineHighlight to switch on");
        return;
    }
    outline->SetEnabled(true);
}

// Null needs no message here, since HintObject has already logged the case worth reporting.
void HintsManager::SwitchOn(int level, size_t k, const char* hint) {
    if (SceneObject* o = HintObject(level, k, hint)) o->SetActive(true);
}
