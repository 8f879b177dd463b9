#include "levels/Level11.h"
#include "neighbour/CheckPlayerInMagicEura.h"

void Level11::ZoneEntered(CheckPlayerInMagicEura& zone) {
    PasswordText->SetActive(true);
    zone.CameraLockTextBox->SetActive(true);
}

void Level11::ZoneLeft(CheckPlayerInMagicEura& zone) {
    zone.CameraLockTextBox->SetActive(false);
}
