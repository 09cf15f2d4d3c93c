/*
 * Checks when scripts receive their messages as scenes load and as objects are copied, switched,
 * moved and destroyed. Tracer scripts append "Name.Message" to one shared list, and a test spawns
 * objects from YAML text, acts on them, runs frames and compares what TakeTrace returns. Taking
 * the trace also empties it, so the place of each call decides which messages an expectation
 * covers. An action registered under such an entry runs inside that message, which is how tests
 * re-enter the engine. The last tests read transforms directly, for child order and world poses.
 */
#include "platform/scene/scene_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

List<std::string> trace;

List<std::string> TakeTrace() { return std::exchange(trace, {}); }

/// Writes down its messages as "Name.Message", and runs a test's action in one of them.
class Tracer : public Script {
public:
    // Keyed by the full trace entry, such as "A.Awake", so an action is tied to an object's name
    // and not to one instance.
    static inline std::map<std::string, std::function<void(Tracer&)>> actions;

    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& message) {
        // The entry is written before its action runs, so messages the action causes come after it
        // in the trace.
        trace.push_back(GetName() + "." + message);
        if (const auto action = actions.find(trace.back()); action != actions.end()) action->second(*this);
    }
};
VELTRANE_COMPONENT(Tracer);

// Wakes before plain tracers. It has no startOrder of its own, yet it also starts before them.
class EarlyTracer : public Tracer {
public:
    static constexpr int executionOrder = -1;
};
VELTRANE_COMPONENT(EarlyTracer);

/// Wakes after the others and starts before them.
class StarterTracer : public Tracer {
public:
    static constexpr int executionOrder = 1;
    static constexpr int startOrder = -2;
};
VELTRANE_COMPONENT(StarterTracer);

class LifecycleTest : public GameTest {
protected:
    /// A, with its child B, both started.
    GameObject& SpawnFamily() {
        GameObject& top = Spawn("{name: A, components: {Tracer: }, children: [{name: B, components: {Tracer: }}]}");
        // This frame brings Start and the first Update. They are dropped together with the waking
        // messages, so a test sees just what it causes itself.
        RunFrames();
        TakeTrace();
        return top;
    }
};

// A disabled script still gets Awake but no OnEnable, as Off shows, while one on an inactive
// object gets nothing at all, as Hidden shows.
TEST_F(LifecycleTest, ASceneWakesWholeAndInOrderBeforeAnythingStarts) {
    WriteAsset("scenes/one.yaml", R"(
children:
  - {name: A, components: {Tracer: }}
  - {name: Off, components: {Tracer: {enabled: false}}}
  - {name: Hidden, active: false, components: {Tracer: }}
  - {name: Early, components: {EarlyTracer: }}
  - {name: Starter, components: {StarterTracer: }})");
    LoadScene("one");
    EXPECT_THAT(TakeTrace(), ElementsAre("Early.Awake", "Early.OnEnable", "A.Awake", "A.OnEnable", "Off.Awake",
                                         "Starter.Awake", "Starter.OnEnable"));
    RunFrames();
    // Updates follow the order of starting, not of waking: Starter woke last but has startOrder
    // -2, so it leads in both.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Starter.Start", "Early.Start", "A.Start", "Starter.Update", "Early.Update", "A.Update"));

    LoadScene("one");
    // The old scene is disabled as a whole, then destroyed as a whole, before the new one wakes.
    // Off was never enabled and so gets only OnDestroy; Hidden never woke and gets neither.
    EXPECT_THAT(Text::Join(TakeTrace(), " "), HasSubstr("A.OnDisable Early.OnDisable Starter.OnDisable A.OnDestroy "
                                                        "Off.OnDestroy Early.OnDestroy Starter.OnDestroy Early.Awake"));
}

