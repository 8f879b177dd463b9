#include "flow/ControlsPage.h"

#include <string>

using namespace platform;

namespace {

bool ValidAction(int action) {
    return action >= 0 && action < static_cast<int>(kPlayActions);
}

// The text key of what was pressed: a key or a controller button.
std::string NameKey(const InputBindings::Pressed& p) {
    return p.device == BindingDevice::Keyboard ? KeyCodeTextKey(p.key) : PadButtonTextKey(p.pad);
}

const char* RefusalKey(BindingRefusal why) {
    switch (why) {
        case BindingRefusal::EscapeAlwaysPauses:
            return "controls.refused.escape";
        case BindingRefusal::MenuKey:
            return "controls.refused.menu";
        case BindingRefusal::None:
            break;
    }
    return "";
}

}  // namespace

void ControlsPage::Describe(ClassBuilder<ControlsPage>& c) {
    c.Field("waitPanel", &ControlsPage::waitPanel);
    c.Field("askPanel", &ControlsPage::askPanel);
    c.Op("Open", &ControlsPage::Open);
    c.Op("BindKey", &ControlsPage::BindKey);
    c.Op("BindPad", &ControlsPage::BindPad);
    c.Op("CancelWait", &ControlsPage::CancelWait);
    c.Op("Swap", &ControlsPage::Swap);
    c.Op("KeepKeys", &ControlsPage::KeepKeys);
    c.Op("Reset", &ControlsPage::Reset);
    c.Op("Back", &ControlsPage::Back);
}

void ControlsPage::OnDisable() {
    // A wait must not outlive the page: the next key pressed elsewhere would vanish into it.
    bindings().CancelCapture();
    asking_.reset();
}

void ControlsPage::Update() {
    if (auto pressed = bindings().TakePressed()) Caught(*pressed);
    // A binding changed from elsewhere (the console, a reset) shows at once.
    if (bindings().version() != shown_) Show();
}

void ControlsPage::BindKey(int action) {
    if (!ValidAction(action)) return;
    Choose(keyCells[static_cast<size_t>(action)].get());
    Wait(static_cast<PlayAction>(action), BindingDevice::Keyboard, {});
}

void ControlsPage::BindPad(int action) {
    if (!ValidAction(action)) return;
    Choose(padCells[static_cast<size_t>(action)].get());
    Wait(static_cast<PlayAction>(action), BindingDevice::Controller, {});
}

// A cell chosen by a click or a touch takes the focus as one chosen by the keys does, so that
// when the wait is over the frame stands on the binding just changed, not where it was before.
void ControlsPage::Choose(const Button* cell) {
    if (cell) world().System<MenuNavigation>().FocusOn(*cell);
}

// `refused`: the words saying why the last key could not be used, or empty.
void ControlsPage::Wait(PlayAction action, BindingDevice device, const std::string& refused) {
    bool keyboard = device == BindingDevice::Keyboard;
    TextArgs wait = {KeyArg("action", ActionInfo(action).name)};
    const char* waitKey = keyboard ? "controls.wait.key" : "controls.wait.pad";
    if (waitText && refused.empty()) waitText->Say(waitKey, wait);
    if (waitText && !refused.empty())
        waitText->Say("controls.wait.again",
                      {Arg("refused", refused), Arg("wait", world().texts().Say(waitKey, wait))});
    if (askPanel) askPanel->SetActive(false);
    if (waitPanel) waitPanel->SetActive(true);
    asking_.reset();
    bindings().BeginCapture(action, device);
}

void ControlsPage::Caught(const InputBindings::Pressed& p) {
    bool keyboard = p.device == BindingDevice::Keyboard;
    if (p.cancelled) {
        CancelWait();
        return;
    }
    BindingRefusal why = keyboard ? InputBindings::Refusal(p.action, p.key)
                                  : InputBindings::Refusal(p.action, p.pad);
    if (why != BindingRefusal::None) {
        Wait(p.action, p.device, world().texts().Say(RefusalKey(why)));
        return;
    }
    auto other = keyboard ? bindings().ActionOfKey(p.key) : bindings().ActionOfPad(p.pad);
    std::string old = keyboard ? KeyCodeTextKey(bindings().key(p.action))
                               : PadButtonTextKey(bindings().pad(p.action));
    // The action that has the key must be able to take this one's old key in return: Escape
    // (or Start) stays with the pause, so the pause has nothing to trade for it.
    bool tradable =
        other && (keyboard ? InputBindings::Refusal(*other, bindings().key(p.action))
                           : InputBindings::Refusal(*other, bindings().pad(p.action))) ==
                     BindingRefusal::None;
    if (other && *other != p.action && !tradable) {
        Wait(p.action, p.device,
             world().texts().Say("controls.refused.trade",
                                 {KeyArg("other", ActionInfo(*other).name), KeyArg("key", old)}));
        return;
    }
    if (waitPanel) waitPanel->SetActive(false);
    if (other && *other != p.action) {
        // The other action takes this one's old key: say which, so nothing changes unseen.
        if (askText)
            askText->Say(keyboard ? "controls.ask.key" : "controls.ask.pad",
                         {KeyArg("key", NameKey(p)), KeyArg("other", ActionInfo(*other).name),
                          KeyArg("action", ActionInfo(p.action).name), KeyArg("old", old)});
        asking_ = p;
        if (askPanel) askPanel->SetActive(true);
        return;
    }
    if (keyboard)
        bindings().AssignKey(p.action, p.key);
    else
        bindings().AssignPad(p.action, p.pad);
    Show();
}

void ControlsPage::CancelWait() {
    bindings().CancelCapture();
    if (waitPanel) waitPanel->SetActive(false);
}

void ControlsPage::Swap() {
    if (asking_) {
        if (asking_->device == BindingDevice::Keyboard)
            bindings().AssignKey(asking_->action, asking_->key);
        else
            bindings().AssignPad(asking_->action, asking_->pad);
    }
    KeepKeys();
    Show();
}

void ControlsPage::KeepKeys() {
    asking_.reset();
    if (askPanel) askPanel->SetActive(false);
}

void ControlsPage::Reset() {
    bindings().Reset();
    Show();
}

void ControlsPage::Open() {
    object().SetActive(true);
}

void ControlsPage::Back() {
    object().SetActive(false);
}

void ControlsPage::Show() {
    const InputBindings& b = bindings();
    for (const PlayActionInfo& a : PlayActions()) {
        auto i = static_cast<size_t>(a.action);
        if (Button* key = keyCells[i].get()) key->Say(KeyCodeTextKey(b.key(a.action)));
        if (Button* pad = padCells[i].get()) pad->Say(PadButtonTextKey(b.pad(a.action)));
    }
    shown_ = b.version();
}
