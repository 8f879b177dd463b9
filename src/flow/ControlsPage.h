#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/Scene.h"

// The settings' Controls page: every action of play with its key and its controller button. The
// player chooses a key or button cell and presses the new one; a key that another action has
// asks before the two actions trade keys; "Reset" brings every default back. Whatever is bound,
// Escape (and a controller's Start) gives up a wait and goes back, so there is always a way out.
class ControlsPage : public platform::Behaviour<ControlsPage> {
  public:
    static constexpr const char* kClassName = "ControlsPage";
    static void Describe(platform::ClassBuilder<ControlsPage>& c);

    // One key cell and one controller cell per action, in the order of the actions.
    std::array<platform::Ref<platform::Button>, platform::kPlayActions> keyCells;
    std::array<platform::Ref<platform::Button>, platform::kPlayActions> padCells;
    platform::ObjectRef waitPanel;  // "Press the key for Jump"
    platform::Ref<platform::TextLabel> waitText;
    platform::ObjectRef askPanel;  // "F is the key for Pick up. Give it to Jump?"
    platform::Ref<platform::TextLabel> askText;

    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update();

    void Open();
    void BindKey(int action);  // the key cell of an action
    void BindPad(int action);  // its controller cell
    void CancelWait();
    void Swap();      // the ask panel's yes: the two actions trade keys
    void KeepKeys();  // its no
    void Reset();
    void Back();

  private:
    void Wait(platform::PlayAction action, platform::BindingDevice device,
              const std::string& refused);
    void Choose(const platform::Button* cell);
    void Caught(const platform::InputBindings::Pressed& pressed);
    void Show();
    platform::InputBindings& bindings() { return world().System<platform::InputBindings>(); }

    // The binding waiting for the player's yes.
    std::optional<platform::InputBindings::Pressed> asking_;
    uint64_t shown_ = UINT64_MAX;
};
