/*
 * Pins down the scalar helpers at their edges: ties, reversed or equal limits, wrapped angles,
 * zero times and values too large for an int. Most tests compare one call with one number, while
 * the damping and noise tests run a loop and check each step on the way.
 */
#include "platform/math/mathf.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/math/vector.h"

constexpr float frame = 1.0f / 60;

TEST(MathfTest, RoundsHalvesToEvenAndSaturates) {
    using Limits = std::numeric_limits<int>;
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2. Numbers outside the int range
    // stop at its ends, and NaN gives 0.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {3e9f, Limits::max()}, {-Mathf::Infinity, Limits::min()},
        {NAN, 0},
    };
    for (const auto& [number, rounded] : cases) EXPECT_EQ(Mathf::RoundToInt(number), rounded) << number;
}

TEST(MathfTest, ClampTestsTheMinimumFirst) {
    EXPECT_EQ(Mathf::Clamp(2, 3, 1), 3);
    EXPECT_EQ(Mathf::Clamp(4, 3, 1), 1);
}

TEST(MathfTest, BlendsClampTheirParameterSignCallsZeroPositiveAndEpsilonIsTheSmallestFloat) {
    // Reversed ends work too: (2.5 - 10) / (0 - 10) is 0.75. Equal ends give 0 instead of dividing
    // by zero.
    const std::tuple<float, float> cases[] = {
        {Mathf::Lerp(0, 10, 2), 10},
        {Mathf::Lerp(0, 10, -1), 0},
        {Mathf::Lerp(4, 2, 0.5f), 3},
        {Mathf::InverseLerp(0, 10, 20), 1},
        {Mathf::InverseLerp(10, 0, 2.5f), 0.75f},
        {Mathf::InverseLerp(5, 5, 5), 0},
        {Mathf::Sign(0), 1},
        {Mathf::Sign(-0.0f), 1},
        {Mathf::Sign(-1e-30f), -1},
        {Mathf::Epsilon / 2, 0},
    };
    for (int i = 0; i < std::ssize(cases); ++i) EXPECT_EQ(std::get<0>(cases[i]), std::get<1>(cases[i])) << i;
    EXPECT_GT(Mathf::Epsilon, 0);
}

TEST(MathfTest, VectorsNearerThanTheirToleranceAreEqual) {
    EXPECT_EQ(Vector3(1, 0, 0), Vector3(1 + 9e-6f, 0, 0));
    EXPECT_NE(Vector3(1, 0, 0), Vector3(1 + 1.1e-5f, 0, 0));
    EXPECT_EQ(Vector2(0, 0), Vector2(0, 5e-6f));
}

TEST(MathfTest, WrapsValuesAndTurnsTheShortWay) {
    EXPECT_EQ(Mathf::Repeat(-1, 4), 3);
    EXPECT_EQ(Mathf::PingPong(5, 4), 3);
    EXPECT_EQ(Mathf::PingPong(5, 0), 0);
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20);
    // The short way from 10 to 350 is -20, and the parameter 2 counts as 1, so the result is -10
    // and is not wrapped to 350.
    EXPECT_EQ(Mathf::LerpAngle(10, 350, 2), -10);
    EXPECT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5);
}

TEST(MathfTest, SmoothDampArrivesUnderItsSpeedCap) {
    float position = 0, velocity = 0;
    for (int i = 0; i < 600; ++i) {
        // At 2 units a second the 10 units take at least 5 of the 10 seconds run here.
        const float next = Mathf::SmoothDamp(position, 10, velocity, 0.2f, 2, frame);
        ASSERT_GE(next, position);
        ASSERT_LE(next - position, 2 * frame);
        position = next;
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(MathfTest, SmoothDampNeverOvershootsAndIsSafeAtZeroTimes) {
    float velocity = 1000;
    // A speed of 1000 would pass the target within the frame, so the result is the target itself
    // and the speed is cleared.
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 1, Mathf::Infinity, frame), 1);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 1, Mathf::Infinity, 0), 0);
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 0, Mathf::Infinity, frame), 1);
    EXPECT_EQ(velocity, 0);
    // The short way from 350 to 10 leads up through 360, so the first step must rise.
    EXPECT_GT(Mathf::SmoothDampAngle(350, 10, velocity, 1, Mathf::Infinity, frame), 350);
}

TEST(MathfTest, NoiseIsSmoothAndUsesMostOfTheUnitRange) {
    float lowest = 1, highest = 0;
    for (float x = -50; x < 50; x += 0.01f) {
        const float noise = Mathf::PerlinNoise(x, x * 0.37f);
        ASSERT_NEAR(noise, Mathf::PerlinNoise(x + 0.01f, x * 0.37f), 0.03f);
        lowest = std::min(lowest, noise);
        highest = std::max(highest, noise);
    }
    EXPECT_NEAR(lowest, 0.1f, 0.15f);
    EXPECT_NEAR(highest, 0.9f, 0.15f);
}
