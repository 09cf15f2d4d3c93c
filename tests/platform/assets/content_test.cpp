/*
 * Checks how written content becomes objects and assets: nested prefabs with overrides, references
 * given as paths, copies made by Instantiate, reports of faults, files read ahead and folders that
 * are searched. The types declared here give the loader fields of several kinds to fill, and the
 * fixture writes a gadget prefab that some of the tests build on. A test writes its own files or
 * spawns from text, then compares the objects or the reported errors with what it expects.
 */
#include <fstream>
#include <thread>

#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The value 5 is not the place of VeryAngry in the list, so a loader that stored the place would
// give the wrong mood.
enum class Mood { Calm, VeryAngry = 5 };

struct Tuning : Asset {
    float gain = 0;
    void Describe(Schema& schema) override { schema.Field("gain", gain); }
};

struct Socket {
    Ref<Transform> anchor;
    int size = 1;
    void Describe(Schema& schema) {
        schema.Field("anchor", anchor).Required();
        schema.Field("size", size);
    }
};

class Gadget : public Script {
public:
    void Describe(Schema& schema) override {
        schema.Field("points", points);
        schema.Field("mood", mood);
        schema.Field("sockets", sockets);
        schema.Field("partner", partner);
        schema.Field("tuning", tuning);
        schema.Field("curve", curve);
        schema.Field("tint", tint);
        schema.Method("SetPoints", &Gadget::SetPoints);
    }
    void SetPoints(int value) { points = value; }

    int points = 0;
    Mood mood = Mood::Calm;
    List<Socket> sockets;
    Ref<Gadget> partner;
    Shared<Tuning> tuning;
    AnimationCurve curve;
    Color tint;
    // Left out of the schema, so content cannot set it, and a copy has to start without handlers.
    Event<> OnUsed;
};
VELTRANE_COMPONENT(Gadget);

class NeedyGadget : public Script {
public:
    void Describe(Schema& schema) override { schema.Field("target", target).Required(); }
    Ref<GameObject> target;
};
VELTRANE_COMPONENT(NeedyGadget);

class Switch : public Script {
public:
    void Describe(Schema& schema) override { schema.Field("behaviour", behaviour); }
    // Typed as the base class, so several scripts on one object can fit and the reference must be
    // able to say which.
    Ref<Script> behaviour;
};
VELTRANE_COMPONENT(Switch);

class ContentTest : public GameTest {
protected:
    ContentTest() {
        WriteAsset("data/loud.yaml", "gain: 3");
        // The path ./Arm is sought from the object that holds the component, and loud names the
        // data file written just above.
        WriteAsset("prefabs/gadget.yaml", R"(
components:
  Gadget: {points: 1, mood: veryAngry, tuning: loud, sockets: [{anchor: ./Arm, size: 2}], curve: [[0, 0], [2, 4]]}
children:
  - {name: Arm, position: [1, 0, 0]})");
    }
};

