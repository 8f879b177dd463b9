#include "platform/World.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <limits>

#include "platform/text/LanguageChoice.h"

namespace platform {

namespace {
// Waits are over when the clock has reached them; the slack absorbs the rounding of
// adding up frame times, so a 2 s wait at 60 frames a second ends on frame 120, not 121.
constexpr double kTimeSlack = 1e-6;

template <class V, class P>
void EraseIf(V& v, P pred) {
    v.erase(std::remove_if(v.begin(), v.end(), pred), v.end());
}
}  // namespace

World::World(WorldConfig config)
    : device_(config.device ? std::move(config.device) : std::make_unique<Device>(config.network)),
      cacheDir_(std::move(config.cacheDir)),
      random_(config.seed),
      seed_(config.seed),
      adSettings_(config.ads) {
    log_.SetEcho(config.echoLog);
    prefs_ = std::make_unique<PreferenceStore>(config.dataDir, log_);
    if (!config.textFolder.empty()) texts_.LoadFolder(config.textFolder);
    StartLanguage(texts_, *prefs_, device_->PreferredLocales(), config.language, log_);
}

World::~World() {
    // Every object goes the ordinary way, so components let go of what they published.
    for (auto& o : objects_) {
        if (!o->parent_ && !o->destroyPending_) {
            o->destroyPending_ = true;
            destroyQueue_.push_back(o.get());
        }
    }
    unloading_ = true;
    ApplyDestructions();
    building_ = true;
    for (auto h : sequences_) h.destroy();
    for (auto& e : joiningSequences_) e.handle.destroy();
    sequences_.clear();
    sequenceOwners_.clear();
    joiningSequences_.clear();
    systems_.clear();
    objects_.clear();
}

// ---- objects ---------------------------------------------------------------------------------

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    ++structureVersion_;
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    if (parent) {
        o.parent_ = parent;
        parent->AddChild(&o);
    }
    SyncObject(o);
    return o;
}

// Copies the object, its components, then its children, and notes each original with its copy in
// map for the reference pass in Instantiate. The clones are attached without a sync; Awaken wakes
// them later.
SceneObject& World::CopyTree(const SceneObject& original, SceneObject* parent,
                             std::vector<std::pair<const SceneObject*, SceneObject*>>& map) {
    ++structureVersion_;
    objects_.push_back(std::make_unique<SceneObject>(*this, original.name()));
    SceneObject& copy = *objects_.back();
    map.emplace_back(&original, &copy);
    copy.tag_ = original.tag_;
    copy.tagId_ = original.tagId_;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    if (parent) {
        copy.parent_ = parent;
        parent->AddChild(&copy);
    }
    for (auto& c : original.components_) {
        auto clone = c->Clone();
        clone->object_ = &copy;
        copy.components_.push_back(std::move(clone));
    }
    for (auto* child : original.children_) CopyTree(*child, &copy, map);
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    std::vector<std::pair<const SceneObject*, SceneObject*>> map;
    bool wasBuilding = building_;
    // Nothing in the copy wakes until its references are settled, so Awake cannot reach into the
    // original tree by mistake.
    building_ = true;
    SceneObject& copy = CopyTree(original, parent, map);
    // References into the copied tree follow the copy; references outside stay as they were.
    for (auto& [from, to] : map) {
        for (auto& c : to->components_) {
            for (auto& field : c->Info().fields) {
                if (!field.target) continue;
                SceneObject* target = field.target(*c);
                if (!target) continue;
                // If a door's field names its own handle, the copied door is given the copied
                // handle. A field naming an object outside the tree finds no pair here and is left
                // alone.
                for (auto& [f2, t2] : map) {
                    if (f2 == target) {
                        field.retarget(*c, t2);
                        break;
                    }
                }
            }
        }
    }
    building_ = wasBuilding;
    // Inside a scene build or the positioned Instantiate the flag was set before, and the waking
    // is left to them.
    if (!building_) Awaken(copy);
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, const Vec3& position,
                                const Quat& rotation, SceneObject* parent) {
    bool wasBuilding = building_;
    // Holds back the waking in the inner Instantiate, so Awake finds the copy already at its
    // position and rotation.
    building_ = true;
    SceneObject& copy = Instantiate(original, parent);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    building_ = wasBuilding;
    if (!building_) Awaken(copy);
    return copy;
}

