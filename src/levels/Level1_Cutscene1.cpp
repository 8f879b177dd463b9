/*
 * Runs level 1 from its opening scene to the escape after the fire alarm. Start hides the player
 * and the neighbour, Cutscene1Off ends the scene with a prompt, and Dialog1Close puts both back
 * into play. Pressing the alarm starts the second scene, whose end brings the neighbour back at a
 * new place with a shorter chase distance and shows the way out. Key and hint events only switch
 * outlines on.
 */
#include "levels/Level1_Cutscene1.h"

#include "neighbour/NeighbourAi.h"

using namespace platform;

namespace {
// After the alarm the neighbour only notices someone right next to it.
constexpr float kChaseAfterAlarm = 2;  // metres
}  // namespace

void Level1_Cutscene1::Describe(platform::ClassBuilder<Level1_Cutscene1>& c) {
    c.Field("Player", &Level1_Cutscene1::Player);
    c.Field("Playerthings", &Level1_Cutscene1::Playerthings);
    c.Field("Enemy", &Level1_Cutscene1::Enemy);
    c.Field("ClosedMainDoor", &Level1_Cutscene1::ClosedMainDoor);
    c.Field("OpenMainDoor", &Level1_Cutscene1::OpenMainDoor);
    c.Field("StoreRoomDoor", &Level1_Cutscene1::StoreRoomDoor);
    c.Field("Cutscene1", &Level1_Cutscene1::Cutscene1);
    c.Field("Cutscene1Offtime", &Level1_Cutscene1::Cutscene1Offtime);
    c.Field("Cutscene2", &Level1_Cutscene1::Cutscene2);
    c.Field("Cutscene2Offtime", &Level1_Cutscene1::Cutscene2Offtime);
    c.Field("EnemyTransFormPosition", &Level1_Cutscene1::EnemyTransFormPosition);
    c.Field("LevelCompleteMagicEuraParticle", &Level1_Cutscene1::LevelCompleteMagicEuraParticle);
    c.Field("fireAlarm_FootStep", &Level1_Cutscene1::fireAlarm_FootStep);
    c.Field("escape_FootStep", &Level1_Cutscene1::escape_FootStep);
    c.Field("lockDoor", &Level1_Cutscene1::lockDoor);
    c.Field("panelParticle", &Level1_Cutscene1::panelParticle);
    c.Field("panel", &Level1_Cutscene1::panel);
    c.Field("HintKey", &Level1_Cutscene1::HintKey);
    c.Op("Dialog1Close", &Level1_Cutscene1::Dialog1Close);
    c.Op("KeyHintReward", &Level1_Cutscene1::KeyHintReward);
    c.Op("CutScene2On", &Level1_Cutscene1::CutScene2On);
}

void Level1_Cutscene1::Start() {
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    ClosedMainDoor->SetActive(false);
    Cutscene1->SetActive(true);
    StartSequence(Cutscene1Off());
}

// Leaves the player and the neighbour hidden; Dialog1Close is the step that turns them on.
TimedSequence Level1_Cutscene1::Cutscene1Off() {
    co_await Wait{Cutscene1Offtime};
    Prompt(1);
    Cutscene1->SetActive(false);
}

void Level1_Cutscene1::Dialog1Close() {
    Player->SetActive(true);
    Enemy->SetActive(true);
    ClosedMainDoor->SetActive(false);
    fireAlarm_FootStep->SetActive(true);
}

void Level1_Cutscene1::KeyHintReward() {
    // A hint bought after the key was taken finds no key in the house to point at: the key
    // is already in the hand, so there is nothing to show.
    if (!HintKey) return;
    HintKey->GetComponent<OutlineHighlight>()->SetEnabled(true);
}

// Hides everyone at once, with no wait before the scene. The panel must carry an OutlineHighlight,
// since the result of the lookup is used unchecked.
void Level1_Cutscene1::CutScene2On() {
    panel->GetComponent<OutlineHighlight>()->SetEnabled(false);
    panelParticle->SetActive(false);
    Player->SetActive(false);
    Playerthings->SetActive(false);
    Enemy->SetActive(false);
    StoreRoomDoor->SetActive(false);
    Cutscene2->SetActive(true);
    // He is moved while switched off, so he is already at the new place when Cutscene2Off shows
    // him again.
    MoveTo(*Enemy, *EnemyTransFormPosition);
    StartSequence(Cutscene2Off());
}

TimedSequence Level1_Cutscene1::Cutscene2Off() {
    co_await Wait{Cutscene2Offtime};
    Cutscene2->SetActive(false);
    StoreRoomDoor->SetActive(true);
    Player->SetActive(true);
    Enemy->SetActive(true);
    // Without the component the level still goes on: the else branch only logs it, and the aura,
    // the footsteps and the door follow either way.
    if (auto* neighbour = Enemy->GetComponent<NeighbourAi>()) {
        neighbour->chase_Distance = kChaseAfterAlarm;
        neighbour->current_Chase_Distance = kChaseAfterAlarm;
    } else {
        world().log().Write("Level1: the object \"" + Enemy->name() +
                            "\" has no NeighbourAi to calm down");
    }
    LevelCompleteMagicEuraParticle->SetActive(true);
    escape_FootStep->SetActive(true);
    ClosedMainDoor->SetActive(true);
    Prompt(3);
}

// The trail to the alarm, lit by Dialog1Close, has served its purpose once the alarm is pressed.
void Level1_Cutscene1::FireAlarmPressed() {
    fireAlarm_FootStep->SetActive(false);
    CutScene2On();
}

void Level1_Cutscene1::WhiteKeyInHand() {
    lockDoor->GetComponent<OutlineHighlight>()->SetEnabled(true);
}