TEST_F(LifecycleTest, InstantiateWakesTheCopyAndStartsItLaterButNeverThePrefab) {
    WriteAsset("prefabs/traced.yaml",
               "{name: P, components: {Tracer: }, children: [{name: Q, components: {Tracer: "
               "{enabled: false}}}]}");
    const Ref<GameObject> prefab = Resources::Load<GameObject>("traced");
    const Ref<GameObject> copy = Instantiate(prefab);
    // Loading the prefab left no messages. Only the root of the copy takes the "(Clone)" suffix;
    // the child keeps its name.
    EXPECT_THAT(TakeTrace(), ElementsAre("P(Clone).Awake", "P(Clone).OnEnable", "Q.Awake"));
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("P(Clone).Start", "P(Clone).Update"));

    Ref<Tracer> disabled = copy->GetTransform().GetChild(0).GetComponent<Tracer>();
    // OnEnable comes at once, but Start waits for the next frame, where it runs ahead of all the
    // updates.
    disabled->SetEnabled(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("Q.OnEnable", "Q.Start", "P(Clone).Update", "Q.Update"));

    // A copy of an inactive object stays asleep until it is switched on.
    copy->SetActive(false);
    TakeTrace();
    // The copy takes the present state of its source: the root is inactive, and Q is enabled by
    // now, so this time Q gets OnEnable when it wakes.
    const Ref<GameObject> asleep = Instantiate(copy);
    EXPECT_FALSE(asleep->IsActiveSelf());
    EXPECT_THAT(TakeTrace(), IsEmpty());
    asleep->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("P(Clone)(Clone).Awake", "P(Clone)(Clone).OnEnable", "Q.Awake", "Q.OnEnable"));

    Engine::Shutdown();
    const List<std::string> lastMessages = TakeTrace();
    EXPECT_THAT(lastMessages, testing::Contains("P(Clone)(Clone).Quit"));
    // "P." with the dot matches the prefab's own root alone, since the copies are called
    // "P(Clone)" and so on. The prefab gets no message at shutdown and is still alive after it.
    EXPECT_THAT(lastMessages, testing::Not(testing::Contains(testing::StartsWith("P."))));
    EXPECT_TRUE(prefab && prefab->IsPrefab());
}

TEST_F(LifecycleTest, SwitchesActAtOnceThroughTheSubtreeAndStartRunsOnce) {
    GameObject& top = SpawnFamily();
    top.SetActive(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("A.OnDisable", "B.OnDisable"));
    // A's object is inactive here, so disabling its script sends nothing. When the object returns,
    // only B is enabled, and B gets no second Start.
    top.GetComponent<Tracer>()->SetEnabled(false);
    top.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("B.OnEnable", "B.Update"));

    GameObject& shelf = GameObject::Create();
    shelf.SetActive(false);
    // Moving under an inactive parent disables the subtree at once. A's script was already off, so
    // B alone reports it.
    top.GetTransform().SetParent(shelf.GetTransform());
    EXPECT_THAT(TakeTrace(), ElementsAre("B.OnDisable"));
}

// A's place in the update order is lost by missing an update, not by being switched off. Off and
// on within one gap keeps A ahead of B; a whole frame spent off puts it behind.
TEST_F(LifecycleTest, AScriptSwitchedOffAndOnBetweenUpdatesKeepsItsTurnAndOneThatMissedAnUpdateGoesLast) {
    Tracer& first = *SpawnFamily().GetComponent<Tracer>();
    first.SetEnabled(false);
    first.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("A.OnDisable", "A.OnEnable", "A.Update", "B.Update"));

    first.SetEnabled(false);
    RunFrames();
    first.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("A.OnDisable", "B.Update", "A.OnEnable", "B.Update", "A.Update"));
}

