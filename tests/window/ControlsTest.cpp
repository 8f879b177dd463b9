/*
 * Feeds keys, pointers, typed text and controller states to Controls and checks what reaches the
 * game. Events go in first; Apply then hands the gathered input to the world and Step runs a frame
 * on it, so axes and held keys are read after Frame, while button presses and typing from the
 * keyboard or pointer can be checked at once. Controls finds what lies under a pointer from the
 * layout given to SetView. An active touch layer means play, and without it the same input works
 * as in a menu. Counters bound to the buttons show which were pressed.
 */
#include <gtest/gtest.h>

#include <functional>
#include "WindowFixture.h"

#include "platform/window/Controls.h"

using namespace platform;
using namespace platform::window;

namespace {

// Counts presses of the buttons bound to it.
class PressCounter : public Behaviour<PressCounter> {
  public:
    static constexpr const char* kClassName = "PressCounter";
    // Bind names its target by class and operation, so "Hit" here must match the string the
    // fixture binds.
    static void Describe(ClassBuilder<PressCounter>& c) { c.Op("Hit", &PressCounter::Hit); }
    int hits = 0;
    void Hit() { ++hits; }
};

// The anchor is a fraction of the parent, (0, 0) being the top left, and x and y are offsets from
// there with y growing downwards.
SceneObject& Ui(World& w, const std::string& name, SceneObject* parent, Vec2 anchor, float x,
                float y, float width, float height) {
    SceneObject& o = w.CreateObject(name, parent);
    auto& r = o.AddComponent<RectLayout>();
    r.anchor = anchor;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    return o;
}

struct ControlsFixture : SceneFixture {
    Controls controls;
    PressCounter* pause = nullptr;
    PressCounter* drawer = nullptr;
    PressCounter* middle = nullptr;
    Button* middleButton = nullptr;
    TextInput* field = nullptr;
    SceneObject* touchLayer = nullptr;

    // Pause, drawer and middle buttons each get a counter on an object of their own, so a press
    // that lands on the wrong button shows. The positions matter to the tests: (640, 360) lies on
    // Middle and (640, 40) on the Code field, while (100, 400) and (1000, 300) hit no button.
    void SetUp() override {
        Build([&](World& w) {
            SceneObject& target = w.CreateObject("Target");
            pause = &target.AddComponent<PressCounter>();
            SceneObject& other = w.CreateObject("Other");
            drawer = &other.AddComponent<PressCounter>();
            SceneObject& third = w.CreateObject("Third");
            middle = &third.AddComponent<PressCounter>();
            SceneObject& canvas = Ui(w, "Canvas", nullptr, Vec2(0, 0), 0, 0, 1280, 720);
            touchLayer = &Ui(w, "playerControls", &canvas, Vec2(0, 0), 0, 0, 1280, 720);
            touchLayer->AddComponent<TouchLayout>();
            SceneObject& pauseButton = Ui(w, "btn_pause", &canvas, Vec2(1, 0), -10, 10, 60, 60);
            pauseButton.AddComponent<Button>().Bind(target, "PressCounter", "Hit");
            // This role, not the button's name, makes it the one that Escape and the controller's
            // B press.
            pauseButton.AddComponent<MenuRole>().back = true;
            Ui(w, "DrawlBtnFunc", &canvas, Vec2(0.5f, 1), 0, -10, 100, 50)
                .AddComponent<Button>()
                .Bind(other, "PressCounter", "Hit");
            middleButton =
                &Ui(w, "Middle", &canvas, Vec2(0.5f, 0.5f), 0, 0, 200, 100).AddComponent<Button>();
            middleButton->Bind(third, "PressCounter", "Hit");
            field =
                &Ui(w, "Code", &canvas, Vec2(0.5f, 0), 0, 20, 200, 50).AddComponent<TextInput>();
            field->characterLimit = 4;
        });
        Frames(1);
        // The layout is handed over once here; a test that needs Controls to notice a field
        // appearing or vanishing calls SetView again.
        controls.SetView(LayoutUi(world, 1280, 720), 1280, 720);
    }
    // Apply has to come first: it writes the input that this step then reads.
    void Frame() {
        controls.Apply(world);
        world.Step(kFrame);
    }
    // Id 0 is the mouse; the tests use other ids for fingers.
    void Click(const Vec2& at, long id = 0) {
        controls.PointerDown(world, id, at);
        controls.PointerUp(world, id, at);
    }
};

}  // namespace

