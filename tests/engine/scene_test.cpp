/*
 * Checks the life of objects and components: the order of hooks, the end of handles, routines and
 * subscriptions, scene changes, transforms, templates and the messages for mistakes. Hooks,
 * routines and handlers append to one shared list, which the tests compare after advancing the
 * engine. Objects are mostly built from JSON, and templates and scenes are written as assets just
 * before they are used.
 */
#include <gmock/gmock.h>

#include "engine/base/event.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component_fields.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace ferro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    // Empties the list while returning it, so each check sees only what happened since the last
    // one.
    return std::exchange(calls, {});
}

// Notes each hook under its object's name and has fields for binding a number, a colour and a
// reference to another Probe.
class Probe : public Component {
public:
    void Load(ComponentFields& f) override {
        f("number", number);
        f("color", color);
        // When the field is left out, an object of the field's own name below this one is used,
        // and it must then have a Probe. Without such an object the reference stays empty.
        f.BindOptional("partner", partner);
    }

    int number = 0;
    Color color;
    Ref<Probe> partner;

private:
    void Note(const std::string& hook) { calls.push_back(Obj().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame(float) override { Note("frame"); }
    void OnAnimate(float) override { Note("animate"); }
    void OnLateFrame(float) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
FERRO_COMPONENT(Probe);

// The text is taken by value because the routine outlives the call; a reference to a temporary
// would dangle after the wait.
Routine NoteAfter(float seconds, std::string text) {
    co_await Seconds(seconds);
    calls.push_back(text);
}

Routine NoteTwice() {
    co_await NoteAfter(0.1f, "inner");
    calls.push_back("outer");
}

class SceneTest : public EngineTest {
    // The list is global, so entries left by an earlier test would otherwise be compared here.
    void SetUp() override { calls.clear(); }
};

// An inactive object is not even created in the hooks' sense until it is switched on. The first
// frame has no physics step. A routine that waits 0 seconds goes on between the frame and animate
// hooks, and a destroyed object still gets its full last frame before disable and destroy.
TEST_F(SceneTest, HooksRunInOrder) {
    Object& object = Build(R"({"name": "a", "active": false, "Probe": {}})");
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    object.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a start", "a frame", "a animate", "a late"));

    object.Get<Probe>()->StartRoutine(NoteAfter(0, "routine"));
    object.Destroy();
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a step", "a frame", "routine", "a animate", "a late", "a disable", "a destroy"));
}

TEST_F(SceneTest, HandlesHandlersAndRoutinesEndWithTheirObject) {
    Object& parent = Object::Create("parent");
    const Ref<Component> component = &Object::Create("child", &parent).Add<Component>();
    Event<int> event;
    event.Subscribe(component.Get(), [](int) { calls.push_back("handler"); });
    component->StartRoutine(NoteTwice());

    parent.Destroy();
    EXPECT_TRUE(component) << "destruction waits for the end of the frame";
    RunFrames();
    // New objects take over the freed slots; the old handles must not come back to life.
    for (int i = 0; i < 4; ++i) Object::Create("newcomer").Add<Component>();
    // Neither the handler nor the routine, whose first wait of 0.1 s ends within the second that
    // follows, may run for a component that is gone.
    event.Raise(1);
    RunSeconds(1);
    EXPECT_FALSE(component);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SceneTest, SwitchingOffEndsRoutinesAndLeases) {
    Object& object = Object::Create("pooled");
    Component& component = object.Add<Component>();
    const Lease lease(&component);
    component.StartRoutine(NoteAfter(0.1f, "first use"));

    object.SetActive(false);
    object.SetActive(true);
    component.StartRoutine(NoteTwice());
    // Stopped before its wait of 0 is looked at, so it never writes; the routine started just
    // before it is unaffected.
    component.StopRoutine(component.StartRoutine(NoteAfter(0, "stopped")));
    RunSeconds(1);
    EXPECT_FALSE(lease);
    EXPECT_THAT(calls, ElementsAre("inner", "outer"));
}

TEST_F(SceneTest, EventMayChangeWhileItIsRaised) {
    Component first, second, third;
    Event<> event;
    event.Subscribe(&first, [&] {
        // The handler removes itself while it runs and goes on using its captures, so the event
        // has to keep it alive until it returns. The second handler must be skipped in this same
        // raise, and the added ones wait for the next. One listener may subscribe twice and is
        // then called twice.
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        for (int i = 0; i < 2; ++i) event.Subscribe(&third, [] { calls.push_back("added"); });
        calls.push_back("first");
    });
    event.Subscribe(&second, [] { calls.push_back("removed"); });
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("added", "added"));
}

TEST_F(SceneTest, LoadKeepsOnlyPersistentObjects) {
    // "a" names "b", which comes later in the file, so references can be resolved only once the
    // whole tree exists.
    WriteAsset("Scenes/Next.json", R"({"children": [
        {"name": "a", "Probe": {"partner": "b"}}, {"name": "b", "tag": "Goal", "Probe": {}}]})");
    const Ref<Object> kept = &Object::Create("kept"), lost = &Object::Create("lost");
    kept->KeepAcrossScenes();
    Scenes::Load("Next");
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Scenes::Current(), "Next");
    EXPECT_EQ(&Scenes::Find<Probe>()->partner->Obj(), Scenes::FindWithTag("Goal"));
}

