#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/GamePlayParts.h"
#include "content/HighlightPalette.h"
#include "content/Looks.h"
#include "content/house/HousePlan.h"
#include "content/player/Padlock.h"
#include "events/LevelTraits.h"
#include "levels/CutScenePlayer.h"

// How a level's builder describes its level: where things are, in the words of the house plan,
// and what is there, in short tables. A level file then reads as a description of the level:
//
//     void BuildLevel01(LevelSet& set) {
//         auto& s = set.Scenario<Level1_Cutscene1>();
//         s.HintKey = set.Item("HintKey", "StoreKeyWhite", On(house::kCoffeeTableAt, 0.45f));
//         s.fireAlarm_FootStep = set.Trail("fireAlarm_FootStep", {Door("MainDoorway"), ...});
//
// Whatever scene field of the scenario a level leaves empty is filled with a logged stand-in
// after the builder has run. The words the level shows (its briefing, its prompts, its hint
// steps) are no part of it: they are lines of the text tables under the level's number
// ("level.07.prompt.2", see LevelTexts.h), so writing them is adding lines to data/text/en.txt.
namespace content::level {

using house::Room;

// A point on a room's floor: u from its left wall (0) to its right wall (1), v from its front
// wall (0) to its back wall (1); `above` metres over the floor.
platform::Vec3 In(Room room, float u, float v, float above = 0);
// The middle of a doorway (by its name in the house plan), on its floor.
platform::Vec3 Door(std::string_view doorway);
// On top of a piece of furniture of the house plan that is `height` metres tall.
platform::Vec3 On(platform::Vec3 furniture, float height);

// Who acts in a cut scene, and where they are how many seconds into it.
enum class Cast { Neighbour, Player, Child };
struct Walk {
    Cast who;
    std::vector<CutScenePlayer::ActorKey> path;  // one key: the actor stands there
};
struct CutScene {
    std::vector<CutScenePlayer::CameraKey> camera;  // seconds, eye, what it looks at
    std::vector<Walk> cast;

    // Seconds from its first key to its last: how long the level plays it.
    float length() const;
};

// Where the neighbour starts the level and how watchful he is there.
struct NeighbourPlan {
    platform::Vec3 start;
    float heading = 0;         // degrees about the vertical; 0 faces the back of the house
    float chaseDistance = 10;  // metres at which he notices the player
    float patrolMin = 20;      // metres, nearest patrol point
    float patrolMax = 60;      // metres, farthest patrol point
    float walkSpeed = 0.5f;    // metres per second
    std::optional<platform::Vec3> fleesTo = std::nullopt;  // where he flees; none: the house's own
};

// A child who runs after the player as the neighbour does, but means no harm: he never catches
// anyone, and he waves goodbye when his animator's "bye" is set.
struct FollowerPlan {
    platform::Vec3 start;
    float heading = 0;          // degrees, as the neighbour's
    float followDistance = 10;  // metres: runs after a player this near, and loses one farther
    float runSpeed = 6;         // metres per second: nearly a walking player's
};

// The gate at the end of the back yard, where most levels let the player in.
inline constexpr platform::Vec3 kYardGate{-0.5f, 0, 11.5f};

// A panel where the player types a code: a line of words above the field, the field itself (the
// keyboard types and pastes into it; Return confirms), a pad of keys for a controller and a finger,
// the confirm button and, where the panel can be left, a close button. Named after the scenario
// field that shows it, under the screen's canvas.
struct CodePanelPlan {
    std::string title;                // keys of the panel's words in the text tables
    std::string note;                 // what the line above the field says
    platform::TextArgs noteArgs;      // the values its words name
    std::string confirmLabel;         // the confirm button's
    std::string confirmOperation;     // the scenario's operation the confirm button calls
    std::string closeOperation = {};  // the scenario's operation that closes it; empty: no close
};
struct CodePanel {
    platform::SceneObject* panel;
    platform::SceneObject* note;
    platform::SceneObject* field;  // carries the TextInput
    platform::SceneObject* confirm;
};

// A letter lock on the face of a closed door (the code-lock levels): where its box hangs and
// which way that face looks, where the player stands to take the padlock into the hands, and
// the words of its code panel.
struct LetterLockPlan {
    platform::Vec3 onTheDoor;
    float facing = 0;  // degrees about the vertical, as a heading: 0 looks to the back of the house
    platform::Vec3 before;
    CodePanelPlan panel;
};
// What it is made of, for the scenario's fields.
struct LetterLockParts {
    platform::SceneObject* locker;    // the box with its dials and the padlock through it
    platform::SceneObject* doorLock;  // that padlock
    platform::SceneObject* trigger;   // before the door, with its LockOpenningScript
    HeldLock held;                    // the padlock as the hands hold it up to work it
    platform::SceneObject* hands;     // the player's own hands, hidden while they do
    CodePanel panel;                  // its note and confirm switched off
    platform::SceneObject* lamps[5];  // one a dial over the field, the first lit
};

// One level's content under its root, as the level's builder puts it there.
class LevelSet {
  public:
    LevelSet(platform::World& world, int level, const levels::LevelTraits& traits,
             platform::SceneObject& root, const GamePlayRefs& refs)
        : world(world), level(level), traits(traits), root(root), refs(refs) {}