void World::Awaken(SceneObject& root) {
    SyncObject(root);
}

// Marks and queues; the object stays whole until ApplyDestructions, as the caller may be one of
// its own components. A call on an object already pending changes nothing, and a zero or negative
// delay means the end of this frame.
void World::Destroy(SceneObject& object, float delay) {
    if (object.destroyPending_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({ObjectRef(object), time_.time + delay});
        return;
    }
    object.destroyPending_ = true;
    destroyQueue_.push_back(&object);
}

void World::MarkSurvivor(SceneObject& object) {
    // ReplaceScene picks from the roots alone, so a survivor has to be one; its children then stay
    // with it.
    if (object.parent_) object.SetParent(nullptr);
    object.survivesLoads_ = true;
}

// ---- lifecycle -------------------------------------------------------------------------------

namespace {
// A scene field that the scene left empty says which it is, should anything ever follow it.
void NameUnsetFields(Component& c) {
    for (const FieldInfo& f : c.Info().fields) {
        if (f.nameUnset) f.nameUnset(c);
    }
}
}  // namespace

// Compares what the component should be with live_ and runs just the steps that close the gap, so
// a repeated call without a change does nothing. Awake needs an active object, whether or not the
// component is enabled; OnEnable needs both.
void World::SyncComponent(Component& c) {
    if (building_ || c.destroyed_) return;
    SceneObject& o = *c.object_;
    if (o.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        unsigned steps = c.Steps();
        // The entries stay when the component is disabled, which only clears live_; CompactObjects
        // takes them out after destruction.
        if (steps & Component::kUpdate) AddUpdater(c);
        if (steps & Component::kLateUpdate) lateUpdaters_.push_back(&c);
        if (steps & Component::kFixedUpdate) fixedUpdaters_.push_back(&c);
        pendingStart_.push_back(&c);
        NameUnsetFields(c);
        c.Awake();
        if (c.destroyed_) return;
    }
    // Worked out after Awake, which may have switched the component or its object off; OnEnable is
    // then skipped.
    bool want = o.activeInHierarchy_ && c.enabled_ && c.awoken_;
    if (want == c.live_) return;
    // Set before the callback, so a toggle made inside it is measured against the new state.
    c.live_ = want;
    if (want) {
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

// Active means that the object's own switch and those of its ancestors are on. The parent's stored
// result is used, so a parent has to be synced before its children, as the walk down does.
void World::SyncObject(SceneObject& o) {
    bool active = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    o.activeInHierarchy_ = active;
    if (building_) {
        for (auto* child : o.children_) SyncObject(*child);
        return;
    }
    // Components may switch objects on or off from their steps; walk copies of the lists.
    std::vector<Component*> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_) comps.push_back(c.get());
    for (auto* c : comps) {
        // The flag changed under the walk: a nested SyncObject has already gone through the
        // components with the new state.
        if (o.activeInHierarchy_ != active) break;
        SyncComponent(*c);
    }
    std::vector<SceneObject*> children = o.children_;
    for (auto* child : children) SyncObject(*child);
}

void World::RunStarts() {
    // Start runs once, before the first per-frame step, for a component that is enabled on an
    // active object; the others wait their turn.
    std::vector<Component*> due;
    // Start may create components, which are appended to pendingStart_. The due ones are therefore
    // moved out first, and newcomers start in a later frame.
    EraseIf(pendingStart_, [&](Component* c) {
        if (c->destroyed_) return true;
        if (!c->live_) return false;
        due.push_back(c);
        return true;
    });
    for (auto* c : due) {
        if (c->destroyed_ || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
}

// ---- scheduling ------------------------------------------------------------------------------

void World::ScheduleSequence(Component& owner, TimedSequence sequence) {
    TimedSequence::Handle h = sequence.Release();
    if (!h) return;
    h.promise().clock = &clock_;
    // A sequence runs at once up to its first wait, as part of the step that started it.
    try {
        h.resume();
    } catch (...) {
        h.destroy();  // it ended there, at a reference that found nothing
        throw;
    }
    if (h.done()) {
        std::erase(clock_.finished, h.address());
        h.destroy();
        return;
    }
    joiningSequences_.push_back({h, &owner});
}

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}  // namespace

// Marks the sequences and frees none, since the caller may be running inside one of them.
// RunSequences passes over the marked ones, and DropEndedSequences or AdmitSequences frees them.
void World::CancelSequences(const Component& owner) {
    for (size_t i = 0; i < sequences_.size(); ++i) {
        if (sequenceOwners_[i] != &owner) continue;
        sequenceOwners_[i] = nullptr;
        sequences_[i].promise().wakeTime = kNever;
        sequencesEnded_ = true;
    }
    for (auto& e : joiningSequences_) {
        if (e.owner == &owner) e.owner = nullptr;
    }
}

// Moves the newcomers into the walked list, handle and owner at the same index. Those cancelled
// while they waited are freed without being resumed.
void World::AdmitSequences() {
    for (auto& e : joiningSequences_) {
        if (!e.owner) {
            e.handle.destroy();
            continue;
        }
        sequences_.push_back(e.handle);
        sequenceOwners_.push_back(e.owner);
    }
    joiningSequences_.clear();
}

void World::RunSequences() {
    clock_.time = time_.time;
    const double now = clock_.time + kTimeSlack;
    // The hot path of a scene full of sequences: for each, its wake time and nothing else. The
    // list stands still under the walk (see sequences_), so it is walked as it was at the start.
    runningSequences_ = true;
    for (TimedSequence::Handle h : sequences_) {
        if (h.promise().wakeTime > now) continue;
        TimedSequence::Resume(h);
    }
    runningSequences_ = false;
    DropEndedSequences();
}

// Frees sequences that finished or lost their owner and closes the gaps, keeping the start order.
// With A, B, C and B finished, A stays at 0, C moves to 1, and both lists shrink to 2.
void World::DropEndedSequences() {
    if (runningSequences_ || (!sequencesEnded_ && clock_.finished.empty())) return;
    sequencesEnded_ = false;
    std::vector<void*>& finished = clock_.finished;
    std::sort(finished.begin(), finished.end());
    size_t kept = 0;
    for (size_t i = 0; i < sequences_.size(); ++i) {
        TimedSequence::Handle h = sequences_[i];
        if (!sequenceOwners_[i] ||
            std::binary_search(finished.begin(), finished.end(), h.address())) {
            h.destroy();
            continue;
        }
        sequences_[kept] = h;
        sequenceOwners_[kept] = sequenceOwners_[i];
        ++kept;
    }
    sequences_.resize(kept);
    sequenceOwners_.resize(kept);
    finished.clear();
}

void World::ScheduleCall(Component& owner, const OperationInfo& op, float delay, float rate) {
    calls_.push_back(
        {&owner, &op, time_.time + std::max(0.0f, delay), std::max(0.0f, rate), false});
}

// An empty name cancels every call of the owner. Entries are only marked, as RunCalls may be
// walking the list by index.
void World::CancelCalls(const Component& owner, std::string_view operation) {
    for (auto& e : calls_) {
        if (e.owner == &owner && (operation.empty() || e.op->name == operation)) e.cancelled = true;
    }
}

bool World::HasCall(const Component& owner, std::string_view operation) const {
    for (auto& e : calls_) {
        if (!e.cancelled && e.owner == &owner && e.op->name == operation) return true;
    }
    return false;
}

// Runs an entry at most once a frame, however far behind it is. Invoked steps may append calls, so
// the size is read anew each time and the entry is copied before the call.
void World::RunCalls() {
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].cancelled || calls_[i].due > time_.time + kTimeSlack) continue;
        CallEntry e = calls_[i];
        if (e.rate > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due 2.0 at
            // rate 0.5 gives 2.5 even when run at 2.01.
            calls_[i].due += e.rate;
        } else {
            // Marked before the call, so HasCall no longer counts this entry inside its own step.
            calls_[i].cancelled = true;
        }
        e.op->invoke(*e.owner, 0);
    }
    EraseIf(calls_, [](const CallEntry& e) { return e.cancelled; });
}

