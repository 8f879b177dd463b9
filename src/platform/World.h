#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Device.h"
#include "platform/ErrorLog.h"
#include "platform/Math.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/TouchInput.h"
#include "platform/ads/AdSettings.h"
#include "platform/text/Texts.h"

namespace platform {

struct FrameTime {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // seconds of this frame whatever the time scale
    double time = 0;              // scaled seconds since the run began
    double unscaledTime = 0;
    float timeScale = 1;
    long frameCount = 0;
    static constexpr float fixedDeltaTime = 0.02f;  // scaled seconds of one physics step
};

// A facility that lives beside the scene (physics, navigation) and hears about its changes.
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void FixedStep(float /*dt*/) {}
    virtual void BeforeUpdate() {}
    virtual void ObjectDestroyed(SceneObject& /*object*/) {}
    virtual void SceneLoaded() {}
    // The last scene is gone and the next not yet built: what is left is the survivors'.
    virtual void SceneCleared() {}
    // Every frame, also while a cover holds the game, with the frame's real seconds.
    virtual void UnscaledStep(float /*seconds*/) {}
};

struct WorldConfig {
    std::filesystem::path dataDir;   // empty: preferences live in memory only
    std::filesystem::path cacheDir;  // what is kept between runs to start faster; empty: nothing
    uint64_t seed = 1;
    NetworkMode network = NetworkMode::Auto;
    bool echoLog = true;
    std::unique_ptr<Device> device;  // null: the plain POSIX device
    // How the two local ad networks behave. A world made in code has them switched off; the
    // game's run reads them from its data folder, where the defaults show ads.
    AdSettings ads = AdSettings::Off();
    // The folder of the text tables, one per language; empty: none, and keys are shown as they
    // are.
    std::filesystem::path textFolder;
    // The language of this run alone (a code: "de"); empty: the stored choice, else the system's.
    std::string language;
};

using SceneBuilder = std::function<void(World&)>;

