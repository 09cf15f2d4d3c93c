/*
 * Checks matrix, bounds, frustum and plane arithmetic on small literal inputs whose results can be
 * followed on paper. The tests share no state and need no running game.
 */
#include "platform/math/geometry.h"

#include "support/game_test.h"

TEST(GeometryTest, MatrixScalesThenTurnsThenMovesAndCanBeUndone) {
    const Matrix4x4 matrix = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 2, 3});
    // Scaling gives (1, 2, 3), the quarter turn about y takes z to x and x to -z, giving (3, 2,
    // -1), and the move adds 10 to x.
    EXPECT_THAT(matrix.MultiplyPoint({1, 1, 1}), IsNear({13, 2, -1}));
    EXPECT_THAT(matrix.Inverse().MultiplyPoint({13, 2, -1}), IsNear({1, 1, 1}));
    EXPECT_EQ(matrix(0, 3), 10);
    EXPECT_THAT(Bounds({0, 0, 1}, Vector3::one).Transformed(matrix).GetMin(), IsNear({11.5f, -1, -0.5f}));
    // A scale of 0 has no inverse. The answer is zero even in the last row, where a usable inverse
    // would hold (0, 0, 0, 1).
    EXPECT_EQ(Matrix4x4::TRS({}, {}, {1, 0, 1}).Inverse().GetRow(3), Vector4());
}

TEST(GeometryTest, FrustumPlanesComeInOrderAndFaceInward) {
    const Frustum planes = GeometryUtility::CalculateFrustumPlanes(Matrix4x4::Ortho(-1, 2, -3, 4, 5, 20));
    const float distances[] = {1, 2, 3, 4, 5, 10};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(planes[i].GetDistanceToPoint({0, 0, -10}), distances[i], 1e-4) << i;
}

TEST(GeometryTest, BoxIsCulledOnlyWhenWhollyOutside) {
    const Frustum planes = GeometryUtility::CalculateFrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 100));
    const auto sees = [&](Vector3 center) { return GeometryUtility::TestPlanesAABB(planes, {center, {2, 2, 2}}); };
    // At 90 degrees the right plane is x = -z. The box's far right edge is at z = -11, so its left
    // side must lie below 11: 10.9 does, 11.1 does not.
    EXPECT_TRUE(sees({11.9f, 0, -10}));
    EXPECT_FALSE(sees({12.1f, 0, -10}));
    EXPECT_FALSE(sees({0, 0, 10}));
    EXPECT_FALSE(sees({0, 0, -102}));
}

TEST(GeometryTest, RayHitsAPlaneFromEitherSideButNotBehindItself) {
    const Plane ground(Vector3::up, Vector3(0, 2, 0));
    EXPECT_EQ(ground.Raycast({{0, 5, 0}, Vector3::down}), 3);
    EXPECT_EQ(ground.Raycast({{0, 0, 0}, Vector3::up}), 2);
    EXPECT_FALSE(ground.Raycast({{0, 5, 0}, Vector3::up}));
    EXPECT_FALSE(ground.Raycast({{0, 5, 0}, Vector3::right}));
}