TEST_F(ControlsFixture, movement_keys_drive_the_axes_and_opposite_keys_cancel) {
    struct Case {
        std::vector<KeyCode> held;
        float vertical, horizontal;
    };
    const Case cases[] = {{{KeyCode::W}, 1, 0},
                          {{KeyCode::S}, -1, 0},
                          {{KeyCode::A}, 0, -1},
                          {{KeyCode::D, KeyCode::W}, 1, 1},
                          {{KeyCode::W, KeyCode::S}, 0, 0},
                          {{}, 0, 0}};
    for (const Case& c : cases) {
        for (KeyCode k : c.held) controls.KeyDown(world, k);
        Frame();
        EXPECT_EQ(world.input().GetAxis(Axis::Vertical), c.vertical);
        EXPECT_EQ(world.input().GetAxis(Axis::Horizontal), c.horizontal);
        // Keys stay held until released, so without this one case would leak into the next. The
        // last case, with no keys, shows the axes back at 0.
        for (KeyCode k : c.held) controls.KeyUp(world, k);
    }
}

TEST_F(ControlsFixture, held_keys_reach_the_touch_layer_and_number_keys_map_to_alpha_keys) {
    controls.KeyDown(world, KeyCode::LeftShift);
    controls.KeyDown(world, KeyCode::Digit7);
    Frame();
    EXPECT_TRUE(world.input().GetKey(Key::LeftShift));
    EXPECT_TRUE(world.input().GetKey(Key::Alpha7));
    controls.KeyUp(world, KeyCode::LeftShift);
    Frame();
    EXPECT_FALSE(world.input().GetKey(Key::LeftShift));
}

TEST_F(ControlsFixture,
       mouse_motion_looks_only_while_the_pointer_is_locked_with_the_players_settings) {
    // Motion with a free pointer is dropped, not saved up: the first case after locking reads 1,
    // not 2.
    controls.MouseMotion(world, Vec2(10, 0));
    Frame();
    EXPECT_EQ(world.input().GetAxis(Axis::MouseX), 0);
    world.device().LockPointer();
    struct Case {
        int sensitivity, invert;
        float mouseX, mouseY;
    };
    // 10 pixels right and 10 up.
    const Case cases[] = {{100, 0, 1, 1}, {200, 0, 2, 2}, {50, 1, 0.5f, -0.5f}};
    for (const Case& c : cases) {
        world.prefs().SetInt(kLookSensitivityKey, c.sensitivity);
        world.prefs().SetInt(kInvertLookKey, c.invert);
        controls.MouseMotion(world, Vec2(10, -10));
        Frame();
        EXPECT_NEAR(world.input().GetAxis(Axis::MouseX), c.mouseX, 1e-5f);
        EXPECT_NEAR(world.input().GetAxis(Axis::MouseY), c.mouseY, 1e-5f);
    }
    Frame();
    EXPECT_EQ(world.input().GetAxis(Axis::MouseX), 0);  // motion is used up by its frame
}

TEST_F(ControlsFixture, escape_taps_escape_lets_the_pointer_go_and_presses_pause) {
    world.device().LockPointer();
    controls.KeyDown(world, KeyCode::Escape);
    Frame();
    EXPECT_TRUE(world.input().GetKeyDown(Key::Escape));
    EXPECT_FALSE(world.device().pointerLocked());
    // One press of Escape does three things: the game sees the key go down, the pointer is freed
    // and the button with the back role is pressed.
    EXPECT_EQ(pause->hits, 1);
    controls.KeyUp(world, KeyCode::Escape);
    Frame();
    EXPECT_FALSE(world.input().GetKey(Key::Escape));
}

TEST_F(ControlsFixture, e_presses_the_drawer_button_only_while_it_is_active) {
    controls.KeyDown(world, KeyCode::E);
    // The press happens inside KeyDown, with no frame needed.
    EXPECT_EQ(drawer->hits, 1);
    controls.KeyUp(world, KeyCode::E);
    world.Find("DrawlBtnFunc")->SetActive(false);
    controls.KeyDown(world, KeyCode::E);
    EXPECT_EQ(drawer->hits, 1);
}

