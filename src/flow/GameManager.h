#pragma once

#include "platform/Scene.h"

class LevelManager;

// The end of a level and the in-game panels: complete, failed, pause, and the buttons that
// replay, go on, go to the menu or skip the level through a rewarded video.
class GameManager : public platform::Behaviour<GameManager> {
  public:
    static constexpr const char* kClassName = "GameManager";
    static inline platform::Published<GameManager> instance;
    static inline bool isGamePlay = false;
    static void Describe(platform::ClassBuilder<GameManager>& c);

    platform::ObjectRef pnLevelComplete;
    platform::ObjectRef pnGamePlay;
    platform::ObjectRef pnGameOver;
    platform::ObjectRef pnPause;
    platform::ObjectRef nextButton;
    platform::Ref<LevelManager> levelManager;
    bool isCompleted = false;
    bool isOver = false;
    platform::ObjectRef levelComp;
    bool Skiped = false;
    platform::ObjectRef GameComp;
    platform::ObjectRef InternetNotAvailable;
    platform::ObjectRef AdsNotAvailable;
    platform::ObjectRef NextBtn;
    platform::ObjectRef playerControls;
    platform::ObjectRef loading;

    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void LevelComplete();
    void GameOver();
    // The completion steps without the first-report test; the rewarded level skip runs them.
    void StartCompletion();

    void btn_pause();
    void btn_resume();
    void btn_Next();
    void Next();
    void btn_Replay();
    void Replay();
    void btn_MainMenu();
    void LevelSkip();
    void AdsNotAvai();
    void btn_moreFun() {}

  private:
    platform::TimedSequence CompletionSequence();
    platform::TimedSequence MainMenuAfterDelay();
    int LevelCount() const;
};
