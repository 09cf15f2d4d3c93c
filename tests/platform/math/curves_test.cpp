/*
 * Checks curves, gradients and colour parsing against values that can be worked out by hand,
 * without a running game.
 */
#include "platform/math/animation_curve.h"
#include "platform/math/gradient.h"
#include "support/game_test.h"

TEST(AnimationCurveTest, FollowsItsTangents) {
    // A key is time, value, slope in and slope out. These are the values and slopes of x cubed at
    // 1 and 3, so the cubic between the keys must be x cubed itself.
    const AnimationCurve cube{{1, 1, 3, 3}, {3, 27, 27, 27}};
    EXPECT_FLOAT_EQ(cube.Evaluate(1.5f), 1.5f * 1.5f * 1.5f);

    const AnimationCurve step{{0, 4, 0, Mathf::Infinity}, {1, 8}};
    EXPECT_EQ(step.Evaluate(0.99f), 4);
    EXPECT_EQ(step.Evaluate(1), 8);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST(AnimationCurveTest, WrapsEachEndByItsOwnMode) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 20);
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(9), 20);
    curve.preWrapMode = WrapMode::Loop;
    curve.postWrapMode = WrapMode::PingPong;
    // The curve spans 2 in time and rises 10 per unit. Looping takes 0.5 to 2.5, which gives 15;
    // ping-pong turns 4.5, which is 1.5 past the end, back to 1.5, which gives 5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 15);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.5f), 5);
}

TEST(AnimationCurveTest, KeysAddedInAnyOrderAreSortedAndSmoothed) {
    AnimationCurve curve;
    for (const float time : {4.0f, 0.0f, 1.0f}) curve.AddKey(time, time * 2);
    // A time already taken is refused with -1, and the old key keeps its value.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 6);
}

TEST(AnimationCurveTest, AKeyAddedToACopyLeavesTheOtherCopiesAlone) {
    const AnimationCurve original = AnimationCurve::Linear(0, 0, 1, 10);
    AnimationCurve copy = original;
    AnimationCurve copyOfCopy = copy;
    copy.AddKey(0.5f, 50);
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), 50);
    EXPECT_FLOAT_EQ(original.Evaluate(0.5f), 5);
    EXPECT_EQ(copyOfCopy.GetKeys().size(), 2u);

    AnimationCurve empty;
    const AnimationCurve emptyCopy = empty;
    empty.AddKey(0, 1);
    EXPECT_TRUE(emptyCopy.IsEmpty());
    EXPECT_EQ(empty.GetEndTime(), 0);
    EXPECT_EQ(empty.Evaluate(3), 1);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsBeyondThem) {
    const Gradient gradient{{{0.25f, Color::black}, {0.75f, Color::red}}};
    EXPECT_EQ(gradient.Evaluate(0), Color::black);
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(1), Color::red);
}

TEST(ColorTest, ParsesHexWithOrWithoutAlpha) {
    EXPECT_EQ(Color::Parse("#ff0033"), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Color::Parse("#00FF0033"), (Color{0, 1, 0, 0.2f}));
    // The minus sign is among these because number parsers often accept one.
    for (const char* text : {"", "ff0033f", "#f03", "#ff00zz", "#-f0033"}) EXPECT_FALSE(Color::Parse(text)) << text;
}
