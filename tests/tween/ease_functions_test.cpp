/*
 * Checks the ease functions against a table of known values, then the fallback for numbers outside
 * the enum. ForType turns a type into a plain function pointer, which takes the elapsed time, the
 * start value, the change and the duration. Besides three points on the way, the loop reads both
 * ends of the run, where a curve must land on its limits.
 */
#include "tween/ease_functions.h"

#include "support/game_test.h"

TEST(EaseFunctionsTest, EveryCurveRunsThroughItsKnownValues) {
    using enum EaseType;
    struct Case {
        EaseType type;
        // The times are 0.35, 0.775 and 0.95 of the run. QuadraticIn, for example, gives 2 + 4 *
        // 0.35^2 = 2.49 at the first.
        double early, late, last;
    };
    // From 2 to 6 in 2 seconds, read at 0.7, 1.55 and 1.9, worked out from the equations in double precision. The three
    // times fall on different arcs of the bounce.
    const Case cases[] = {
        {Linear, 3.40000, 5.10000, 5.80000},           {SineIn, 2.58944, 4.61553, 5.68616},
        {SineOut, 4.08999, 5.75277, 5.98767},          {SineInOut, 3.09202, 5.52081, 5.97538},
        {QuadraticIn, 2.49000, 4.40250, 5.61000},      {QuadraticOut, 4.31000, 5.79750, 5.99000},
        {QuadraticInOut, 2.98000, 5.59500, 5.98000},   {CubicIn, 2.17150, 3.86194, 5.42950},
        {CubicOut, 4.90150, 5.95444, 5.99950},         {CubicInOut, 2.68600, 5.81775, 5.99800},
        {QuarticIn, 2.06002, 3.44300, 5.25802},        {QuarticOut, 5.28597, 5.98975, 5.99998},
        {QuarticInOut, 2.48020, 5.91799, 5.99980},     {QuinticIn, 2.02101, 3.11833, 5.09512},
        {QuinticOut, 5.53588, 5.99769, 6.00000},       {QuinticInOut, 2.33614, 5.96309, 5.99998},
        {ExponentialIn, 2.04419, 2.84090, 4.82843},    {ExponentialOut, 5.64645, 5.98142, 5.99448},
        {ExponentialInOut, 2.25000, 5.95581, 5.99609}, {CircularIn, 2.25300, 3.47216, 4.75100},
        {CircularOut, 5.03974, 5.89744, 5.99500},      {CircularInOut, 2.57171, 5.78606, 5.98997},
        {ElasticIn, 2.02210, 2.00000, 3.41421},        {ElasticOut, 5.82322, 6.01609, 5.99724},
        {ElasticInOut, 1.87500, 5.99233, 5.99609},     {Punch, 0.30619, -0.00929, 0.00478},
        {BackIn, 1.62955, 2.94213, 5.12236},           {BackOut, 5.90798, 6.22148, 6.01567},
        {BackInOut, 1.92310, 6.39577, 6.04471},        {BounceIn, 2.66937, 4.46859, 5.92437},
        {BounceOut, 5.70562, 5.80641, 5.93812},        {BounceInOut, 2.63875, 5.50031, 5.97625},
    };
    for (const auto& [type, early, late, last] : cases) {
        SCOPED_TRACE(NameOfEnum(type));
        EaseFunction* ease = EaseFunctions::ForType(type);
        // Punch leaves the start value out and swings around 0, so it begins and ends at 0 where
        // the others give 2 and 6.
        EXPECT_NEAR(ease(0, 2, 4, 2), type == Punch ? 0 : 2, 1e-5);
        EXPECT_NEAR(ease(0.7f, 2, 4, 2), early, 2e-5);
        EXPECT_NEAR(ease(1.55f, 2, 4, 2), late, 2e-5);
        EXPECT_NEAR(ease(1.9f, 2, 4, 2), last, 2e-5);
        // The ends must be met exactly: a plain exponential would stop 4 * 2^-10 = 0.0039 short,
        // far outside this tolerance.
        EXPECT_NEAR(ease(2, 2, 4, 2), type == Punch ? 0 : 6, 1e-5);
    }
}

TEST(EaseFunctionsTest, AnUnknownTypeIsLinear) {
    // The table above lists 32 types, so 32 is the first number past them when counting from 0.
    EXPECT_EQ(EaseFunctions::ForType(EaseType(32)), &EaseFunctions::Linear);
    EXPECT_EQ(EaseFunctions::ForType(EaseType(-1)), &EaseFunctions::Linear);
}
