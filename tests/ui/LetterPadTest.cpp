/*
 * Drives an on-screen letter pad that types into a text field, through bound buttons as a player
 * would and by direct calls. The world keeps the components, and the fixture only points at them.
 */
#include <gtest/gtest.h>

#include "platform/Scene.h"

using namespace platform;

namespace {

WorldConfig Quiet() {
    WorldConfig c;
    c.echoLog = false;
    return c;
}

// A field with a pad of a few keys under it, as a code panel has.
struct Pad : ::testing::Test {
    World world{Quiet()};
    TextInput* field = nullptr;
    LetterPad* pad = nullptr;
    Button* keyK = nullptr;
    Button* keyFive = nullptr;

    void SetUp() override {
        field = &world.CreateObject("Field").AddComponent<TextInput>();
        field->characterLimit = 4;
        SceneObject& holder = world.CreateObject("Pad");
        pad = &holder.AddComponent<LetterPad>();
        pad->field = *field;
        keyK = &Key(holder, 'K');
        keyFive = &Key(holder, '5');
    }
    Button& Key(SceneObject& holder, char c) {
        SceneObject& o = world.CreateObject(std::string("Key(") + c + ")", &holder);
        auto& b = o.AddComponent<Button>();
        b.label = std::string(1, c);
        // The character travels as the argument of the bound call, and the pad decides in which
        // case it is typed.
        b.Bind(holder, "LetterPad", "Key", c);
        return b;
    }
};

}  // namespace

TEST_F(Pad, its_keys_type_into_the_field_in_the_pads_case_within_the_fields_limit) {
    ASSERT_TRUE(keyK->Press());
    pad->Key(' ');
    keyFive->Press();
    pad->Shift();
    keyK->Press();
    keyK->Press();  // past the limit of four
    // K, space, 5 and a shifted k fill the four places, so the fifth press adds nothing.
    EXPECT_EQ(field->text, "K 5k");
    EXPECT_EQ(keyK->label, "k");
    EXPECT_EQ(keyFive->label, "5");
    pad->Backspace();
    pad->Shift();
    keyK->Press();
    EXPECT_EQ(field->text, "K 5K");
    EXPECT_EQ(keyK->label, "K");
}

TEST_F(Pad, a_key_that_is_no_printable_character_types_nothing) {
    // The codes lie on both sides of printable ASCII, 32 to 126: 31 and 127 are its nearest
    // neighbours.
    for (int code : {0, 10, 31, 127, 200, -5}) pad->Key(code);
    EXPECT_EQ(field->text, "");
}