// ---- the frame -------------------------------------------------------------------------------

void World::RunFixedSteps() {
    // Saves up scaled time and spends it in steps of 0.02 s: a frame of 0.05 s takes two steps and
    // leaves about 0.01 s for the next frame. A short frame may take none.
    fixedAccumulator_ += time_.deltaTime;
    while (fixedAccumulator_ + kTimeSlack >= FrameTime::fixedDeltaTime) {
        fixedAccumulator_ -= FrameTime::fixedDeltaTime;
        size_t n = fixedUpdaters_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = fixedUpdaters_[i];
            if (c->live_ && c->started_) c->RunFixedUpdate();
        }
        for (size_t i = 0; i < systems_.size(); ++i) {
            systems_[i].second->FixedStep(FrameTime::fixedDeltaTime);
        }
    }
}

// Components that share a batch function form one group, so RunUpdates makes one call for the
// group instead of one for each member. Groups run in the order they were first needed, so
// creation order holds within a group but not across groups.
void World::AddUpdater(Component& c) {
    if (dispatching_) {
        joiningUpdaters_.push_back(&c);
        return;
    }
    Component::StepBatch run = c.UpdateBatch();
    for (auto& g : updateGroups_) {
        if (g.run == run) {
            g.items.push_back(&c);
            return;
        }
    }
    updateGroups_.push_back({run, {&c}});
}