// The running game: its objects, the scene chain, time, and the services components reach.
class World {
  public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A copy of `original` and everything under it, with all components; references inside
    // the copied tree point at the copies.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, const Vec3& position,
                             const Quat& rotation, SceneObject* parent = nullptr);
    // Destroyed at the end of this frame, or after `delay` scaled seconds.
    void Destroy(SceneObject& object, float delay = 0);
    // Survives scene loads (a root object and everything under it).
    void MarkSurvivor(SceneObject& object);

    // Finding. A name or a `/` path finds an active object first, then an inactive one.
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindActive(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    Component* FindComponentByClass(std::string_view className) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // Scenes: registered by name, loaded by replacement at the end of the frame.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    void LoadScene(std::string_view name);
    // Builds the scene now (outside any frame), as the run's first scene.
    void LoadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    bool loadPending() const { return !pendingScene_.empty(); }
    // Grows with every scene that replaces the last, so a caller that spans frames can tell
    // that the objects it found before are gone.
    uint64_t scenesLoaded() const { return scenesLoaded_; }

    // Time.
    const FrameTime& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    // One frame of `seconds` real time.
    void Step(float seconds);
    // A full-screen layer over the game (an advertisement). While one is up, frames pass for it
    // alone: the game's time, steps and presses stand still and resume as they were when it goes.
    void SetCover(SceneObject* cover) { cover_ = cover ? ObjectRef(*cover) : ObjectRef(); }
    const SceneObject* cover() const { return cover_.get(); }

    // Services.
    PreferenceStore& prefs() { return *prefs_; }
    Texts& texts() { return texts_; }
    const Texts& texts() const { return texts_; }
    ErrorLog& log() { return log_; }
    TouchInput& input() { return input_; }
    Device& device() { return *device_; }
    Random& random() { return random_; }
    uint64_t seed() const { return seed_; }
    const AdSettings& adSettings() const { return adSettings_; }
    const std::filesystem::path& cacheDir() const { return cacheDir_; }

    // The scene's look and sound switches.
    Color ambientColor{0.35f, 0.35f, 0.4f, 1.0f};
    bool audioPaused = false;

    template <class S>
    S& System();
    template <class S>
    S* FindSystem() const;

    // Component bookkeeping, used by SceneObject and Component.
    void SyncComponent(Component& c);
    void SyncObject(SceneObject& object);
    void ScheduleSequence(Component& owner, TimedSequence sequence);
    void CancelSequences(const Component& owner);
    void ScheduleCall(Component& owner, const OperationInfo& op, float delay, float rate);
    void CancelCalls(const Component& owner, std::string_view operation);
    bool HasCall(const Component& owner, std::string_view operation) const;
    bool building() const { return building_; }
    // True while a whole scene goes (replaced, or the world ends): nothing of it reacts to its
    // own going, as what a reaction reaches may already be gone.
    bool unloading() const { return unloading_; }
    FramePool& framePool() { return framePool_; }
    // Grows whenever an object or a component is added or objects are removed, so a system that
    // keeps a list of components of some kind knows when to look again.
    unsigned long structureVersion() const { return structureVersion_; }
    void NoteComponentAdded() { ++structureVersion_; }

  private:
    struct JoiningSequence {
        TimedSequence::Handle handle;
        Component* owner;  // null once cancelled
    };
    struct CallEntry {
        Component* owner;
        const OperationInfo* op;
        double due;
        float rate;  // 0: once
        bool cancelled;
    };
    struct DelayedDestroy {
        ObjectRef object;
        double due;
    };

    void CoveredStep(float seconds);
    void RunStarts();
    void AdmitSequences();
    void RunSequences();
    void DropEndedSequences();
    void RunCalls();
    void RunFixedSteps();
    void EndOfFrame();
    void ApplyDestructions();
    void DestroyTree(SceneObject& object);
    void ReplaceScene(const std::string& name);
    void CompactObjects();
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent,
                          std::vector<std::pair<const SceneObject*, SceneObject*>>& map);
    void Awaken(SceneObject& root);

    FramePool framePool_;  // first in, last out: frames may be freed until the very end
    ErrorLog log_;
    std::unique_ptr<PreferenceStore> prefs_;
    Texts texts_{log_};
    std::unique_ptr<Device> device_;
    std::filesystem::path cacheDir_;
    TouchInput input_;
    Random random_;
    uint64_t seed_;
    AdSettings adSettings_;
    ObjectRef cover_;
    FrameTime time_;
    SequenceClock clock_;
    double fixedAccumulator_ = 0;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> pendingStart_;
    struct UpdateGroup {
        Component::StepBatch run;
        std::vector<Component*> items;
    };
    void AddUpdater(Component& c);
    void RunUpdates();
    std::vector<UpdateGroup> updateGroups_;
    std::vector<Component*> joiningUpdaters_;  // created while the groups were being stepped
    bool dispatching_ = false;
    bool sequencesEnded_ = false;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> fixedUpdaters_;
    // The sequences in the order they were started, their owners beside them: the frame's walk
    // reads the handles alone. A cancelled sequence loses its owner and never wakes; it is
    // destroyed after the walk. A sequence started since the frame began joins at the next one:
    // it must not resume in the frame that started it, and the list must not move under the walk.
    std::vector<TimedSequence::Handle> sequences_;
    std::vector<Component*> sequenceOwners_;
    std::vector<JoiningSequence> joiningSequences_;
    bool runningSequences_ = false;
    std::vector<CallEntry> calls_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool objectsRemoved_ = false;
    bool building_ = false;
    bool unloading_ = false;
    unsigned long structureVersion_ = 0;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    uint64_t scenesLoaded_ = 0;

    // Walked by index: a system's step may make another one (a contact reaction that switches
    // on a navigation agent), growing the list under the walk.
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
};

template <class T>
T* World::FindComponent(bool includeInactive) const {
    for (auto& o : objects_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (auto c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (auto& c : o->components()) {
            if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    return out;
}

template <class S>
S& World::System() {
    if (S* s = FindSystem<S>()) return *s;
    auto created = std::make_unique<S>(*this);
    S& ref = *created;
    systems_.emplace_back(std::type_index(typeid(S)), std::move(created));
    return ref;
}

template <class S>
S* World::FindSystem() const {
    for (auto& [type, system] : systems_) {
        if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
    }
    return nullptr;
}

}  // namespace platform
