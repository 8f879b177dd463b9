#pragma once

#include <cstdint>

#include "platform/Scene.h"

// The eight values the game keeps in memory for the whole run: the level being played, the
// highest open level, and the stored-only counters. Every change writes all eight and flushes.
// The copies follow the store: a value that anyone else wrote there since (the console, the
// coin display, the shop) is taken in before it is read or saved, so an older copy never
// shadows or overwrites a newer stored value.
class Preferences : public platform::Behaviour<Preferences> {
  public:
    static constexpr const char* kClassName = "Preferences";
    static inline platform::Published<Preferences> Instance;
    static void Describe(platform::ClassBuilder<Preferences>& c);

    Preferences();

    int32_t Level() const { return Fresh(_level); }
    void SetLevel(int32_t v) { Set(_level, v); }
    int32_t LevelUnlock() const { return Fresh(_levelUnlock); }
    void SetLevelUnlock(int32_t v) { Set(_levelUnlock, v); }
    int32_t Score() const { return Fresh(_score); }
    void SetScore(int32_t v) { Set(_score, v); }
    int32_t RateUs() const { return Fresh(_rateUs); }
    void SetRateUs(int32_t v) { Set(_rateUs, v); }
    int32_t Control() const { return Fresh(_control); }
    void SetControl(int32_t v) { Set(_control, v); }
    int32_t SwordSelected() const { return Fresh(_SwordSelected); }
    void SetSwordSelected(int32_t v) { Set(_SwordSelected, v); }
    int32_t Sword1Unlock() const { return Fresh(_Sword1Unlock); }
    void SetSword1Unlock(int32_t v) { Set(_Sword1Unlock, v); }
    int32_t Sword2Unlock() const { return Fresh(_Sword2Unlock); }
    void SetSword2Unlock(int32_t v) { Set(_Sword2Unlock, v); }

    void Awake() override;
    void Start() override { Load(); }
    void OnDestroy() override;

    // Empties the whole store, not only these eight keys, then reloads the defaults.
    void Reset();

  private:
    const int32_t& Fresh(const int32_t& field) const {
        Sync();
        return field;
    }
    void Set(int32_t& field, int32_t value) {
        Sync();
        field = value;
        Save();
    }
    // Takes in what was written to the store since this component last read or wrote it.
    void Sync() const;
    void Load() const;
    void Save();

    mutable int32_t _level;
    mutable int32_t _levelUnlock;
    mutable int32_t _score;
    mutable int32_t _rateUs;
    mutable int32_t _SwordSelected;
    mutable int32_t _Sword1Unlock;
    mutable int32_t _Sword2Unlock;
    mutable int32_t _control;
    mutable uint64_t seenVersion_ = 0;  // the store's version when the copies last matched it
};
