/*
 * Starts lightning flashes on a storm and follows their strength over time, from the choice of
 * curve to the end or the repeat. The storm starts disabled, so being enabled shows that a flash
 * was accepted.
 */
#include "effects/weather/storm_effect.h"

#include "platform/graphics/screen.h"
#include "support/field_test.h"

namespace {

class StormEffectTest : public FieldTest {
protected:
    // The constant curves, 0.25 for short and 0.75 for long, make the strength tell which one was
    // chosen.
    StormEffect& AddStorm(const std::string& fields = "longCurve: 0.75") {
        return Spawn<StormEffect>(
            "components: {Camera: {}, StormEffect: {enabled: false, material: {shader: storm}, shortCurve: 0.25, " +
            fields + "}}");
    }
};

TEST_F(StormEffectTest, ShortFlashesFollowTheShortCurveAndEndByThemselves) {
    StormEffect& storm = AddStorm();
    storm.Flash(Color::white, 1, 0.5f);
    RunFrames();
    EXPECT_EQ(storm.GetStrength(), 0.25f);
    RunSeconds(0.6f);
    EXPECT_FALSE(storm.IsEnabled());
    storm.Flash(Color::white, 1, 0.9f);
    RunFrames();
    EXPECT_EQ(storm.GetStrength(), 0.75f);
}

TEST_F(StormEffectTest, ThunderWaitsForPlayAndRepeatsEveryTwoSecondsWhenAsked) {
    Prepare();
    StormEffect& storm = AddStorm("autoRepeat: true, flashDuration: 1, longCurve: linear");
    storm.Thunder();
    RunFrames();
    EXPECT_FALSE(storm.IsEnabled());

    Begin();
    storm.Thunder();
    RunSeconds(1.5f);
    // Past its second the flash holds at its end, and the component stays on to repeat.
    EXPECT_TRUE(storm.IsEnabled());
    EXPECT_EQ(storm.GetStrength(), 1);
    RunSeconds(0.6f);
    // About 2.1 seconds after the thunder, the repeat begun at 2 is a tenth of the way up the
    // linear curve.
    EXPECT_LT(storm.GetStrength(), 0.2f);
}

TEST_F(StormEffectTest, WorksAtAQuarterOnDenseScreensAndAHalfOnOthers) {
    // The resolution is the same both times, so the density alone decides.
    Screen::SetDisplay(2048, 1536, 264);
    EXPECT_EQ(StormEffect::GetReduction(), 4);
    Screen::SetDisplay(2048, 1536, 200);
    EXPECT_EQ(StormEffect::GetReduction(), 2);
}

}  // namespace
