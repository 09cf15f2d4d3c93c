/*
 * Plays action lists spawned from YAML and reads what they did from a text to which the Note
 * actions append numbers, so order and repeats show as a string. SpawnList builds the scene and
 * Note the items. Play itself runs no item, so the tests let frames or seconds pass before they
 * look.
 */
#include "effects/actions/action_list.h"

#include "levels/hud/pause_screen.h"
#include "platform/animation/animator.h"
#include "support/game_test.h"

namespace {

class ActionLog : public Script {
public:
    void Describe(Schema& schema) override {
        schema.Method("Note", &ActionLog::Note);
        schema.Method("NoteSum", &ActionLog::NoteSum);
    }
    void Note(int number) { text += std::to_string(number); }
    void NoteSum(const List<float>& values) { Note(Mathf::RoundToInt(values[0] + values[1])); }

    // Static, so tests can read it without finding the component. They compare it whole, so each
    // needs it empty at the start.
    static inline std::string text;
};
VELTRANE_COMPONENT(ActionLog);

// The closing comma lets items be joined with a plain +; a YAML flow list accepts one after its
// last item.
std::string Note(int number, const std::string& fields = "") {
    return "{kind: SendMessageToTarget, target: ., methodName: Note, arguments: [" + std::to_string(number) + "], " +
           fields + "},";
}

class ActionListTest : public GameTest {
protected:
    // By default the list is disabled and waits for Play; with empty `fields` it starts by itself.
    ActionList& SpawnList(const std::string& items, const std::string& fields = "enabled: false") {
        return Spawn<ActionList>("{components: {ActionLog: {}, ActionList: {items: [" + items + "], " + fields +
                                 "}}, children: [{name: A, tag: Player, components: {Animator: {enabled: false, "
                                 "controller: {states: {Idle: {}}}}}}, {name: B}]}");
    }
};

TEST_F(ActionListTest, RunsItemsAfterTheirDelaysAndUsesRepeatsUp) {
    ActionList& list = SpawnList(Note(1) + Note(2) + Note(3, "delay: 0.5, repeatCount: 1"));
    const EventCounter finished(list.OnFinished);
    list.Play();
    EXPECT_EQ(ActionLog::text, "");
    RunFrames();
    EXPECT_EQ(ActionLog::text, "12");
    RunSeconds(0.7f);
    EXPECT_EQ(ActionLog::text, "123");
    RunSeconds(1);
    EXPECT_FALSE(list.IsEnabled());

    list.Play();
    RunSeconds(2);
    // The first run adds 1233, its 3 coming at 0.5 s and again at 1 s. The repeat is then used up
    // for later plays too, so the second run adds only 123.
    EXPECT_EQ(ActionLog::text, "1233123");
    EXPECT_EQ(finished.Count(), 2);
}

TEST_F(ActionListTest, RestartsBetweenStepsAndFromItsFinishedEvent) {
    ActionList& list = SpawnList(Note(1) + Note(2, "delay: 0.5"), "");
    const EventCounter started(list.OnStarted);
    // The first finish sees a count of 1 and plays again; the next sees 2 and stops. The text is
    // thus 1, cut short at 0.2 s, then 12 twice.
    list.OnFinished.Add(&list, [&] {
        if (started.Count() == 1) list.Play();
    });
    RunSeconds(0.2f);
    list.Play();
    RunSeconds(3);
    EXPECT_EQ(ActionLog::text, "11212");
    EXPECT_EQ(started.Count(), 2);
}

TEST_F(ActionListTest, LoopsByPlayingItselfUntilTheLevelIsLeft) {
    ActionList& list =
        SpawnList(Note(1, "delay: 0.3") + "{kind: SendMessageToTarget, target: ., methodName: Play}," + Note(2), "");
    RunSeconds(1.1f);
    PauseScreen::OnLeaveCovered.Raise();
    list.Play();
    RunSeconds(1);
    // Play restarts the list from its second item, so 2 is never reached, and 1.1 s hold passes at
    // 0.3, 0.6 and 0.9 s. After OnLeaveCovered even a direct Play adds nothing.
    EXPECT_EQ(ActionLog::text, "111");
}

TEST_F(ActionListTest, AnEndlessItemWithoutDelayRunsOnceAFrame) {
    SpawnList(Note(1, "repeatCount: -1")).Play();
    RunFrames(4);
    EXPECT_EQ(ActionLog::text, "1111");
}

TEST_F(ActionListTest, AChanceGateEndsTheRunWithoutFinishing) {
    ActionList& list = SpawnList("{kind: ChanceGate, chance: 30}," + Note(1));
    const EventCounter finished(list.OnFinished);
    // Both draws lie just above 0.3, yet one passes a chance of 30, so the gate does not compare
    // exact fractions.
    for (const float draw : {0.315f, 0.305f}) {
        Random::SetSource([draw] { return draw; });
        list.Play();
        RunFrames(2);
        EXPECT_FALSE(list.IsEnabled());
    }
    EXPECT_EQ(ActionLog::text, "1");
    EXPECT_EQ(finished.Count(), 1);
}

TEST_F(ActionListTest, ActsOnObjectsAndSkipsMissingOnes) {
    // `./B` still works after B has moved under A, so paths are resolved before the items run. The
    // tagged A has no ActionLog, so its Note goes unheard and only 1.5 + 2.5 = 4 is logged.
    ActionList& list = SpawnList(R"(
        {kind: PlaySound}, {kind: EmitParticles}, {kind: SetLocalRotation},
        {kind: SetParent, target: ./B, newParent: ./A},
        {kind: SetLocalRotation, target: ./B, eulerAngles: [0, 90, 0]},
        {kind: SetObjectActive, target: ./B, mode: Toggle},
        {kind: SendMessageToTarget, target: ., methodName: NoteSum, arguments: [1.5, 2.5]},
        {kind: SendMessageToTarget, target: ., targetSource: Tag, tag: Player, methodName: Note},
        {kind: SetAnimatorEnabled, target: ./A}, {kind: SetAnimatorBool, target: ./A, parameterName: open})");
    list.Play();
    RunFrames();
    const Ref<Transform> moved = list.GetTransform().Find("A/B");
    EXPECT_THAT(moved->GetForward(), IsNear(Vector3::right));
    EXPECT_FALSE(moved->GetGameObject().IsActiveSelf());
    EXPECT_EQ(ActionLog::text, "4");
    // A new item's value switches on.
    const Ref<Animator> animator = list.GetTransform().Find("A")->GetComponent<Animator>();
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_TRUE(animator->GetBool("open"));
}

}  // namespace
