#include "tween/ease_functions.h"

#include "support/game_test.h"

TEST(EaseFunctionsTest, EveryCurveRunsThroughItsKnownValues) {
    using enum EaseType;
    struct Case {
        EaseType type;
        double early, late;
    };
    // From 2 to 6 in 2 seconds, read at 0.7 and 1.55.
    const Case cases[] = {
        {Linear, 3.40000, 5.10000},           {SineIn, 2.58944, 4.61553},        {SineOut, 4.08999, 5.75277},
        {SineInOut, 3.09202, 5.52081},        {QuadraticIn, 2.49000, 4.40250},   {QuadraticOut, 4.31000, 5.79750},
        {QuadraticInOut, 2.98000, 5.59500},   {CubicIn, 2.17150, 3.86194},       {CubicOut, 4.90150, 5.95444},
        {CubicInOut, 2.68600, 5.81775},       {QuarticIn, 2.06002, 3.44300},     {QuarticOut, 5.28597, 5.98975},
        {QuarticInOut, 2.48020, 5.91799},     {QuinticIn, 2.02101, 3.11833},     {QuinticOut, 5.53588, 5.99769},
        {QuinticInOut, 2.33614, 5.96309},     {ExponentialIn, 2.04419, 2.84090}, {ExponentialOut, 5.64645, 5.98142},
        {ExponentialInOut, 2.25000, 5.95581}, {CircularIn, 2.25300, 3.47216},    {CircularOut, 5.03974, 5.89744},
        {CircularInOut, 2.57171, 5.78606},    {ElasticIn, 2.02210, 2.00000},     {ElasticOut, 5.82322, 6.01609},
        {ElasticInOut, 1.87500, 5.99233},     {Punch, 0.30619, -0.00929},        {BackIn, 1.62955, 2.94213},
        {BackOut, 5.90798, 6.22148},          {BackInOut, 1.92310, 6.39577},     {BounceIn, 2.66937, 4.46859},
        {BounceOut, 5.70562, 5.80641},        {BounceInOut, 2.63875, 5.50031},
    };
    for (const auto& [type, early, late] : cases) {
        SCOPED_TRACE(NameOfEnum(type));
        EaseFunction* ease = EaseFunctions::ForType(type);
        EXPECT_NEAR(ease(0, 2, 4, 2), type == Punch ? 0 : 2, 1e-5);
        EXPECT_NEAR(ease(0.7f, 2, 4, 2), early, 2e-5);
        EXPECT_NEAR(ease(1.55f, 2, 4, 2), late, 2e-5);
        EXPECT_NEAR(ease(2, 2, 4, 2), type == Punch ? 0 : 6, 1e-5);
    }
}

TEST(EaseFunctionsTest, AnUnknownTypeIsLinear) {
    EXPECT_EQ(EaseFunctions::ForType(EaseType(32)), &EaseFunctions::Linear);
    EXPECT_EQ(EaseFunctions::ForType(EaseType(-1)), &EaseFunctions::Linear);
}