TEST_F(ControlsFixture, a_rebound_key_does_its_action_and_the_old_key_no_longer_does) {
    auto& bindings = world.System<InputBindings>();
    // The game goes on reading Key::Space for a jump; the binding only changes which physical key
    // holds it.
    bindings.AssignKey(PlayAction::Jump, KeyCode::G);
    bindings.AssignKey(PlayAction::MoveForward, KeyCode::I);  // the thumb-down gets W
    bindings.AssignKey(PlayAction::Fire, KeyCode::MouseRight);
    bindings.AssignKey(PlayAction::Drawer, KeyCode::Digit4);
    controls.KeyDown(world, KeyCode::Space);
    controls.KeyDown(world, KeyCode::W);
    Frame();
    // The old keys are tried first: Space no longer jumps, and W no longer walks but now holds
    // Key::I, the key of the action it was swapped to.
    EXPECT_FALSE(world.input().GetKey(Key::Space));
    EXPECT_EQ(world.input().GetAxis(Axis::Vertical), 0);
    EXPECT_TRUE(world.input().GetKey(Key::I));
    controls.KeyDown(world, KeyCode::G);
    controls.KeyDown(world, KeyCode::I);
    Frame();
    EXPECT_TRUE(world.input().GetKey(Key::Space));
    EXPECT_EQ(world.input().GetAxis(Axis::Vertical), 1);
    // The arrows walk whatever the bindings say.
    controls.KeyUp(world, KeyCode::I);
    controls.KeyDown(world, KeyCode::Up);
    Frame();
    EXPECT_EQ(world.input().GetAxis(Axis::Vertical), 1);
    world.device().LockPointer();
    controls.MouseButton(world, KeyCode::MouseLeft, true);
    Frame();
    EXPECT_FALSE(world.input().GetKey(Key::Fire1));
    controls.MouseButton(world, KeyCode::MouseRight, true);
    Frame();
    EXPECT_TRUE(world.input().GetKey(Key::Fire1));
    controls.KeyDown(world, KeyCode::E);
    EXPECT_EQ(drawer->hits, 0);
    controls.KeyDown(world, KeyCode::Digit4);
    EXPECT_EQ(drawer->hits, 1);
}

TEST_F(ControlsFixture, escape_and_start_pause_whatever_the_pause_is_bound_to) {
    auto& bindings = world.System<InputBindings>();
    bindings.AssignKey(PlayAction::Pause, KeyCode::P);
    bindings.AssignPad(PlayAction::Pause, PadButton::RightShoulder);
    controls.KeyDown(world, KeyCode::P);
    EXPECT_EQ(pause->hits, 1);
    controls.KeyDown(world, KeyCode::Escape);
    EXPECT_EQ(pause->hits, 2);
    PadState pad;
    pad.connected = true;
    // The pad is given as a whole state, so a press shows only as a change between frames. Each
    // button is therefore let go for a frame before the next. With P and Escape before, the two
    // presses bring the count to 4.
    for (bool PadState::*button : {&PadState::rightShoulder, &PadState::start}) {
        pad.*button = true;
        controls.SetPad(pad);
        Frame();
        pad.*button = false;
        controls.SetPad(pad);
        Frame();
    }
    EXPECT_EQ(pause->hits, 4);
}

TEST_F(ControlsFixture, b_bound_to_a_held_action_does_only_that_in_play_and_goes_back_in_menus) {
    world.System<InputBindings>().AssignPad(PlayAction::Jump, PadButton::B);  // A opens drawers
    PadState pad;
    pad.connected = true;
    pad.b = true;
    controls.SetPad(pad);
    Frame();
    EXPECT_TRUE(world.input().GetKey(Key::Space));
    EXPECT_EQ(pause->hits, 0);
    EXPECT_EQ(drawer->hits, 0);
    // B has to be seen released first, or the next state would be a button still held and not a
    // new press.
    controls.SetPad(PadState{.connected = true});
    Frame();
    touchLayer->GetComponent<TouchLayout>()->SetEnabled(false);  // out of play: a menu
    controls.SetPad(pad);
    Frame();
    EXPECT_EQ(pause->hits, 1);
}

