/*
 * Checks what one FIELD line gives a component: a member with its first value and a row in the
 * class's table, through which the field is read, set and pointed elsewhere by name. Scene takes
 * in Cast's fields through Behaviour, so its table covers both classes. The second test copies an
 * object and checks that plain values are kept while a reference into the copied tree moves over
 * to the copy.
 */
#include <gtest/gtest.h>

#include "platform/World.h"

using namespace platform;

namespace {

WorldConfig Quiet() {
    WorldConfig c;
    c.echoLog = false;
    return c;
}

// A base of several classes, with fields of its own, as the levels' scenarios share theirs.
class Cast : public Component {
  public:
    FIELD(ObjectRef, Player);
    FIELD(float, Offtime, 2.5f);  // seconds
};

class Scene : public Behaviour<Scene, Cast> {
  public:
    static constexpr const char* kClassName = "Scene";
    static void Describe(ClassBuilder<Scene>& c) { c.Op("Go", &Scene::Go); }

    FIELD(ObjectRef, Door);
    FIELD(int, count);
    FIELD(bool, open, true);
    FIELD(std::string, words, "hello");
    int hidden = 7;  // not published

    void Go() { ++count; }
};

std::vector<std::string> Names(const ClassInfo& info) {
    std::vector<std::string> names;
    for (const FieldInfo& f : info.fields) names.push_back(f.name);
    return names;
}

}  // namespace

TEST(DeclaredFields, one_declaration_gives_the_member_its_first_value_and_its_row_in_the_table) {
    const ClassInfo& info = Scene::StaticInfo();
    // The base's rows come first, then the class's own, each in order of declaration. The plain
    // member hidden has no row.
    EXPECT_EQ(Names(info),
              (std::vector<std::string>{"Player", "Offtime", "Door", "count", "open", "words"}));
    ASSERT_NE(info.Operation("Go"), nullptr);

    World world(Quiet());
    SceneObject& door = world.CreateObject("Door");
    auto& scene = world.CreateObject("Holder").AddComponent<Scene>();
    EXPECT_FLOAT_EQ(scene.Offtime, 2.5f);
    EXPECT_TRUE(scene.open);
    EXPECT_EQ(scene.words, "hello");

    // A reference is set through the table by object, but read back as the object's name.
    info.Field("Door")->retarget(scene, &door);
    EXPECT_EQ(scene.Door.get(), &door);
    EXPECT_EQ(std::get<std::string>(info.Field("Door")->get(scene)), "Door");
    EXPECT_TRUE(info.Field("count")->set(scene, FieldValue{4}));
    EXPECT_EQ(scene.count, 4);
    // A float field takes a whole number: 3 is stored as 3.0f.
    EXPECT_TRUE(info.Field("Offtime")->set(scene, FieldValue{3}));
    EXPECT_FLOAT_EQ(scene.Offtime, 3.0f);
    // A string is no bool, so set refuses it and says so by returning false.
    EXPECT_FALSE(info.Field("open")->set(scene, FieldValue{std::string("no")}));
    EXPECT_EQ(scene.hidden, 7);
}

TEST(DeclaredFields, a_copy_keeps_the_values_and_its_references_follow_into_the_copy) {
    World world(Quiet());
    SceneObject& holder = world.CreateObject("Holder");
    // The door is a child of the holder, so it is copied along with it, and the copied reference
    // must lead to the new door.
    SceneObject& door = world.CreateObject("Door", &holder);
    auto& scene = holder.AddComponent<Scene>();
    scene.Door = door;
    scene.count = 9;
    SceneObject& copy = world.Instantiate(holder);
    auto* copied = copy.GetComponent<Scene>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->count, 9);
    ASSERT_NE(copied->Door.get(), nullptr);
    EXPECT_NE(copied->Door.get(), &door);
    EXPECT_TRUE(copied->Door->IsDescendantOf(copy));
}