TEST_F(LifecycleTest, AScriptMaySwitchItselfOffWhileItWakes) {
    Tracer::actions["A.Awake"] = [](Tracer& self) { self.GetGameObject().SetActive(false); };
    GameObject& top = Spawn("{name: A, components: {Tracer: }, children: [{name: B, components: {Tracer: }}]}");
    RunFrames();
    // A gets OnDisable without an OnEnable before it, and B does not wake, since its parent is
    // inactive by the time its turn would come.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.Awake", "A.OnDisable"));
    top.SetActive(true);
    // A woke once already, so it goes straight to OnEnable, and the action in its Awake does not
    // run again.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.OnEnable", "B.Awake", "B.OnEnable"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndLeavesDeadReferences) {
    const Ref<GameObject> top = SpawnFamily();
    const Ref<Transform> child = top->GetTransform().Find("B");
    Destroy(top);
    // A second request for the same object has no further effect: the trace below shows each
    // message once.
    Destroy(top);
    EXPECT_TRUE(top);
    RunFrames();
    // The doomed objects still get their update in this frame. The whole subtree is then disabled
    // before any of it is destroyed.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("A.Update", "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));

    SpawnFamily();
    EXPECT_FALSE(top || child) << "a reused slot must not revive them";
    // A dead reference tests as false, and using it throws instead of reaching whatever object
    // holds the slot now.
    EXPECT_THROW(child->GetPosition(), std::logic_error);
}

TEST_F(LifecycleTest, DelayedDestructionFollowsScaledTime) {
    const Ref<GameObject> top = SpawnFamily();
    // At half speed the delay of 1 lasts two unscaled seconds: after 1.9 just 0.95 has passed,
    // after 2.1 it is 1.05.
    Time::SetTimeScale(0.5f);
    Destroy(top, 1);
    RunSeconds(1.9f);
    EXPECT_TRUE(top);
    RunSeconds(0.2f);
    EXPECT_FALSE(top);
}

TEST_F(LifecycleTest, DestructionMayReenterFromItsOwnMessages) {
    GameObject& top = SpawnFamily();
    // While B is being destroyed, its own message destroys the parent above it. The nested call
    // takes A through both messages; B, already disabled, is not disabled again and gets its
    // OnDestroy once, after A's.
    Tracer::actions["B.OnDisable"] = [&](Tracer&) { DestroyImmediate(top); };
    DestroyImmediate(top.GetTransform().GetChild(0).GetGameObject());
    EXPECT_THAT(TakeTrace(), ElementsAre("B.OnDisable", "A.OnDisable", "A.OnDestroy", "B.OnDestroy"));
    RunFrames();
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnMessage) {
    SpawnFamily();
    // Indexing an empty List throws. The error is logged with the object and script type, "A
    // (Tracer)", and B still updates in the same frame.
    Tracer::actions["A.Update"] = [](Tracer&) { List<int>()[3]; };
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("A.Update", "B.Update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A (Tracer)")));
}

TEST_F(LifecycleTest, AnAsynchronousLoadHoldsUntilAllowedAndSparesPersistentObjects) {
    WriteAsset("scenes/next.yaml", "children: [{name: New}]");
    WriteAsset("scenes/extra.yaml", "children: [{name: Extra}]");
    const Ref<GameObject> old = GameObject::Create();
    const Ref<GameObject> kept = GameObject::Create();
    DontDestroyOnLoad(*kept);

    const Shared<AsyncOperation> load = SceneManager::LoadSceneAsync("next");
    // With activation held back, progress stops at 0.9 and the old scene stays in place however
    // many frames pass.
    load->allowSceneActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->GetProgress(), 0.9f);
    EXPECT_TRUE(old && !GameObject::Find("New"));

    load->allowSceneActivation = true;
    // Requested while the first load is still waiting. The held scene goes in first and replaces
    // old, then Extra is added to it; the other way round, Extra would be lost.
    SceneManager::LoadScene("extra", LoadSceneMode::Additive);
    RunFrames();
    EXPECT_TRUE(load->IsDone() && !old && kept && GameObject::Find("Extra"));

    SceneManager::UnloadScene("extra");
    WriteAsset("scenes/broken.yaml", "children: [{name: Broken, components: {Gizmo: }}]");
    // Neither load replaces the current scene: a missing file and an unknown component each leave
    // one error, the latter with file and line, and New is still there.
    LoadScene("absent");
    LoadScene("broken");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent"), HasSubstr("broken.yaml:1: Gizmo")));
    EXPECT_TRUE(GameObject::Find("New") && !GameObject::Find("Extra"));
}