TEST_F(ContentTest, ANestedPrefabKeepsWhatIsNotOverridden) {
    GameObject& top = Spawn(R"(
layer: UI
children:
  - name: First
    prefab: gadget
    components:
      Gadget: {points: 7, partner: ../Second}
    overrides:
      Arm: {position: [0, 2, 0]}
  - name: Second
    prefab: gadget
    components:
      Gadget: {partner: gadget, tuning: {gain: 5}}
      Gadget#2: {partner: /First})");
    // First holds one gadget; Second holds the prefab's own and the Gadget#2 it adds.
    const List<Ref<Gadget>> gadgets = top.GetComponentsInChildren<Gadget>();
    ASSERT_EQ(gadgets.Count(), 3);
    const Gadget& first = *gadgets[0];
    EXPECT_EQ(first.points, 7);
    // First does not mention the mood, the curve or the sockets, so they come from the prefab. The
    // curve rises by 4 over 2, which gives 1 at 0.5.
    EXPECT_EQ(first.mood, Mood::VeryAngry);
    EXPECT_FLOAT_EQ(first.curve.Evaluate(0.5f), 1);
    EXPECT_EQ(first.sockets[0].anchor->GetPosition(), Vector3(0, 2, 0));
    // The layer is set on the top object alone and has to reach the arm two levels below.
    EXPECT_EQ(first.sockets[0].anchor->GetGameObject().GetLayer(), 8);
    EXPECT_EQ(first.tuning, Resources::Load<Tuning>("loud"));
    EXPECT_EQ(gadgets[1]->tuning->gain, 5);
    EXPECT_TRUE(first.partner == gadgets[1] && gadgets[2]->partner == gadgets[0]);
    // A bare name stands for the prefab itself, so this partner still has the prefab's 1 point.
    EXPECT_TRUE(gadgets[1]->partner->GetGameObject().IsPrefab());
    EXPECT_EQ(gadgets[1]->partner->points, 1);
}

TEST_F(ContentTest, AComponentIsPickedByItsClassOrByItsPlaceAmongThoseThatFit) {
    GameObject& top = Spawn(R"(
children:
  - name: Camera
    components: {Gadget: {}, NeedyGadget: {target: .}, Gadget#2: {}}
  - name: ByClass
    components: {Switch: {behaviour: ../Camera#NeedyGadget}}
  - name: ByPlace
    components: {Switch: {behaviour: ../Camera#3}})");
    const Ref<Transform> camera = top.GetTransform().Find("Camera");
    EXPECT_TRUE(top.GetTransform().Find("ByClass")->GetComponent<Switch>()->behaviour ==
                camera->GetComponent<NeedyGadget>());
    // Counted among the scripts on Camera, the third is the second Gadget, after the first Gadget
    // and NeedyGadget.
    EXPECT_TRUE(top.GetTransform().Find("ByPlace")->GetComponent<Switch>()->behaviour ==
                camera->GetComponents<Gadget>()[1]);
}

TEST_F(ContentTest, InstantiateRemapsInsideKeepsOutsideAndCopiesNoHandlers) {
    const Ref<Gadget> original = Instantiate(Resources::Load<Gadget>("gadget"));
    // This partner lives outside the object that is copied, so the copy must keep pointing at it,
    // while the anchor must move to the copy's own arm.
    original->partner = Add<Gadget>();
    // The float has to be converted to the int that SetPoints takes.
    original->GetGameObject().SendMessage("SetPoints", 9.0f);
    const EventCounter uses(original->OnUsed);

    const Ref<Gadget> copy = Instantiate(original, {0, 0, 5}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(copy->GetName(), "gadget(Clone)(Clone)");
    EXPECT_EQ(copy->points, 9);
    // The turn of 90 degrees about y takes the arm from (1, 0, 0) to (0, 0, -1), and the copy's
    // place adds 5 to z. An anchor still on the original would give (1, 0, 0).
    EXPECT_THAT(copy->sockets[0].anchor->GetPosition(), IsNear(Vector3(0, 0, 4)));
    EXPECT_TRUE(copy->partner == original->partner);
    EXPECT_FALSE(copy->OnUsed.HasSubscribers());
}

TEST_F(ContentTest, FaultsNameTheFileLineAndField) {
    // Marked partial, this prefab may lack its required target; the prefab that nests it must then
    // supply one or be refused.
    WriteAsset("prefabs/needy.yaml", "{partial: true, components: {NeedyGadget: }}");
    // The largest float is about 3.4e38, so 1e39 and -3.5e38 are both out of range. The last case
    // checks only where the fault is, since any message contains the empty text.
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Gadget: {pionts: 1}}", "pionts: there is no such field"},
        {"components: {Gadget: {points: 1.5}}", "points: expected a whole number"},
        {"components: {Gadget: {mood: Sad}}", "Calm, VeryAngry"},
        {"components: {Gadget: {tint: red}}", "tint: expected a colour"},
        {"components: {Gadget: {partner: ./Nobody}}", "no object at ./Nobody"},
        {"components: {Gadget: {tuning: ../../etc/passwd}}", "tuning: there is no"},
        {"components: {Gadget: {sockets: [{size: 1}]}}", "needs `anchor`"},
        {"components: {Gizmo: }", "Gizmo: there is no such component"},
        {"components: {Switch: {behaviour: .#Gizmo}}", "no component class Gizmo"},
        {"components: {Switch: {behaviour: .#NeedyGadget}}", "has no"},
        {"children: [{prefab: needy}]", "needs `target`"},
        {"children: [{prefab: faulty}]", "cannot be nested"},
        {"overrides: {Leg: {active: false}}", "no such object"},
        {"position: [1, 2]", "position: expected a list of 3"},
        {"position: [0, 1e39, 0]", "expected a number within"},
        {"position: [0, -3.5e38, 0]", "expected a number within"},
        {"position: [0, nan, 0]", "expected a number, not nan"},
        {"children: &loop [{children: *loop}]", "nested too deeply"},
        {"children: [}", ""},
    };
    for (const auto& [line, problem] : cases) {
        WriteAsset("prefabs/faulty.yaml", "name: Faulty\n" + line);
        EXPECT_FALSE(Resources::Load<GameObject>("faulty")) << line;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("faulty.yaml:2"), HasSubstr(problem)))) << line;
    }
}

TEST_F(ContentTest, AFileReadAheadGivesWhatItHoldsWhenItIsTaken) {
    WriteAsset("prefabs/parts/wing.yaml", "name: Old");
    WriteAsset("prefabs/parts/bad.yaml", "name: Bad\nchildren: [}");
    WriteAsset("data/hangar.yaml", "[parts/wing, parts/bad]");
    ContentNode::ParseFile(*Resources::FindFile("data/hangar.yaml"));
    // Time for the workers to read both ahead; taken before that, they are parsed here instead.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const std::filesystem::path wing = *Resources::FindFile("prefabs/parts/wing.yaml");
    WriteAsset("prefabs/parts/wing.yaml", "name: New");
    // Both texts are equally long, and a coarse file clock might give them the same time, so the
    // time is moved on to make the change visible.
    std::filesystem::last_write_time(wing, std::filesystem::last_write_time(wing) + std::chrono::seconds(2));
    EXPECT_EQ(Resources::Load<GameObject>("parts/wing")->GetName(), "New");
    EXPECT_FALSE(Resources::Load<GameObject>("parts/bad"));
    // One error in all, although the file may have been parsed ahead and was then asked for again.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.yaml:2")));
}

// Each test writes its content into a folder of its own, which later tests must not see.
TEST_F(ContentTest, AFolderThatIsRemovedIsSearchedNoMoreAndWhatWasLoadedUnderItsNamesIsForgotten) {
    const std::filesystem::path extra = scratchFolder / "extra";
    std::filesystem::create_directories(extra / "data");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(extra / "data" / "tone.txt") << "extra";
    WriteAsset("data/tone.txt", "own");
    WriteAsset("data/kept.txt", "kept");
    // Loaded before the folder is added, to show at the end that removing a folder leaves assets
    // from elsewhere in place as the same object.
    const Shared<TextAsset> kept = Resources::Load<TextAsset>("data/kept.txt");
    const auto text = [](std::string_view path) { return Resources::Load<TextAsset>(path)->GetText(); };

    Resources::AddRoot(extra);
    EXPECT_EQ(text("data/tone.txt"), "extra");
    Resources::RemoveRoot(extra);
    // This path was loaded a moment ago as extra, and a remembered asset would still give that
    // text.
    EXPECT_EQ(text("data/tone.txt"), "own");
    EXPECT_EQ(Resources::Load<TextAsset>("data/kept.txt"), kept);
}

}  // namespace
