/*
 * Checks how rotations are composed, read back as angles, aimed and blended, and how vectors turn
 * with them. Quaternion comparisons go through the type's own equality, and most vectors are
 * compared within a tolerance.
 */
#include "support/game_test.h"

TEST(RotationTest, EulerAnglesApplyAsRollThenPitchThenYaw) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::forward, IsNear(Vector3::right));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::forward, IsNear(Vector3::down));
    // The rightmost factor acts first, so this rolls by 70, pitches by 20 and then yaws by 50.
    const Quaternion inTurn = Quaternion::AngleAxis(50, Vector3::up) * Quaternion::AngleAxis(20, Vector3::right) *
                              Quaternion::AngleAxis(70, Vector3::forward);
    EXPECT_EQ(Quaternion::Euler(20, 50, 70), inTurn);
}

TEST(RotationTest, AnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360, so -10 becomes 350 and 400 becomes 40. Looking straight
    // down or up, yaw and roll turn about the same line, so roll reads 0 and yaw takes both: 50 -
    // 20 = 30 at pitch 90, 50 + 20 = 70 at -90.
    const std::pair<Vector3, Vector3> cases[] = {
        {{20, 50, 70}, {20, 50, 70}}, {{-10, -90, 400}, {350, 270, 40}}, {{0, 180, 0}, {0, 180, 0}},
        {{30, 200, 0}, {30, 200, 0}}, {{90, 50, 20}, {90, 30, 0}},       {{-90, 50, 20}, {270, 70, 0}},
        {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_THAT(Quaternion::Euler(given).GetEulerAngles(), IsNear(read));
}

TEST(RotationTest, AimsAlongEveryDirectionIncludingThePolesAndStraightBack) {
    for (const Vector3 aim : {Vector3(1, 2, -3), Vector3::up, Vector3::down, Vector3::back}) {
        EXPECT_THAT(Quaternion::LookRotation(aim) * Vector3::forward, IsNear(aim.Normalized()));
        // Opposite directions leave the turning axis open, and whichever is picked must still land
        // on the target.
        EXPECT_THAT(Quaternion::FromToRotation(-aim, aim) * -aim, IsNear(aim));
    }
    EXPECT_THAT(Quaternion::LookRotation({1, 0, 1}, Vector3::down) * Vector3::up, IsNear(Vector3::down));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(RotationTest, BlendsTakeTheShortWayAndStopAtTheTarget) {
    const Quaternion from = Quaternion::Euler(0, 350, 0), to = Quaternion::Euler(0, 30, 0);
    EXPECT_NEAR(Quaternion::Angle(from, to), 40, 1e-3);
    EXPECT_NEAR(Quaternion::Lerp(from, to, 0.5f).GetEulerAngles().y, 10, 1e-3);
    EXPECT_NEAR(Quaternion::Slerp(from, to, 3).GetEulerAngles().y, 30, 1e-3);
    EXPECT_NEAR(Quaternion::RotateTowards(from, to, 15).GetEulerAngles().y, 5, 1e-3);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 90), to);
}

TEST(RotationTest, VectorsTurnWhileTheirLengthBlends) {
    EXPECT_THAT(Vector3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5f), IsNear(Vector3(1, 0, 1).Normalized() * 2));
    EXPECT_THAT(Vector3::Slerp(Vector3::zero, {0, 0, 3}, 0.5f), IsNear({0, 0, 1.5f}));
    // The target is 135 degrees away and longer than 12, but the step allows a quarter turn and 1
    // unit of length, which ends at x = 3.
    EXPECT_THAT(Vector3::RotateTowards({0, 0, 2}, {9, 0, -9}, Mathf::Pi / 2, 1), IsNear({3, 0, 0}));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized().x, 0);
}