void World::RunUpdates() {
    // Components created by these steps join after the loop: the groups must not grow under it.
    dispatching_ = true;
    for (size_t g = 0; g < updateGroups_.size(); ++g) {
        updateGroups_[g].run(updateGroups_[g].items.data(), updateGroups_[g].items.size());
    }
    dispatching_ = false;
    std::vector<Component*> joining = std::move(joiningUpdaters_);
    joiningUpdaters_.clear();
    for (auto* c : joining) {
        if (!c->destroyed_) AddUpdater(*c);
    }
}

// The order matters to components: fixed steps come first, Start precedes a component's first
// Update, sequences and calls see the results of Update, and late updates see all of these. No
// object is freed before EndOfFrame.
void World::Step(float seconds) {
    if (cover_) {
        CoveredStep(seconds);
        return;
    }
    time_.unscaledDeltaTime = seconds;
    time_.deltaTime = seconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += seconds;
    ++time_.frameCount;
    // Waits started during this frame's steps count from this frame's time; the sequences started
    // since the last frame began may resume from this one on.
    clock_.time = time_.time;
    AdmitSequences();

    input_.BeginFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->UnscaledStep(seconds);
    RunFixedSteps();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->BeforeUpdate();
    RunStarts();
    RunUpdates();
    RunSequences();
    RunCalls();
    size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters_[i];
        if (c->live_ && c->started_) c->RunLateUpdate();
    }
    EndOfFrame();
}

