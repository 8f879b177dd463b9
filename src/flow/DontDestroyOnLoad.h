#pragma once

#include "platform/Scene.h"

// Keeps its object alive through scene loads. One flag for the whole class: the first carrier
// created in a run survives, and every later one (a scene that holds it loaded again) is
// destroyed as it is created.
class DontDestroyOnLoad : public platform::Behaviour<DontDestroyOnLoad> {
  public:
    static constexpr const char* kClassName = "DontDestroyOnLoad";
    static inline bool created = false;
    static void Describe(platform::ClassBuilder<DontDestroyOnLoad>&) {}

    void Awake() override;
    // The survivor goes only with its world; the next world's first carrier survives again.
    void OnDestroy() override;

  private:
    bool survivor_ = false;
};
