/*
 * Runs three test rigs under simulated keys or plain frames: a walker whose body, eye and feet
 * follow its root, a rigid body pushed by thrust, and a skeleton drawn as gizmo lines. Each rig is
 * spawned from text, so the positions given there are the starting point for the numbers expected
 * later.
 */
#include "effects/motion/leg_step.h"
#include "platform/graphics/gizmos.h"
#include "platform/input/input_feed.h"
#include "platform/physics/rigidbody.h"
#include "support/game_test.h"

namespace {

using TestRigsTest = GameTest;

TEST_F(TestRigsTest, TheWalkerGoesWhereTheKeysSayAndItsLegsStepInTurn) {
    GameObject& walker = Spawn(R"(
components:
  WalkerRig:
    body: ./Body
    followTarget: ./Eye
    followSmoothTime: 0.2
    moveSpeed: 2
    turnSpeed: 90
    legs: [./LeftSpot/Foot, ./RightSpot/Foot]
    stepInterval: 0.25
    stepSpeed: 4
    inputEnabled: true
children:
  - {name: Body, position: [0, 1, 0]}
  - {name: Eye, position: [0, 3, -4]}
  - name: LeftSpot
    position: [-0.5, 0, 0]
    children: [{name: Foot, components: {LegStep: {target: .., minDistance: 0.3, pathCurve: linear}}}]
  - name: RightSpot
    position: [0.5, 0, 0]
    children: [{name: Foot, components: {LegStep: {target: .., minDistance: 0.3, pathCurve: linear}}}]
)");
    // The feet are looked up before any frame runs, since they leave their parents afterwards and
    // these paths would no longer find them.
    const Ref<Transform> leftFoot = walker.GetTransform().Find("LeftSpot/Foot");
    const Ref<Transform> rightFoot = walker.GetTransform().Find("RightSpot/Foot");
    InputFeed::SetKey(KeyCode::UpArrow, true);
    RunSeconds(2);
    InputFeed::SetKey(KeyCode::UpArrow, false);
    // The root covers 2 units a second for 2 s and stops at z 4. This extra second lets the
    // smoothed followers and the feet catch up.
    RunSeconds(1);

    const Transform& root = walker.GetTransform();
    EXPECT_NEAR(root.GetPosition().z, 4, 0.1f);
    EXPECT_NEAR(root.Find("Body")->GetPosition().z, 4, 0.1f) << "caught up";
    // The eye starts 4 behind the body, so with the body at 4 it ends at 0.
    EXPECT_NEAR(root.Find("Eye")->GetPosition().z, 0, 0.1f) << "keeps its distance from the body";
    EXPECT_FALSE(leftFoot->GetParent()) << "feet move in the world";
    for (const Ref<Transform>& foot : {leftFoot, rightFoot}) {
        EXPECT_GT(foot->GetPosition().z, 3.3f) << "stepped after the root";
    }

    InputFeed::SetKey(KeyCode::RightArrow, true);
    RunSeconds(1);
    // 90 degrees a second for one second. The tolerance of 2 covers a frame more or less, which is
    // 1.5 degrees.
    EXPECT_NEAR(root.GetEulerAngles().y, 90, 2);
}

TEST_F(TestRigsTest, TheBodyHangsBelowItsLiftAndMovesWithTheKeys) {
    const Ref<Rigidbody> body = Spawn(R"(
components:
  Rigidbody: {}
  RigidbodyTestController: {liftThrust: 600, moveThrust: 300}
)")
                                    .GetComponent<Rigidbody>();
    InputFeed::SetKey(KeyCode::Space, true);
    InputFeed::SetKey(KeyCode::E, true);
    RunSeconds(0.5f);
    // The centre of mass is set one unit below the origin, although the spawned text doesn't ask
    // for it.
    EXPECT_EQ(body->centerOfMass, Vector3(0, -1, 0));
    EXPECT_GT(body->velocity.y, 1);
    EXPECT_GT(body->velocity.x, 1);
    // Space lifts and E pushes along x, so nothing may leak into z.
    EXPECT_NEAR(body->velocity.z, 0, 1e-4f);
}

TEST_F(TestRigsTest, TheSkeletonIsDrawnFromEachJointToItsParentWithATailOnTheEnd) {
    Spawn(R"(
components: {BoneGizmo: {radius: 0.1}}
children:
  - name: Upper
    position: [0, 1, 0]
    children: [{name: Lower, position: [1, 0, 0]}]
)");
    RunFrames();
    const std::vector<Gizmos::Line> lines = Gizmos::Collect();
    const auto hasLine = [&](Vector3 from, Vector3 to) {
        return std::ranges::any_of(lines, [&](const Gizmos::Line& line) {
            // Both ends are compared in order, so a line drawn from parent to joint would not
            // match.
            return Vector3::Distance(line.from, from) < 1e-4f && Vector3::Distance(line.to, to) < 1e-4f;
        });
    };
    EXPECT_TRUE(hasLine({0, 1, 0}, {0, 0, 0}));
    EXPECT_TRUE(hasLine({1, 1, 0}, {0, 1, 0}));
    // Lower stands at (0, 1, 0) + (1, 0, 0) = (1, 1, 0), and five radii of 0.1 take the tail back
    // to x 0.5.
    EXPECT_TRUE(hasLine({1, 1, 0}, {0.5f, 1, 0})) << "the end bone's tail, five radii back along its right";
    EXPECT_FALSE(hasLine({0, 1, 0}, {-0.5f, 1, 0})) << "a bone with children has none";
    EXPECT_EQ(lines.front().color, Color::red);
}

}  // namespace
