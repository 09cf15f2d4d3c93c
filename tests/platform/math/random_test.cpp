/*
 * Checks the game-wide random generator, first with fixed seeds, then with a source that returns a
 * constant, and last by counting many draws.
 */
#include <climits>

#include "support/game_test.h"

TEST(RandomTest, SeedDecidesTheSequence) {
    const auto draw = [](int seed) {
        Random::Seed(seed);
        return std::array{Random::Value(), Random::Value(), Random::Value()};
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(RandomTest, FloatRangesIncludeTheTopAndIntRangesDoNot) {
    Random::SetSource([] { return 1.0f; });
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Range(2, 5), 4);
    // With its ends reversed the range runs down from 5 and still leaves out its second end, so
    // the highest draw gives 3.
    EXPECT_EQ(Random::Range(5, 2), 3);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
    Random::SetSource([] { return 0.0f; });
    EXPECT_EQ(Random::Range(2, 5), 2);
    // Drops the constant source, which would otherwise keep answering later draws.
    Random::SetSource({});
}

TEST(RandomTest, DrawsAreEvenlySpread) {
    constexpr int draws = 9000;
    std::map<int, int> counts;
    Vector3 sum;
    int inInnerHalf = 0;
    for (int i = 0; i < draws; ++i) {
        ++counts[Random::Range(-1, 2)];
        sum += Random::OnUnitSphere();
        inInnerHalf += Random::InsideUnitSphere().Magnitude() < 0.5f;
    }
    EXPECT_EQ(counts.size(), 3u);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], draws / 3, 200);
    EXPECT_THAT(sum / draws, IsNear(Vector3::zero, 0.04f));
    // Half the radius encloses an eighth of the volume, so about 1125 of 9000 points belong there.
    EXPECT_NEAR(inInnerHalf, draws / 8, 150);
}
