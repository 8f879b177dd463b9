#include "neighbour/CheckPlayerInMagicEura.h"

#include "flow/Preferences.h"
#include "levels/Level11.h"
#include "levels/Level14_CutScene1.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

void CheckPlayerInMagicEura::Describe(platform::ClassBuilder<CheckPlayerInMagicEura>& c) {
    c.Field("CameraLockTextBox", &CheckPlayerInMagicEura::CameraLockTextBox);
    c.Field("MedicineForLevel14", &CheckPlayerInMagicEura::MedicineForLevel14);
    c.Field("num", &CheckPlayerInMagicEura::num);
}

void CheckPlayerInMagicEura::OnTriggerEnter(platform::SceneObject& other) {
    if (!other.CompareTag("Player")) return;
    switch (Preferences::Instance->Level()) {
        case 11:
            Level11::instance->PasswordText->SetActive(true);
            CameraLockTextBox->SetActive(true);
            break;
        case 7: {
            MedicineForLevel14->SetActive(true);
            // Empty hands hold no model to put away.
            platform::ObjectRef& hand = PlayerInteractions::instance->HandObject;
            if (hand) hand->SetActive(false);
            SC_FPSController::instance->NoItemPose = true;
            Level14_CutScene1::instance->CutScene2On();
            break;
        }
        default:
            object().SetActive(false);
            break;
    }
}

void CheckPlayerInMagicEura::OnTriggerExit(platform::SceneObject&) {
    if (Preferences::Instance->Level() == 11) CameraLockTextBox->SetActive(false);
}