TEST_F(SceneTest, ChildrenFollowTheirParentInLeftHandedSpace) {
    // Scale 2 makes the child's offset (0, 0, 2), and a turn of 90 takes forward to the right, (2,
    // 0, 0). With the parent at x 1 that is (3, 0, 0); facing backward it is (1, 0, -2).
    Object& parent = Build(R"({"at": [1, 0, 0], "turn": 90, "scale": 2, "children": [{"at": [0, 0, 1]}]})");
    Object& child = parent.Child(0);
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    parent.SetRotation(LookRotation(-kForward));
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 0, -2)), 1e-5f);
    child.SetPosition({5, 6, 7});
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 6, 7)), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({20, 250, 40})), Vec3(20, 250, 40)), 1e-3f);
}

TEST_F(SceneTest, TemplatesTakeParametersOverridesAndCopies) {
    WriteAsset("Templates/Pair.json", R"({"params": {"number": 1}, "Probe": {"number": "$number", "color": "$ink"},
        "children": [{"name": "box", "children": [{"name": "partner", "Probe": {"number": 2}}]}, {"name": "spare"}]})");
    Object& root =
        Build(R"({"children": [{"use": "Pair", "with": {"number": 7}, "copies": [[1, 2, 3], {"name": "second"}],
        "override": {"partner": {"Probe": {"color": "#f00"}}, "spare": null}}]})");

    // The list of copies replaces the single use, giving two objects and not three. An override
    // finds "partner" by name at any depth and changes only the colour, so its number stays 2;
    // null removes "spare".
    ASSERT_EQ(root.Children().size(), 2u);
    EXPECT_EQ(root.Find("Pair")->Position(), Vec3(1, 2, 3));
    const Probe& probe = *root.Find("second")->Get<Probe>();
    EXPECT_EQ(probe.number, 7);
    EXPECT_EQ(probe.color, Color::Parse("#1d1b33"));
    EXPECT_EQ(probe.partner->number, 2);
    EXPECT_EQ(probe.partner->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(root.Find("spare"), nullptr);
}

TEST_F(SceneTest, MistakesNameTheirFileAndPlace) {
    WriteAsset("Templates/Loop.json", R"({"children": [{"use": "Loop"}]})");
    WriteAsset("Templates/Typo.json", R"({"children": [{}, {"Probe": {"nmber": 1}}]})");
    // A mistake inside a template is reported with the template's file and the path within it, not
    // with the file that uses it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"use": "Typo"})", "Templates/Typo.json: children[1].Probe.nmber: unknown field"},
        {R"({"Probe": {"number": 1.5}})", "test.json: Probe.number: expected a whole number"},
        {R"({"Probe": {"partner": "nobody"}})", "Probe.partner: there is no object \"nobody\""},
        {R"({"Probe": {}, "children": [{"name": "partner"}]})", "\"partner\" has no Probe"},
        {R"({"Prob": {}})", "there is no component \"Prob\""},
        {R"({"use": "Absent"})", "test.json: use: there is no template"},
        {R"({"use": "Loop"})", "uses itself"},
        {R"({"name": "$nothing"})", "neither a parameter nor a style"},
        {R"({"at": [1, 2]})", "at: expected 3 numbers"},
        {R"({"name": "a", "name": "b"})", "written twice"},
        {"{\n\"name\": }", "test.json: parse error at line 2"},
    };
    for (const auto& [tree, message] : cases) {
        // The build is wrapped in a lambda because the matcher has to make the call itself to
        // catch what it throws.
        EXPECT_THAT([&] { Build(tree); }, ::testing::ThrowsMessage<AssetError>(HasSubstr(message))) << tree;
    }
    EXPECT_THAT(Scenes::TopLevel(), IsEmpty()) << "a failed build leaves nothing behind";
}

}  // namespace
}  // namespace ferro