TEST_F(ControlsFixture, while_the_controls_page_waits_the_next_key_or_button_goes_to_it_alone) {
    auto& bindings = world.System<InputBindings>();
    world.device().LockPointer();
    // While a capture waits, the key goes to the bindings alone: E neither presses the drawer
    // button nor reaches the game as held.
    bindings.BeginCapture(PlayAction::Jump, BindingDevice::Keyboard);
    controls.KeyDown(world, KeyCode::E);
    Frame();
    EXPECT_EQ(drawer->hits, 0);
    EXPECT_FALSE(world.input().GetKey(Key::E));
    auto pressed = bindings.TakePressed();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->key, KeyCode::E);
    // A free pointer's click on a button is still a click; anywhere else it is the key.
    world.device().ReleasePointerLock();
    bindings.BeginCapture(PlayAction::Jump, BindingDevice::Keyboard);
    // This click lands on Middle, so it presses the button and the capture goes on waiting. The
    // next one hits nothing and is taken as MouseLeft.
    Click(Vec2(640, 360));
    EXPECT_EQ(middle->hits, 1);
    EXPECT_TRUE(bindings.capturing());
    Click(Vec2(100, 400));
    EXPECT_EQ(bindings.TakePressed()->key, KeyCode::MouseLeft);
    // The controller's wait: Start gives up, whatever else was pressed with it after.
    bindings.BeginCapture(PlayAction::Jump, BindingDevice::Controller);
    PadState pad;
    pad.connected = true;
    pad.start = true;
    controls.SetPad(pad);
    Frame();
    EXPECT_TRUE(bindings.TakePressed()->cancelled);
    // Start would pause in play, but here it was used up by giving up the capture.
    EXPECT_EQ(pause->hits, 0);
}

TEST_F(ControlsFixture, a_click_presses_the_button_it_went_down_and_came_up_on) {
    Click(Vec2(640, 360));
    EXPECT_EQ(middle->hits, 1);
    controls.PointerDown(world, 0, Vec2(640, 360));
    EXPECT_EQ(controls.pressedButton(), middleButton);
    // Both ends of the click must be on the same button, so letting go elsewhere presses nothing.
    controls.PointerUp(world, 0, Vec2(100, 100));  // slid off before letting go
    EXPECT_EQ(middle->hits, 1);
    middleButton->interactable = false;
    Click(Vec2(640, 360));
    EXPECT_EQ(middle->hits, 1);
}

TEST_F(ControlsFixture,
       a_focused_field_takes_typing_within_its_limit_and_keeps_keys_from_the_game) {
    Click(Vec2(640, 40));
    EXPECT_TRUE(field->focused);
    controls.TextTyped(world, "12");
    // Key and text arrive as separate events: the W key must not walk while a field has the focus,
    // and the letter comes only from the typed text after it.
    controls.KeyDown(world, KeyCode::W);
    controls.TextTyped(world, "w");
    controls.TextTyped(world, "345");
    Frame();
    // Of "345" only the 3 fits: "12" and "w" have already used three of the four places.
    EXPECT_EQ(field->text, "12w3");
    EXPECT_EQ(world.input().GetAxis(Axis::Vertical), 0);
    controls.KeyDown(world, KeyCode::Backspace);
    EXPECT_EQ(field->text, "12w");
    controls.KeyDown(world, KeyCode::Return);
    EXPECT_FALSE(field->focused);
    controls.TextTyped(world, "9");
    EXPECT_EQ(field->text, "12w");
}

TEST_F(ControlsFixture, return_in_a_field_presses_its_confirm_button_while_that_can_be_pressed) {
    SceneObject& ok = *world.Find("Middle");
    field->submit = ok;
    Click(Vec2(640, 40));
    controls.Paste(world, "KAV");
    EXPECT_EQ(field->text, "KAV");
    ok.SetActive(false);  // a confirm button that shows only once the code is whole
    // With the confirm button hidden, Return does nothing at all: it presses nothing, and the
    // field keeps the focus so that typing can go on.
    controls.KeyDown(world, KeyCode::Return);
    EXPECT_EQ(middle->hits, 0);
    EXPECT_TRUE(field->focused);
    ok.SetActive(true);
    controls.KeyDown(world, KeyCode::Return);
    EXPECT_EQ(middle->hits, 1);
}