    // The level's scenario on its root, playing this level with the plain facts of its row, with
    // its player, accompanying group and neighbour set.
    template <class S>
    S& Scenario() {
        auto& s = root.AddComponent<S>();
        s.Plays(level, traits);
        WireCast(s);
        return s;
    }

    // An object of the shared house by its path under "House" (for example
    // "Doors/ClosedMainDoor"); a path the house does not have stops the build, naming it.
    platform::SceneObject& House(std::string_view path) const;
    // An item the player can take, tagged `tag`, lying at `at`, with its outline switched off
    // and a glint so it can be spotted.
    platform::SceneObject& Item(const std::string& name, const std::string& tag, platform::Vec3 at);
    // A fire alarm on a wall, tagged for the player to press: a red panel with a white button, a
    // bell that rings on and an outline (switched on: it is meant to be found).
    platform::SceneObject& FireAlarm(const std::string& name, platform::Vec3 at);
    // The ringing of a fire alarm at `at` while a cut scene plays: a red flashing glow before
    // the panel, under the cut scene.
    platform::SceneObject& AlarmBell(platform::SceneObject& cutScene, platform::Vec3 at);
    // A particle effect of a named look standing at `at`, for example the glow at a panel.
    platform::SceneObject& Effect(const std::string& name, platform::Vec3 at,
                                  const look::Particles& look);
    // A chain of save points through the points, the first one lit (`CheckPoint1`, ...).
    platform::SceneObject& SavePoints(const std::string& name,
                                      std::initializer_list<platform::Vec3> points);
    // ... whose last point, when reached, shows `then` (the way out, what to take next).
    platform::SceneObject& SavePoints(const std::string& name,
                                      std::initializer_list<platform::Vec3> points,
                                      platform::SceneObject& then);
    // A trail of footprints through the points, switched off until the scenario shows it.
    platform::SceneObject& Trail(const std::string& name,
                                 std::initializer_list<platform::Vec3> points);
    // A glowing ring on the floor with a trigger volume in it ("Trigger"), switched off, in the
    // colour of its kind in the player's highlight palette.
    platform::SceneObject& Aura(const std::string& name, platform::Vec3 at, float radius = 1,
                                Highlight kind = Highlight::Goal);
    // An aura whose trigger reacts, by `Reaction`, when someone walks in.
    template <class Reaction>
    platform::SceneObject& Zone(const std::string& name, platform::Vec3 at, float radius = 1,
                                Highlight kind = Highlight::Goal) {
        platform::SceneObject& aura = Aura(name, at, radius, kind);
        aura.FindChild("Trigger")->AddComponent<Reaction>();
        return aura;
    }
    // An aura whose trigger completes the level when the player walks in.
    platform::SceneObject& Goal(const std::string& name, platform::Vec3 at, float radius = 1);
    // A place that completes the level when the neighbour gets there: a trigger volume of
    // `radius` with no glow (it is his goal, not the player's), switched off.
    platform::SceneObject& NeighbourGoal(const std::string& name, platform::Vec3 at,
                                         float radius = 1);
    // A trigger volume of `size` metres standing on the floor at `at`, with no look: what walks
    // in is told to the components the level puts on it.
    platform::SceneObject& TriggerVolume(const std::string& name, platform::Vec3 at,
                                         platform::Vec3 size);
    // An empty object that marks a place (where the neighbour is sent, for example).
    platform::SceneObject& Marker(const std::string& name, platform::Vec3 at);
    // One of the cast, standing under `parent` (a cut scene, or a group the scenario shows).
    platform::SceneObject& Actor(Cast who, platform::SceneObject& parent);
    // A child who follows the player (`FollowerPlan`), in the next child's look, named `name`
    // under `parent` (the group the scenario shows).
    platform::SceneObject& Follower(const std::string& name, platform::SceneObject& parent,
                                    const FollowerPlan& plan);
    // A cut scene with its own camera and cast, switched off until the scenario plays it.
    platform::SceneObject& CutScene(const std::string& name, const level::CutScene& script);
    // The look of the item `tag` names, with nothing to take (no tag, no collider), standing at
    // `at` under `parent`: what a cut scene shows of an item the level brings out only after it.
    platform::SceneObject& Prop(const std::string& tag, platform::SceneObject& parent,
                                platform::Vec3 at);
    // A code panel (above), switched off until the scenario shows it.
    CodePanel CodeEntry(const std::string& name, const CodePanelPlan& plan);
    // A letter lock (above): the lock on the door, the trigger that takes it into the hands, and
    // the code panel that trigger brings up (`LevelUnlockInputField`).
    LetterLockParts LetterLock(const LetterLockPlan& plan);
    // The message a missed throw brings up (the hint manager's `YouMissedPan`), in the level's
    // own words ("missed" in the text tables): it goes by itself `seconds` after it comes, and
    // its going tells the scenario (`MissedPanMessageClosed`). The scene has one such message,
    // which only the level whose misses show it sets up.
    platform::SceneObject& MissedThrowMessage(float seconds);
    // The house's own lamps go out as the level starts: daylight alone lights it.
    void LightsOut();
    // What the level's paid hints outline or switch on, in the order the hints name them.
    void Hints(std::initializer_list<platform::ObjectRef> objects);
    void Neighbour(const NeighbourPlan& plan);
    // A level without the neighbour: he stays hidden all through it.
    void NoNeighbour();
    // A second neighbour of the level's own, `name` under the level root, standing where the
    // plan starts him with the plan's values (he flees to `fleesTo`, or where he stands). He is
    // switched off until the scenario brings him in.
    platform::SceneObject& SecondNeighbour(const std::string& name, const NeighbourPlan& plan);
    // Where the player comes in, facing `heading` degrees (0 faces the house from the gate).
    void Spawn(platform::Vec3 at, float heading = 0);
    // What the view shows between the opening cut scene and the player's entrance.
    void RestingView(platform::Vec3 eye, platform::Vec3 lookAt);
    // The player comes in at the yard gate facing the back of the house, and the view rests
    // there, on the back door, until the opening is over.
    void FromTheYard(platform::Vec3 gate = kYardGate);
    // The same at the garden gate, facing the front of the house.
    void FromTheGate();

    platform::World& world;
    const int level;
    const levels::LevelTraits& traits;
    platform::SceneObject& root;  // "LevelN"
    const GamePlayRefs& refs;

  private:
    void WireCast(platform::Component& scenario);
    int children_ = 0;
};

}  // namespace content::level
