#pragma once

#include "platform/UserSettings.h"
#include "platform/World.h"

namespace platform {

// Sits on the object that holds the on-screen touch controls: everything under it is drawn at
// the player's chosen button size and see-through, read from the settings every frame so a
// change shows at once.
class TouchLayout : public Behaviour<TouchLayout> {
  public:
    static constexpr const char* kClassName = "TouchLayout";
    static void Describe(ClassBuilder<TouchLayout>& c) {
        c.Field("scale", &TouchLayout::scale);
        c.Field("opacity", &TouchLayout::opacity);
    }
    float scale = 1;    // of every size and offset under it
    float opacity = 1;  // 0..1, multiplies what is drawn under it

    void Awake() override { Refresh(); }
    void Update() { Refresh(); }

  private:
    void Refresh() {
        scale = ReadSettingScale(world().prefs(), setting::kTouchButtonSize);
        opacity = ReadSettingScale(world().prefs(), setting::kTouchOpacity);
    }
};

}  // namespace platform
