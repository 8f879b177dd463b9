#pragma once

#include <vector>

#include "platform/Scene.h"

// The coin display of the gameplay scene, and the coin award at the end of a level.
class ScoreScript : public platform::Behaviour<ScoreScript> {
  public:
    static constexpr const char* kClassName = "ScoreScript";
    static inline platform::Published<ScoreScript> instance;
    static void Describe(platform::ClassBuilder<ScoreScript>& c);

    std::vector<platform::ObjectRef> scoreobjects;
    int score = 0;         // the balance as last read from "score"
    int currentscore = 0;  // the award being added; 0 outside Coinsadd
    platform::Ref<platform::TextLabel> textScore;

    void Start() override;
    void Update();
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void Coinsadd();
    void NewRandomObject();

  private:
    void Show();
    int curentindex = 0;
};