TEST_F(ControlsFixture, a_field_that_asks_takes_the_keyboard_when_shown_and_lets_go_when_hidden) {
    SceneObject& code = *world.Find("Code");
    field->focusWhenShown = true;
    code.SetActive(false);
    // Controls must first see a layout without the field, because the focus is taken when a later
    // layout shows it newly there.
    controls.SetView(LayoutUi(world, 1280, 720), 1280, 720);
    EXPECT_FALSE(field->focused);
    code.SetActive(true);
    controls.SetView(LayoutUi(world, 1280, 720), 1280, 720);
    EXPECT_TRUE(field->focused);
    controls.KeyDown(world, KeyCode::W);
    Frame();
    EXPECT_EQ(world.input().GetAxis(Axis::Vertical), 0);  // typing, not walking
    // Let go by Escape, it stays let go while it stays in view.
    controls.KeyDown(world, KeyCode::Escape);
    // The field was in the previous layout too, so it does not count as newly shown and is not
    // focused again.
    controls.SetView(LayoutUi(world, 1280, 720), 1280, 720);
    EXPECT_FALSE(field->focused);
    Click(Vec2(640, 40));
    EXPECT_TRUE(field->focused);
    code.SetActive(false);
    controls.SetView(LayoutUi(world, 1280, 720), 1280, 720);
    EXPECT_FALSE(field->focused);
}

TEST_F(ControlsFixture, the_move_stick_drives_the_axes_and_a_click_in_the_view_locks_the_pointer) {
    controls.PointerDown(world, 3, Vec2(150, 600));       // a finger: the touch controls show
    // Full reach is 90 pixels, so 45 upwards gives 0.5; beyond the rim the value stays at 1, as
    // the next move shows.
    controls.PointerMove(world, 3, Vec2(150, 600 - 45));  // half the stick's reach, upwards
    Frame();
    EXPECT_NEAR(world.input().GetAxis(Axis::Vertical), 0.5f, 1e-4f);
    controls.PointerMove(world, 3, Vec2(150 + 900, 600));  // far past the rim: full right
    Frame();
    EXPECT_NEAR(world.input().GetAxis(Axis::Horizontal), 1, 1e-4f);
    controls.PointerUp(world, 3, Vec2(150, 600));
    Frame();
    EXPECT_EQ(world.input().GetAxis(Axis::Horizontal), 0);

    controls.PointerDown(world, 4, Vec2(1000, 500));
    controls.PointerMove(world, 4, Vec2(1040, 500));  // a drag on the look pad turns
    Frame();
    EXPECT_GT(world.input().GetAxis(Axis::MouseX), 0);
    controls.PointerUp(world, 4, Vec2(1040, 500));
    // A finger's drag turns the view without the lock, and only the mouse click below takes it.
    EXPECT_FALSE(world.device().pointerLocked());
    Click(Vec2(1000, 300));  // the mouse
    EXPECT_TRUE(world.device().pointerLocked());
}

TEST_F(ControlsFixture, without_the_touch_layer_a_click_in_the_view_neither_locks_nor_moves) {
    // With the layer hidden there is no play to steer, so the same spots that worked the stick and
    // locked the pointer do nothing.
    touchLayer->SetActive(false);
    Click(Vec2(150, 600));
    Click(Vec2(1000, 300));
    Frame();
    EXPECT_FALSE(world.device().pointerLocked());
    EXPECT_EQ(world.input().GetAxis(Axis::Vertical), 0);
}