TEST_F(LifecycleTest, DestructionKeepsItsOrderAndFinishesWhateverTheMessagesDo) {
    // A is destroyed inside its own OnDisable, so its OnDestroy comes before B has even been
    // disabled, unlike the usual order of disabling the whole subtree first.
    Tracer::actions["A.OnDisable"] = [](Tracer& tracer) { DestroyImmediate(tracer.GetGameObject()); };
    // B tries to leave the dying subtree from its last message. It dies all the same, as the dead
    // child reference shows.
    Tracer::actions["B.OnDestroy"] = [](Tracer& tracer) { tracer.GetTransform().SetParent(nullptr); };
    GameObject& top = SpawnFamily();
    const Ref<Transform> child = top.GetTransform().GetChild(0);
    top.SetActive(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"));
    EXPECT_FALSE(child);
}

// Leaves its mark only if it is resumed in a later frame.
Routine NoteNextFrame() {
    co_await NextFrame{};
    trace.push_back("Resumed");
}

TEST_F(LifecycleTest, CoroutinesEndWithAScriptThatNeverWoke) {
    Tracer::actions["A.Awake"] = [](Tracer& tracer) {
        // The search starts at the object itself, so family[0] is A and the two children are 1 and
        // 2. A wakes before them, so both coroutines start on scripts that have not woken yet.
        const List<Ref<Tracer>> family = tracer.GetComponentsInChildren<Tracer>();
        family[1]->StartCoroutine(NoteNextFrame());
        family[1]->GetGameObject().SetActive(false);
        family[2]->StartCoroutine(NoteNextFrame());
        // One script sleeps on an inactive object and the other is gone. Two frames would be
        // enough to resume either coroutine, and neither may be resumed.
        DestroyImmediate(family[2]);
    };
    Spawn("{name: A, components: {Tracer: }, children: [{components: {Tracer: }}, {components: {Tracer: }}]}");
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), testing::Not(testing::Contains("Resumed")));
}

TEST_F(LifecycleTest, ShutdownPausesThenQuitsEvenForDisabledScripts) {
    Spawn("{name: A, components: {Tracer: {enabled: false}}}");
    Engine::Shutdown();
    // Pause and Quit reach a script that was never enabled, but no OnEnable or OnDisable appears.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.Awake", "A.Pause", "A.Quit", "A.OnDestroy"));
}

TEST_F(LifecycleTest, SearchesMatchBaseClassesAndGoDepthFirstWithParentsFirst) {
    GameObject& top = Spawn(R"(
name: Top
components: {Tracer: }
children:
  - {name: Off, active: false, components: {EarlyTracer: }}
  - {name: Middle, children: [{name: Low, components: {EarlyTracer: }}]}
  - {name: Last, components: {Tracer: }})");
    const auto names = [](const List<Ref<Tracer>>& found) {
        List<std::string> named;
        for (const Ref<Tracer>& tracer : found) named.push_back(tracer->GetName());
        return named;
    };
    // Low comes before Last although it lies deeper, because a branch is finished before the next
    // sibling. EarlyTracer counts as a Tracer, and Off is skipped until inactive objects are asked
    // for.
    EXPECT_THAT(names(top.GetComponentsInChildren<Tracer>()), ElementsAre("Top", "Low", "Last"));
    EXPECT_THAT(names(top.GetComponentsInChildren<Tracer>(Search::IncludeInactive)),
                ElementsAre("Top", "Off", "Low", "Last"));
    EXPECT_EQ(top.GetComponentInChildren<EarlyTracer>()->GetName(), "Low");
    EXPECT_EQ(top.GetComponentInChildren<EarlyTracer>(Search::IncludeInactive)->GetName(), "Off");
    const Transform& low = *top.GetTransform().Find("Middle/Low");
    // The upward search begins with the object itself: Low finds its own script, while Middle has
    // none and gets the one on Top.
    EXPECT_EQ(low.GetComponentInParent<Tracer>()->GetName(), "Low");
    EXPECT_EQ(top.GetTransform().Find("Middle")->GetComponentInParent<Tracer>()->GetName(), "Top");
}

