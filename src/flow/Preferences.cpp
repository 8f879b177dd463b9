#include "flow/Preferences.h"

#include <algorithm>

#include "events/RunningLevel.h"

namespace {
int Get(platform::PreferenceStore& s, const char* key, int fallback) {
    return s.GetInt(key, fallback);
}
}  // namespace

void Preferences::Describe(platform::ClassBuilder<Preferences>& c) {
    c.Field("_level", &Preferences::_level);
    c.Field("_levelUnlock", &Preferences::_levelUnlock);
    c.Field("_score", &Preferences::_score);
    c.Field("_rateUs", &Preferences::_rateUs);
    c.Field("_SwordSelected", &Preferences::_SwordSelected);
    c.Field("_Sword1Unlock", &Preferences::_Sword1Unlock);
    c.Field("_Sword2Unlock", &Preferences::_Sword2Unlock);
    c.Field("_control", &Preferences::_control);
    c.Op("Reset", &Preferences::Reset);
}

Preferences::Preferences()
    : _level(1),
      _levelUnlock(1),
      _score(0),
      _rateUs(1),
      _SwordSelected(1),
      _Sword1Unlock(0),
      _Sword2Unlock(0),
      _control(1) {}

void Preferences::Awake() {
    Instance = this;
    // Loaded already at creation as well: the level manager reads the level at its own creation,
    // which may come before this component's start when the gameplay scene is the first one.
    Load();
}

void Preferences::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Preferences::Sync() const {
    if (world().prefs().version() != seenVersion_) Load();
}

void Preferences::Load() const {
    auto& s = world().prefs();
    _level = Get(s, "level", 1);
    _levelUnlock = Get(s, "levelUnlock", 1);
    _score = Get(s, "score", 0);
    _rateUs = Get(s, "rateUs", 1);
    _control = Get(s, "control", 1);
    _SwordSelected = Get(s, "swordSelected", 1);
    _Sword1Unlock = Get(s, "sword1Unlock", 0);
    _Sword2Unlock = Get(s, "sword2Unlock", 0);
    seenVersion_ = s.version();
}

void Preferences::Save() {
    auto& s = world().prefs();
    // A level outside the list (a hand-edited or foreign save) is written back as the nearest
    // level there is, the one the gameplay scene would play, rather than kept to break a later run.
    _level = std::clamp(_level, 1, levels::kLevelCount);
    s.SetInt("level", _level);
    s.SetInt("levelUnlock", _levelUnlock);
    s.SetInt("score", _score);
    s.SetInt("rateUs", _rateUs);
    s.SetInt("control", _control);
    s.SetInt("swordSelected", _SwordSelected);
    s.SetInt("sword1Unlock", _Sword1Unlock);
    s.SetInt("sword2Unlock", _Sword2Unlock);
    seenVersion_ = s.version();
    s.Flush();
}

void Preferences::Reset() {
    world().prefs().DeleteAll();
    world().prefs().Flush();
    Load();
}