TEST_F(ControlsFixture, a_game_controller_moves_looks_and_holds_the_action_keys) {
    PadState pad;
    pad.connected = true;
    // Stick y grows downwards, so -1 is pushed fully forward and reads as +1 on the vertical axis.
    pad.leftStick = Vec2(0.05f, -1);  // a drifting stick inside the dead zone does nothing
    pad.rightStick = Vec2(0.5f, 0);
    pad.rightTrigger = 1;
    pad.a = true;
    controls.SetPad(pad);
    Frame();
    EXPECT_EQ(world.input().GetAxis(Axis::Vertical), 1);
    EXPECT_EQ(world.input().GetAxis(Axis::Horizontal), 0);
    EXPECT_NEAR(world.input().GetAxis(Axis::MouseX), 0.5f * kPadLookPerFrame, 1e-5f);
    EXPECT_TRUE(world.input().GetButton("Fire1"));
    EXPECT_TRUE(world.input().GetKey(Key::Space));
}

// Each use switches the device for the ones after it, so the order of the cases matters. The
// drifting stick comes while touch is in use and must not take over, whereas a pressed button on
// the same controller does.
TEST_F(ControlsFixture,
       the_touch_sticks_show_while_touch_is_in_use_and_step_aside_for_other_devices) {
    PadState pad;
    pad.connected = true;
    pad.x = true;
    PadState drifting;
    drifting.connected = true;
    drifting.leftStick = Vec2(0.3f, 0);  // a resting stick that does not quite centre
    struct Case {
        std::function<void()> use;
        bool shown;
    };
    const Case cases[] = {
        {[&] { controls.PointerDown(world, 5, Vec2(1000, 500)); }, true},
        {[&] { controls.KeyDown(world, KeyCode::W); }, false},
        {[&] { controls.PointerDown(world, 6, Vec2(1000, 500)); }, true},
        {[&] { controls.PointerDown(world, 0, Vec2(1000, 500)); }, false},  // the mouse
        {[&] { controls.PointerDown(world, 7, Vec2(1000, 500)); }, true},
        {[&] { controls.SetPad(drifting); }, true},
        {[&] { controls.SetPad(pad); }, false},
    };
    EXPECT_FALSE(controls.Overlay(world).shown);  // a desktop starts with the keyboard
    for (const Case& c : cases) {
        c.use();
        Frame();
        EXPECT_EQ(controls.Overlay(world).shown, c.shown) << &c - cases;
        // Lets go of whatever the case left held, so that the next one starts with only its own
        // input.
        controls.ReleaseAll();
    }
}

TEST_F(ControlsFixture, in_menus_the_d_pad_and_stick_step_the_focus_and_repeat_while_held) {
    touchLayer->SetActive(false);  // no play: a menu
    Ui(world, "Upper", world.Find("Canvas"), Vec2(0.5f, 0.5f), 0, -150, 200, 60)
        .AddComponent<Button>()
        .Bind(*world.Find("Third"), "PressCounter", "Hit");
    Frame();
    MenuNavigation& menu = world.System<MenuNavigation>();
    // Stepping needs a starting point, so Middle is focused first; Upper lies above it and the
    // drawer button below.
    ASSERT_TRUE(menu.FocusOn(*middleButton));
    auto focus = [&] { return menu.Focused()->object().name(); };
    PadState pad;
    pad.connected = true;
    pad.dpadUp = true;
    controls.SetPad(pad);
    Frame();
    EXPECT_EQ(focus(), "Upper");
    // Releases the d-pad in the same state that leans the stick, so the next step can come only
    // from the stick.
    pad = PadState{};
    pad.connected = true;
    pad.leftStick = Vec2(0, 0.9f);  // leaning down, and held
    controls.SetPad(pad);
    Frame();
    EXPECT_EQ(focus(), "Middle");
    Frame();
    EXPECT_EQ(focus(), "Middle") << "one step per lean";
    // A held lean steps once at first and again only after a delay, which keeps a slow release
    // from skipping buttons.
    for (int i = 0; i < 30; ++i) Frame();  // half a second on: it steps again
    EXPECT_EQ(focus(), "DrawlBtnFunc");
    pad.leftStick = Vec2(0);
    pad.a = true;
    controls.SetPad(pad);
    Frame();
    // In a menu A presses the focused button, here the one the repeat has just reached.
    EXPECT_EQ(drawer->hits, 1);
    pad.a = false;
    pad.b = true;
    controls.SetPad(pad);
    Frame();
    EXPECT_EQ(pause->hits, 1);  // B: the way back
}
