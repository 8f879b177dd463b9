#pragma once

#include <utility>
#include <vector>

#include "events/LevelScenario.h"

// What every level's scenario stands on: the plain reactions to what the shared components
// tell it, and the steps its story is told in. A scenario's sequences wait on these steps
// (`co_await PlayCutScene(...)`) and on one another, so one beat of the story reads as one
// sequence from its first line to its last.
class ScenarioBase : public LevelScenario {
  public:
    using ObjectRef = platform::ObjectRef;
    using TimedSequence = platform::TimedSequence;
    using Wait = platform::Wait;

    // The plain reactions, for the levels that leave these events alone.
    void TorchTaken() override;                               // prompt 2
    void GoalReached(LevelCompletePlayer& goal) override;     // the level is complete
    void ZoneEntered(CheckPlayerInMagicEura& zone) override;  // the zone switches off
    void NeighbourMissed(DetectEnemy& by) override;           // `by` goes and the level is lost

  protected:
    ScenarioBase() = default;
    ScenarioBase(const ScenarioBase&) = default;

    // A few of the level's objects named together, `{Player, Playerthings, Enemy}`: who a cut
    // scene takes out of view, what a step shows. (Made by a constructor of its own rather than
    // from a list, which the compiler mishandles inside a sequence.)
    class Group {
      public:
        template <class... Refs>
        Group(const Refs&... refs) : objects_{ObjectRef(refs)...} {}
        auto begin() const { return objects_.begin(); }
        auto end() const { return objects_.end(); }

      private:
        std::vector<ObjectRef> objects_;
    };

    // Someone the cut scene takes elsewhere: out of view, `who` is moved to where `to` stands.
    // (A class of its own with constructors, not a bare aggregate: the compiler destroys an
    // aggregate made in a sequence's argument list twice.)
    struct Move {
        Move() = default;
        Move(ObjectRef who, ObjectRef to) : who(std::move(who)), to(std::move(to)) {}
        ObjectRef who;
        ObjectRef to;
    };
    // A cut scene: `away` goes out of view (and `move` is carried out), the cut scene plays for
    // `seconds` and goes again. Who comes back after it is the level's own business.
    TimedSequence PlayCutScene(ObjectRef cutscene, float seconds, Group away, Move move = {});
    // The same, and `cast` comes back as the cut scene goes.
    TimedSequence PlayCutSceneAndReturn(ObjectRef cutscene, float seconds, Group cast,
                                        Move move = {});
    // The last cut scene of a level: played as above, and the level is won as it ends, with its
    // last shot still up behind the panel that says so.
    TimedSequence PlayLastCutScene(ObjectRef cutscene, float seconds, Group away);

    // Switches each object on, or off.
    static void Show(const Group& objects);
    static void Hide(const Group& objects);
    // A panel the player works at over the view (a code to type): while it is up the play view's
    // controls go, so the keys, a controller's d-pad and a finger work the panel, and the pointer
    // is let go to click it; closing it gives the view its controls back.
    void OpenPanel(platform::SceneObject& panel);
    void ClosePanel(platform::SceneObject& panel);
    // Shows prompt `slot` (1 to 4).
    static void Prompt(int slot);
    // The hint panel tells step `step` (1-based) of the level's list from now on.
    static void HintStep(int step);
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
    // The sun goes down: `sun`'s light turns black, and the house is lit only by what the night
    // sky leaves.
    void SunDown(platform::SceneObject& sun);
    // Sets both of the neighbour's chase distances (metres).
    static void SetChaseDistances(platform::SceneObject& neighbour, float metres);
    // A checkpoint run, every frame: nothing until `passed` reaches `after` save points; then
    // prompt `slot` and hint step 2 come once (`once` drops from 1 to 0), and from that frame on
    // both of the neighbour's chase distances are `metres`, written every frame so that nothing
    // else lets him relax again.
    static void OnGuardAfterSavePoints(int passed, int after, int& once, int slot,
                                       platform::SceneObject& neighbour, float metres);
};

// The base of a level's scenario class, `class Level9 : public Scenario<Level9>`: the scenario
// is published in `Level9::instance` from its creation until it goes away with its scene.
template <class T>
class Scenario : public platform::Behaviour<T, ScenarioBase> {
  public:
    static inline platform::Published<T> instance;

    void Awake() override {
        LevelScenario::Awake();
        instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        LevelScenario::OnDestroy();
        if (instance == this) instance = nullptr;
    }
};
