#include "flow/HintsManager.h"

void HintsManager::Describe(platform::ClassBuilder<HintsManager>& c) {
    c.Field("WrongKeyMsg", &HintsManager::WrongKeyMsg);
    c.Field("PickKeyMsg", &HintsManager::PickKeyMsg);
    c.Field("YouMissedPan", &HintsManager::YouMissedPan);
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
}

void HintsManager::GrantHint(int rewardCode) {
    switch (rewardCode) {
        case 2:
            KeyHint();
            break;
        case 3:
            WaterGunHint();
            break;
        case 4:
            NapkinHint();
            break;
        case 5:
            BottleHint();
            break;
        case 6:
            Level4SavePointHint();
            break;
        case 7:
            TorchHint();
            break;
        case 8:
            CellsHint();
            break;
        case 9:
            OilPumpHint();
            break;
        case 10:
            AppleLvl6Hint();
            break;
        case 11:
            AppleLvl8Hint();
            break;
        case 12:
            PlateLvl9Hint();
            break;
        default:
            break;
    }
}
