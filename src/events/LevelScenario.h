#pragma once

#include "events/LevelTraits.h"
#include "platform/Scene.h"

class CheckPlayerInMagicEura;
class DetectEnemy;
class LevelCompletePlayer;
class OilCheckOnFloor;

// What the shared components tell the level being played. Each level's scenario derives from
// this (through the levels' own base, which gives the plain reactions) and overrides the events
// its level reacts to. The shared components reach it through `levels::Tell` and nothing else,
// so everything one level does differently lives in its own scenario and its row.
class LevelScenario : public platform::Component {
  public:
    static constexpr const char* kClassName = "LevelScenario";

    // Items taken through the interaction ray.
    virtual void WaterGunTaken() {}
    virtual void NapkinTaken() {}
    virtual void WaterBottleTaken() {}
    virtual void MapTaken() {}
    virtual void TorchTaken() {}
    virtual void BatteriesCollected() {}
    virtual void OilPumpTaken() {}
    virtual void MedicineTaken() {}
    virtual void PowderTaken() {}
    virtual void WhiteKeyInHand() {}

    // Fixtures used through the interaction ray.
    virtual void FireAlarmPressed() {}
    virtual void SwitchPressed() {}
    virtual void SimpleDoorOpened() {}
    virtual void StoreRoomDoorOpened() {}
    virtual void LowerDoorOpened() {}

    // Trigger volumes and messages.
    virtual void LockTriggerEntered() {}  // the player took the door's lock into the hands
    virtual void CheckPointReached() {}   // the player reached a save point
    virtual void GoalReached(LevelCompletePlayer& /*goal*/) {}
    virtual void ZoneEntered(CheckPlayerInMagicEura& /*zone*/) {}
    virtual void ZoneLeft(CheckPlayerInMagicEura& /*zone*/) {}
    virtual void NextSceneTriggered() {}  // the player walked into a trigger that plays on
    virtual void HidingPlaceEntered() {}  // the player hides where the trap can be watched
    // The player steps where the powder is to be spread; `place` is the trigger's own object.
    virtual void PowderPlaceEntered(platform::SceneObject& /*place*/) {}
    virtual void MissedPanMessageClosed() {}

    // Paid hints that show the way rather than an item.
    virtual void SavePointHintGranted() {}
    virtual void TorchHintGranted() {}

    // The oil pump's drops land on the floor (the puddle shows whatever the level).
    virtual void OilReachedFloor(OilCheckOnFloor& /*drops*/) {}
    // What the player threw, sprayed or blew met the neighbour, or met something else.
    virtual void NeighbourHit(DetectEnemy& /*by*/, platform::SceneObject& /*neighbour*/) {}
    virtual void NeighbourMissed(DetectEnemy& /*by*/) {}
    // A bubble has let go of the neighbour it carried.
    virtual void NeighbourDropped(DetectEnemy& /*bubble*/) {}

    // The level this scenario plays (1-based) and its plain facts, as its row gives them.
    int level() const { return level_; }
    const levels::LevelTraits& traits() const { return traits_; }
    void Plays(int level, const levels::LevelTraits& traits) {
        level_ = level;
        traits_ = traits;
    }

    // The scenario of the level being played: only that level's root is ever switched on, so
    // only its scenario is ever created. None outside a level.
    static inline platform::Published<LevelScenario> running;

    void Awake() override { running = this; }
    void OnDestroy() override {
        if (running == this) running = nullptr;
    }

  protected:
    LevelScenario() = default;
    LevelScenario(const LevelScenario&) = default;

  private:
    int level_ = 0;
    levels::LevelTraits traits_ = levels::kNoLevel;
};
