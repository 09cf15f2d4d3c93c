/*
 * Flies units along a short straight path and checks where they are, how they turn and what
 * happens at its end. Send builds the usual case, a path 4 long flown at speed 2, so positions
 * follow from the time: x is -2 plus twice the seconds in flight. Event counters are attached
 * before time runs and tell a unit that escaped from one that was killed.
 */
#include "levels/spawning/path_spawner.h"
#include "levels/spawning/path_spline.h"
#include "support/unit_test.h"
#include "world/units/path_unit.h"

namespace {

class UnitPathTest : public UnitTest {
protected:
    /// Sends a unit along +x, from -2 to 2, in two seconds.
    template <class T = UnitBase>
    Ref<T> Send(PathEndMode mode, const std::string& fields = "", const std::string& rest = "") {
        // `fields` goes straight into the recipe after the speed, so callers pass it without a
        // leading comma.
        const Ref unit = AddUnit<T>("speed: 2, " + fields, rest);
        // The spawner is disabled, so it only serves as the unit's owner and sends out no units
        // itself.
        unit->SetSpawner(Spawn<PathSpawner>(
            "components: {PathSpawner: {enabled: false, unitPrefab: units/dart, followCamera: false, unitCount: 9}}"));
        unit->pathEndMode = mode;
        unit->pathStartDelay = startDelay;
        // The path is handed over last, when the end mode and the delay are already in place.
        unit->SetPath(std::make_shared<PathSpline>(List<Vector3>{{-2, 0, 2}, {0, 0, 2}, {2, 0, 2}}));
        return unit;
    }

