/*
 * Steps, toggles and shows one stored setting. Each action looks the setting up by key, writes the
 * new value to the store and calls Show, which reads it back, so the row keeps no copy of its own.
 * An unknown key is logged and changes nothing.
 */
#include "flow/SettingStepper.h"

#include <algorithm>

#include "platform/UserSettings.h"

void SettingStepper::Describe(platform::ClassBuilder<SettingStepper>& c) {
    c.Field("key", &SettingStepper::key);
    c.Field("step", &SettingStepper::step);
    c.Field("valueLabel", &SettingStepper::valueLabel);
    c.Field("toggleButton", &SettingStepper::toggleButton);
    c.Op("Decrease", &SettingStepper::Decrease);
    c.Op("Increase", &SettingStepper::Increase);
    c.Op("Toggle", &SettingStepper::Toggle);
}

const platform::UserSetting* SettingStepper::Setting() const {
    const platform::UserSetting* s = platform::FindUserSetting(key);
    if (!s) world().log().Write("settings: " + object().name() + " has no setting \"" + key + "\"");
    return s;
}

int SettingStepper::Value() const {
    const platform::UserSetting* s = Setting();
    return s ? platform::ReadSetting(world().prefs(), *s) : 0;
}

void SettingStepper::Change(int by) {
    const platform::UserSetting* s = Setting();
    if (!s) return;
    // Stops at the ends of the range: with a maximum of 100, 95 plus a step of 10 gives 100.
    int value = std::clamp(Value() + by, s->minimum, s->maximum);
    world().prefs().SetInt(s->key, value);
    Show();
}

void SettingStepper::Toggle() {
    const platform::UserSetting* s = Setting();
    if (!s) return;
    // Any value other than the minimum goes to the minimum, so a value in between also ends up at
    // one of the two ends.
    world().prefs().SetInt(s->key, Value() == s->minimum ? s->maximum : s->minimum);
    Show();
}

void SettingStepper::Show() {
    const platform::UserSetting* s = Setting();
    if (!s) return;
    int value = Value();
    bool onOff = s->minimum == 0 && s->maximum == 1;
    // Counts from the least value: with a minimum of 1, value 2 picks valueKeys[1]. A value below
    // the minimum wraps to a huge index and falls through to the general texts.
    size_t choice = static_cast<size_t>(value - s->minimum);
    std::string key = choice < valueKeys.size() ? valueKeys[choice]
                      : onOff                   ? (value == 1 ? "settings.on" : "settings.off")
                                                : "settings.percent";
    platform::TextArgs args{platform::NumberArg("value", value)};
    if (valueLabel) valueLabel->Say(key, args);
    if (toggleButton) toggleButton->Say(key, args);
}
