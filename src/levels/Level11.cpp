/*
 * Shows the password text and the zone's own text box when the zone is entered, and hides the box
 * when it is left.
 */
#include "levels/Level11.h"
#include "neighbour/CheckPlayerInMagicEura.h"

void Level11::Describe(platform::ClassBuilder<Level11>& c) {
    c.Field("Player", &Level11::Player);
    c.Field("Playerthings", &Level11::Playerthings);
    c.Field("Enemy", &Level11::Enemy);
    c.Field("Cutscene1", &Level11::Cutscene1);
    c.Field("PasswordText", &Level11::PasswordText);
    c.Field("Cutscene1Offtime", &Level11::Cutscene1Offtime);
}

void Level11::ZoneEntered(CheckPlayerInMagicEura& zone) {
    PasswordText->SetActive(true);
    zone.CameraLockTextBox->SetActive(true);
}

void Level11::ZoneLeft(CheckPlayerInMagicEura& zone) {
    // PasswordText is not switched off here, so it stays visible after the first entry.
    zone.CameraLockTextBox->SetActive(false);
}