TEST_F(LifecycleTest, ChildrenThatLeaveKeepTheOthersInOrderEverywhereTheyAreRead) {
    GameObject& top = Spawn(R"(
name: Top
children:
  - {name: A, components: {Tracer: }}
  - {name: B, components: {Tracer: }}
  - {name: C, components: {Tracer: }}
  - {name: D, components: {Tracer: }}
  - {name: E, components: {Tracer: }})");
    Transform& parent = top.GetTransform();
    Transform& elsewhere = Spawn("{name: Elsewhere}").GetTransform();
    const auto names = [](const List<Ref<Transform>>& found) {
        List<std::string> named;
        for (const Ref<Transform>& transform : found) named.push_back(transform->GetName());
        return named;
    };
    const auto byPlace = [&] {
        List<std::string> named;
        for (int i = 0; i < parent.GetChildCount(); ++i) named.push_back(parent.GetChild(i).GetName());
        return named;
    };
    const auto tracers = [&](const GameObject& object) {
        List<std::string> named;
        for (const Ref<Tracer>& tracer : object.GetComponentsInChildren<Tracer>()) named.push_back(tracer->GetName());
        return named;
    };

    // Every kind of read between the leaving and the end of the frame, and again after it.
    parent.Find("B")->SetParent(elsewhere);
    DestroyImmediate(parent.Find("D")->GetGameObject());
    parent.Find("A")->SetParent(elsewhere);
    parent.Find("E")->SetParent(nullptr);
    EXPECT_THAT(names(parent.GetChildren()), ElementsAre("C"));
    EXPECT_THAT(tracers(top), ElementsAre("C"));
    // Children stand in the order they arrived, not the order they had under the old parent.
    EXPECT_THAT(names(elsewhere.GetChildren()), ElementsAre("B", "A"));
    EXPECT_FALSE(parent.Find("A") || parent.Find("E"));
    // B returns to the end of the list, not to its former place before C.
    elsewhere.Find("B")->SetParent(parent);
    EXPECT_THAT(byPlace(), ElementsAre("C", "B"));
    // The copy is made before the frame ends, so it too must skip those that left and keep the new
    // order.
    EXPECT_THAT(tracers(*Instantiate(Ref(top))), ElementsAre("C", "B"));
    RunFrames();
    EXPECT_THAT(byPlace(), ElementsAre("C", "B"));
    EXPECT_THAT(tracers(top), ElementsAre("C", "B"));

    // Leaving again after the gaps were closed, in the middle of the list.
    parent.Find("C")->SetParent(elsewhere);
    EXPECT_THAT(byPlace(), ElementsAre("B"));
    TakeTrace();
    top.SetActive(false);
    // Only the child still present hears of the switch; C has moved to an active parent, and A, D
    // and E left earlier.
    EXPECT_THAT(TakeTrace(), ElementsAre("B.OnDisable"));
    EXPECT_THAT(tracers(elsewhere.GetGameObject()), ElementsAre("A", "C"));

    // A few gaps in a longer list outlast the frame, and so may the parent that holds them, until it dies.
    Transform& crowd = Spawn("{name: Crowd, children: [{name: F}, {name: G}, {name: H}]}").GetTransform();
    crowd.Find("G")->SetParent(nullptr);
    RunFrames();
    EXPECT_THAT(names(crowd.GetChildren()), ElementsAre("F", "H"));
    crowd.Find("F")->SetParent(nullptr);
    Destroy(crowd.GetGameObject());
    RunFrames();
    // The death of Crowd, with a gap still in its list, leaves the children of other parents
    // alone.
    EXPECT_THAT(byPlace(), ElementsAre("B"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
    Transform& parent = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}").GetTransform();
    Transform& child = Spawn("{position: [5, 0, 0]}").GetTransform();
    child.SetParent(parent);
    // The child lies 4 along world x from the parent. Undoing the 90 degree turn makes that 4
    // along local z, and the parent's scale of 2 halves it to 2.
    EXPECT_THAT(child.GetLocalPosition(), IsNear(Vector3(0, 0, 2)));
    EXPECT_THAT(child.GetLossyScale(), IsNear(Vector3::one));
    EXPECT_THAT(child.GetForward(), IsNear(Vector3::forward));

    // The step is taken along the parent's own axes and is not scaled: its forward points along
    // world x, so the child goes from 5 to 6.
    parent.Translate({0, 0, 1});
    EXPECT_THAT(child.GetPosition(), IsNear(Vector3(6, 0, 0)));
    // Looking at its own position gives no direction, so the child keeps the rotation it has.
    child.LookAt(child.GetPosition());
    EXPECT_THAT(child.GetForward(), IsNear(Vector3::forward));
    // The child is already below the parent, so this would close a loop, and it is refused.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(LifecycleTest, AChildsCachedPoseFollowsEveryChangeAboveIt) {
    // The world pose is read through the cached matrix, so a child that misses a change above it shows it here.
    const auto cached = [](const Transform& transform) {
        return transform.GetLocalToWorldMatrix().MultiplyPoint3x4(Vector3::zero);
    };
    Transform& top = Spawn(
                         "{position: [1, 0, 0], children: [{name: B, position: [0, 1, 0], "
                         "children: [{name: C, position: [0, 0, 1]}]}]}")
                         .GetTransform();
    Transform& middle = *top.Find("B");
    Transform& bottom = *top.Find("B/C");
    EXPECT_THAT(cached(bottom), IsNear(Vector3(1, 1, 1)));

    // Two levels down, with nothing read in between.
    top.SetPosition({2, 0, 0});
    EXPECT_THAT(cached(bottom), IsNear(Vector3(2, 1, 1)));

    // The middle one is made again first, and the bottom one must still see that it changed.
    top.SetLocalScale({2, 2, 2});
    // Scaling doubles the offsets below top, not its own position: B's height of 1 becomes 2, and
    // so does C's z of 1.
    EXPECT_THAT(cached(middle), IsNear(Vector3(2, 2, 0)));
    EXPECT_THAT(cached(bottom), IsNear(Vector3(2, 2, 2)));
    EXPECT_THAT(bottom.GetLossyScale(), IsNear(Vector3(2, 2, 2)));

    // Another parent whose pose was made as many times as the old one's.
    Transform& other = Spawn("{position: [0, 0, 5]}").GetTransform();
    // Keeping the local pose lets the child jump: its local z of 1 now counts from 5, giving 6.
    bottom.SetParent(other, Keep::LocalPose);
    EXPECT_THAT(cached(bottom), IsNear(Vector3(0, 0, 6)));

    // A parent that moves under a new parent of its own carries its child along.
    other.SetParent(middle, Keep::LocalPose);
    // Middle is at (2, 2, 0) with a world scale of 2, so local z 5 puts other at 10, and the
    // child's 1 adds 2 more.
    EXPECT_THAT(cached(bottom), IsNear(Vector3(2, 2, 12)));
    top.SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    // Seen from top, the child is at y 1 from B and z 5 + 1 from the two below. Top's own
    // transform of that point gives the expected value without using the child's cache.
    EXPECT_THAT(cached(bottom), IsNear(top.TransformPoint(Vector3(0, 1, 6))));

    // The world rotation and scale, worked out apart from the matrix, agree with it three levels down.
    const Vector3 ahead = bottom.GetLocalToWorldMatrix().MultiplyPoint3x4(Vector3::forward) - cached(bottom);
    EXPECT_THAT(bottom.GetForward(), IsNear(ahead.Normalized()));
    EXPECT_THAT(bottom.GetLossyScale(), IsNear(Vector3(2, 2, 2)));
}

}  // namespace
