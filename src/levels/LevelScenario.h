#pragma once

#include "platform/Scene.h"

class CheckPlayerInMagicEura;
class DetectEnemy;
class LevelCompletePlayer;
class OilCheckOnFloor;

// What the shared components ask of the level being played. Each level's scenario derives from
// this and overrides the events its level reacts to; an event it leaves alone keeps the plain
// reaction below, which for most events is none. The shared components reach the current
// level's scenario through `levels::CurrentScenario()` and nothing else, so everything one
// level does differently lives in its own scenario class (and its row of the level list).
class LevelScenario : public platform::Component {
  public:
    // Items taken through the interaction ray.
    virtual void WaterGunTaken() {}
    virtual void NapkinTaken() {}
    virtual void WaterBottleTaken() {}
    virtual void MapTaken() {}
    virtual void TorchTaken();  // plain: prompt 2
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
    virtual void GoalReached(LevelCompletePlayer& goal);     // plain: the level is complete
    virtual void ZoneEntered(CheckPlayerInMagicEura& zone);  // plain: the zone switches off
    virtual void ZoneLeft(CheckPlayerInMagicEura& /*zone*/) {}
    virtual void MissedPanMessageClosed() {}

    // The oil pump's drops land on the floor (the puddle shows whatever the level).
    virtual void OilReachedFloor(OilCheckOnFloor& /*drops*/) {}
    // What the player threw, sprayed or blew met the neighbour, or met something else.
    virtual void NeighbourHit(DetectEnemy& /*by*/, platform::SceneObject& /*neighbour*/) {}
    virtual void NeighbourMissed(DetectEnemy& by);  // plain: `by` goes and the level is lost
    // A bubble has let go of the neighbour it carried.
    virtual void NeighbourDropped(DetectEnemy& /*bubble*/) {}

  protected:
    LevelScenario() = default;
    LevelScenario(const LevelScenario&) = default;

    // The steps the scenarios share.
    // The plain end of a level's opening: `seconds` after it starts, the cut scene goes and
    // prompt 1 shows.
    platform::TimedSequence EndOpening(platform::ObjectRef cutscene, float seconds);
    // Shows prompt `slot` (1 to 4).
    static void Prompt(int slot);
    // The level is won; a second report changes nothing.
    static void Complete();
    // The level is lost at once, without the neighbour's catch.
    static void Fail();
    // Puts away what the player holds: the hand model goes and the hands take the empty pose.
    static void EmptyHands();
    // Moves `who` to where `marker` stands, leaving the way `who` faces as it was.
    static void MoveTo(platform::SceneObject& who, const platform::SceneObject& marker);
    // Opens a door of a closed/open pair: the closed one goes, the open one comes.
    static void Swap(platform::SceneObject& closed, platform::SceneObject& open);
};