// The game's time, component steps, sequences and calls stand still. Delayed destroys and a
// pending scene load wait too, as EndOfFrame is not run. Queued destructions are still applied, so
// the cover itself can be destroyed.
void World::CoveredStep(float seconds) {
    time_.unscaledDeltaTime = seconds;
    time_.deltaTime = 0;
    time_.unscaledTime += seconds;
    ++time_.frameCount;
    // What the player pressed under the cover is dropped, not saved up for the game.
    input_.BeginFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->UnscaledStep(seconds);
    ApplyDestructions();
    prefs_->EndOfFrame();
}

void World::EndOfFrame() {
    for (auto& d : delayedDestroys_) {
        if (d.object && d.due <= time_.time + kTimeSlack) Destroy(*d.object);
    }
    EraseIf(delayedDestroys_,
            [](const DelayedDestroy& d) { return !d.object || d.object->destroyPending_; });
    ApplyDestructions();
    if (!pendingScene_.empty()) {
        // Emptied before the switch, so a LoadScene made by the new scene's Awake is kept for the
        // end of the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        ReplaceScene(name);
    }
    prefs_->EndOfFrame();
}

// Ends children before their parent's components, and OnDisable comes before OnDestroy. A
// component that never woke gets neither. The memory stays until CompactObjects, so pointers met
// during the teardown still hold.
void World::DestroyTree(SceneObject& o) {
    o.destroyPending_ = true;
    for (auto* child : o.children_) DestroyTree(*child);
    for (auto& c : o.components_) {
        // A child queued on its own may be reached again through its parent; its components still
        // end only once.
        if (c->destroyed_) continue;
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->ObjectDestroyed(o);
    o.cell_->object = nullptr;
    // The message is built only when someone else holds the cell and could read it.
    if (o.cell_.use_count() > 1)
        o.cell_->missing = "the scene object \"" + o.name_ + "\" was destroyed";
    objectsRemoved_ = true;
}

void World::ApplyDestructions() {
    // OnDisable and OnDestroy may queue further objects, so the queue is drained until it stays
    // empty.
    while (!destroyQueue_.empty()) {
        std::vector<SceneObject*> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto* o : queue) {
            // A parent that stays must not keep a pointer to memory about to be freed; one that
            // goes too needs no unlinking.
            if (o->parent_ && !o->parent_->destroyPending_) o->parent_->RemoveChild(o);
            o->parent_ = nullptr;
            DestroyTree(*o);
        }
    }
    CompactObjects();
}

// Lets go of what points at destroyed components, then frees the objects. The tests read
// destroyed_ through the stored pointers, so they have to run while that memory still exists.
void World::CompactObjects() {
    if (!objectsRemoved_) return;
    objectsRemoved_ = false;
    ++structureVersion_;
    // One pass for the whole batch: cancelling per destroyed component would walk every
    // sequence once for each, and unloading a large scene would take quadratic time.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        Component* owner = sequenceOwners_[i];
        if (!owner || !owner->destroyed_) continue;
        sequenceOwners_[i] = nullptr;
        sequences_[i].promise().wakeTime = kNever;
        sequencesEnded_ = true;
    }
    // Before their owners' memory goes, as the frames may still name them.
    std::erase_if(joiningSequences_, [](const JoiningSequence& e) {
        if (e.owner && !e.owner->destroyed_) return false;
        e.handle.destroy();
        return true;
    });
    for (auto& e : calls_) {
        if (e.owner->destroyed_) e.cancelled = true;
    }
    auto gone = [](Component* c) { return c->destroyed_; };
    for (auto& g : updateGroups_) EraseIf(g.items, gone);
    EraseIf(joiningUpdaters_, gone);
    EraseIf(lateUpdaters_, gone);
    EraseIf(fixedUpdaters_, gone);
    EraseIf(pendingStart_, gone);
    DropEndedSequences();
    EraseIf(calls_, [](const CallEntry& e) { return e.cancelled; });
    EraseIf(objects_,
            [](const std::unique_ptr<SceneObject>& o) { return o->cell_->object == nullptr; });
}

