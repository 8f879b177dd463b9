#pragma once

#include <cstdint>

#include "platform/Scene.h"

// The eight values the game keeps in memory for the whole run: the level being played, the
// highest open level, and the stored-only counters. Every change writes all eight and flushes.
class Preferences : public platform::Behaviour<Preferences> {
  public:
    static constexpr const char* kClassName = "Preferences";
    static inline Preferences* Instance = nullptr;
    static void Describe(platform::ClassBuilder<Preferences>& c);

    Preferences();

    int32_t Level() const { return _level; }
    void SetLevel(int32_t v) { Set(_level, v); }
    int32_t LevelUnlock() const { return _levelUnlock; }
    void SetLevelUnlock(int32_t v) { Set(_levelUnlock, v); }
    int32_t Score() const { return _score; }
    void SetScore(int32_t v);
    int32_t RateUs() const { return _rateUs; }
    void SetRateUs(int32_t v) { Set(_rateUs, v); }
    int32_t Control() const { return _control; }
    void SetControl(int32_t v) { Set(_control, v); }
    int32_t SwordSelected() const { return _SwordSelected; }
    void SetSwordSelected(int32_t v) { Set(_SwordSelected, v); }
    int32_t Sword1Unlock() const { return _Sword1Unlock; }
    void SetSword1Unlock(int32_t v) { Set(_Sword1Unlock, v); }
    int32_t Sword2Unlock() const { return _Sword2Unlock; }
    void SetSword2Unlock(int32_t v) { Set(_Sword2Unlock, v); }

    void Awake() override;
    void Start() override { Load(); }
    void OnDestroy() override;

    // Empties the whole store, not only these eight keys, then reloads the defaults.
    void Reset();

  private:
    void Set(int32_t& field, int32_t value) {
        field = value;
        Save();
    }
    void Load();
    void Save();

    int32_t _level;
    int32_t _levelUnlock;
    int32_t _score;
    int32_t _rateUs;
    int32_t _SwordSelected;
    int32_t _Sword1Unlock;
    int32_t _Sword2Unlock;
    int32_t _control;
    // The balance as last given to Score; a save writes it back only if nobody else has
    // written "score" since, so saving the level never puts an older balance back.
    int32_t scoreWritten_ = 0;
};