    // Read by Send, so a test has to set it before calling.
    float startDelay = 0;
};

TEST_F(UnitPathTest, AUnitWithoutABodyWaitsThenFliesFacesAndEscapesWithItsDrop) {
    startDelay = 0.5f;
    const Ref unit = Send(PathEndMode::Leave, "hasDrop: true");
    const EventCounter escapes(UnitBase::OnDropEscaped), finishes(unit->OnPathFinished), kills(unit->OnKilled);
    RunSeconds(0.4f);
    EXPECT_THAT(unit->GetPosition(), IsNear(Vector3{-2, 0, 2}));
    // 1.5 seconds in all, less the delay of 0.5, leave 1 second of flight: -2 + 2 * 1 = 0, the
    // middle of the path.
    RunSeconds(1.1f);
    EXPECT_THAT(unit->GetPosition(), IsNear(Vector3{0, 0, 2}, 0.1f));
    EXPECT_THAT(unit->GetTransform().GetForward(), IsNear(Vector3::right));
    RunSeconds(1.2f);
    EXPECT_FALSE(unit);
    EXPECT_EQ(escapes.Count(), 1);
    EXPECT_EQ(finishes.Count(), 1);
    EXPECT_EQ(kills.Count(), 0);
}

TEST_F(UnitPathTest, OtherEndModesKeepTheUnitAndShowItsEndObject) {
    using enum PathEndMode;
    // After 3 seconds the path has been over for 1. A unit that stays is still at 2, and one that
    // starts again has covered 2 from the beginning and is back at 0.
    for (const auto& [mode, x] : {std::pair{Stop, 2}, {Hold, 2}, {Loop, 0}, {Restart, 0}}) {
        const Ref unit = Send(mode, "pathEndObject: ./Arrived", "children: [{name: Arrived, active: false}]");
        RunSeconds(3);
        EXPECT_NEAR(unit->GetPosition().x, x, 0.12f) << NameOfEnum(mode);
        EXPECT_TRUE(unit->GetTransform().Find("Arrived")->GetGameObject().IsActiveSelf()) << NameOfEnum(mode);
    }
}

TEST_F(UnitPathTest, AKillInTheLastFrameIsNoEscape) {
    const Ref scout = Send(PathEndMode::Leave);
    int frames = 0;
    // Counts the frames until the scout has left. A second unit sent the same way is then still
    // there after one frame less, on the brink of leaving.
    for (; scout; ++frames) RunFrames();

    const Ref unit = Send(PathEndMode::Leave);
    const EventCounter finishes(unit->OnPathFinished), kills(unit->OnKilled);
    RunFrames(frames - 1);
    Finish(unit);
    EXPECT_EQ(finishes.Count(), 0);
    EXPECT_EQ(kills.Count(), 1);
}

TEST_F(UnitPathTest, TheBodyRollsHeavesAndPitchesWhileTheUnitKeepsItsRotation) {
    const Ref unit = Send(PathEndMode::Leave, "body: ./Body, keepRotation: true", "children: [{name: Body}]");
    unit->SetRollCurve(AnimationCurve::Linear(0, 0, 1, 2), 30);
    // Halfway along, the heave is 2 and the roll curve gives 1, which the factor turns into 30
    // degrees.
    unit->SetHeaveCurve(AnimationCurve::Linear(0, 0, 1, 4));
    // An empty curve must not replace the one before it; the height of 2 below would otherwise be
    // 0.
    unit->SetHeaveCurve({});
    RunSeconds(1);
    const Transform& body = *unit->GetBody();
    EXPECT_NEAR(body.GetLocalPosition().y, 2, 0.1f);
    EXPECT_LT(Quaternion::Angle(body.GetLocalRotation(), Quaternion::Euler(0, 0, -30) * Quaternion::Euler(-6, 0, 0)),
              1);
    EXPECT_THAT(unit->GetTransform().GetForward(), IsNear(Vector3::forward));
    // The heave climbs 4 over a path 4 long, a slope of 45 degrees. The velocity points along that
    // slope and still has the length 2.
    EXPECT_THAT(unit->GetVelocity(), IsNear(Vector3{1, 1, 0}.Normalized() * 2, 0.1f));
}

TEST_F(UnitPathTest, ABossTurnsIntoItsSidewaysMotionAndFliesANewPathAtEachRestart) {
    // Written before the boss is added, since its recipe names the file. The numbers are three
    // points of x, y and z.
    WriteAsset("paths/back.json", "[2, 0, 2,  0, 0, 2,  -2, 0, 2]");
    const Ref boss =
        Send<PathUnit>(PathEndMode::Restart, "yawEnabled: true, yawFactor: 10, pathTexts: [paths/back.json]");
    // Euler angles may be reported from 0 to 360. DeltaAngle maps 340 to -20, so that a turn to
    // the left compares as negative.
    const auto yaw = [&] { return Mathf::DeltaAngle(0, boss->GetTransform().GetLocalRotation().GetEulerAngles().y); };
    RunSeconds(1.5f);
    EXPECT_GT(yaw(), 15);
    // The first path ends after two seconds; the one from the file leads back.
    RunSeconds(1);
    // Half a second into the way back: 2 - 2 * 0.5 = 1.
    EXPECT_NEAR(boss->GetPosition().x, 1, 0.15f);
    RunSeconds(1);
    EXPECT_LT(yaw(), -15);
}

// A unit that holds at its path's end leaves, with its drop, when a clip on it reaches the cue that ends its path.
TEST_F(UnitPathTest, AHoldingUnitLeavesWhenItsClipEndsThePath) {
    // The clip outlasts the path by a second, 3 against 2, which leaves time to see the unit hold.
    // Its event reaches the unit through the relay, which points at the parent.
    const Ref unit = AddUnit<UnitBase>("speed: 2, hasDrop: true", R"(
children:
  - name: Timer
    components:
      Animation: {clip: {length: 3, events: [{time: 3, call: FinishPath}]}}
      PathFinishRelay: {unit: ..}
)");
    unit->SetSpawner(Spawn<PathSpawner>(
        "components: {PathSpawner: {enabled: false, unitPrefab: units/dart, followCamera: false, unitCount: 9}}"));
    unit->pathEndMode = PathEndMode::Hold;
    unit->SetPath(std::make_shared<PathSpline>(List<Vector3>{{-2, 0, 2}, {0, 0, 2}, {2, 0, 2}}));
    const EventCounter escapes(UnitBase::OnDropEscaped), finishes(unit->OnPathFinished);
    RunSeconds(2.8f);
    // The next line uses the unit, so the test has to stop here if it is gone.
    ASSERT_TRUE(unit);
    EXPECT_NEAR(unit->GetPosition().x, 2, 0.12f);
    // Arriving is not finishing: with this end mode the event waits for the clip.
    EXPECT_EQ(finishes.Count(), 0);
    RunSeconds(0.3f);
    EXPECT_FALSE(unit);
    EXPECT_EQ(escapes.Count(), 1);
    EXPECT_EQ(finishes.Count(), 1);
}

}  // namespace