// ---- scenes ----------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log_.Write("no scene named \"" + std::string(name) + "\" to load");
        return;
    }
    // Only noted, as the caller may be a step of the scene to be torn down. EndOfFrame does the
    // switch, and of several requests in one frame the last wins.
    pendingScene_ = std::string(name);
}

void World::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        log_.Write("no scene named \"" + std::string(name) + "\" to load");
        return;
    }
    // As a run's first scene, at the time scale a run starts with: its first frame must not
    // stand still because the scene before it ended with the game stopped.
    time_.timeScale = 1;
    ReplaceScene(std::string(name));
}

void World::ReplaceScene(const std::string& name) {
    for (auto& o : objects_) {
        if (!o->parent_ && !o->survivesLoads_ && !o->destroyPending_) {
            o->destroyPending_ = true;
            destroyQueue_.push_back(o.get());
        }
    }
    for (auto& d : delayedDestroys_) {
        if (d.object && !d.object->survivesLoads_) d.object = ObjectRef();
    }
    unloading_ = true;
    ApplyDestructions();
    unloading_ = false;
    // A scene's physics steps fall on the same frames whatever ran before it.
    fixedAccumulator_ = 0;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->SceneCleared();
#ifdef __GLIBC__
    // What the last scene freed goes back to the system before the next is built. The C library
    // keeps freed blocks once a large one (a physics world's pools) has been given back, so over
    // thousands of loads the resident memory would stand megabytes above what is in use.
    ::malloc_trim(0);
#endif
    ++scenesLoaded_;
    sceneName_ = name;
    size_t firstNew = objects_.size();
    building_ = true;
    scenes_.at(name)(*this);
    building_ = false;
    // Creation steps run once the whole scene stands, roots in the order they were built.
    std::vector<SceneObject*> roots;
    for (size_t i = firstNew; i < objects_.size(); ++i) {
        if (!objects_[i]->parent_) roots.push_back(objects_[i].get());
    }
    for (auto* r : roots) {
        if (r->cell_->object) Awaken(*r);
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->SceneLoaded();
}

// ---- finding ---------------------------------------------------------------------------------

namespace {
// Splits "Door/Handle" into "Door" and a rest of "Handle"; without a slash the rest is empty.
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}
}  // namespace

// The first segment may name an object at any depth, since objects_ holds children as well as
// roots, and the rest is looked up beneath it. A match without the rest of the path is passed over
// for the next of that name.
SceneObject* World::Find(std::string_view nameOrPath) const {
    std::string_view rest;
    std::string_view first = FirstSegment(nameOrPath, rest);
    SceneObject* fallback = nullptr;
    for (auto& o : objects_) {
        if (o->destroyPending_ || o->name() != first) continue;
        SceneObject* found = rest.empty() ? o.get() : o->FindChild(rest);
        if (!found) continue;
        if (found->activeInHierarchy()) return found;
        if (!fallback) fallback = found;
    }
    return fallback;
}

SceneObject* World::FindActive(std::string_view nameOrPath) const {
    SceneObject* o = Find(nameOrPath);
    return o && o->activeInHierarchy() ? o : nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_) {
        if (o->activeInHierarchy() && !o->destroyPending_ && o->tag() == tag) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_) {
        if (o->activeInHierarchy() && !o->destroyPending_ && o->tag() == tag)
            out.push_back(o.get());
    }
    return out;
}

// A component that is active and enabled wins; failing that, the first one found is returned, so
// the caller may get a disabled one.
Component* World::FindComponentByClass(std::string_view className) const {
    Component* fallback = nullptr;
    for (auto& o : objects_) {
        if (o->destroyPending_) continue;
        if (Component* c = o->FindComponentByClass(className)) {
            if (c->isActiveAndEnabled()) return c;
            if (!fallback) fallback = c;
        }
    }
    return fallback;
}

}  // namespace platform
