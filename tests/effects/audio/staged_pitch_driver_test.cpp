/*
 * Steps a driver through three stages and checks the pitch of a source and the spin of a rotator.
 * Each call to NextStage switches the driver on until the curve time reaches that stage's value;
 * after the last it stays on and follows the unit's health. Health is kept from events that arrive
 * earlier, and the unit's death ends the driver's work.
 */
#include "effects/audio/staged_pitch_driver.h"

#include "effects/orientation/rotator.h"
#include "platform/audio/audio_source.h"
#include "support/game_test.h"
#include "world/units/unit_base.h"

namespace {

using StagedPitchDriverTest = GameTest;

// The curve gives the curve time as the pitch, and 100 times it as the spin.
TEST_F(StagedPitchDriverTest, EachStageRunsItsStretchOfTheCurveAndTheLastFollowsTheUnitsHealth) {
    auto& driver = Spawn<StagedPitchDriver>(R"(
components:
  AudioSource: {}
  UnitBase: {enabled: false}
  StagedPitchDriver:
    unit: .
    audioSource: .
    curve: [[0, 0], [1, 1]]
    speed: 1
    followFactor: 1
    stageValues: [0.3, 0.6, 0.9]
    firstVectorTarget: ./Spinner
    scaleValue: 100
children:
  - {name: Spinner, components: {Rotator: {}}}
)");
    const AudioSource& source = *driver.GetComponent<AudioSource>();
    RunFrames();
    driver.NextStage();
    RunSeconds(0.5f);
    // At speed 1 the first stage needs 0.3 s to reach its value of 0.3. The driver then switches
    // itself off until the next call.
    EXPECT_FALSE(driver.IsEnabled());
    EXPECT_NEAR(source.GetPitch(), 0.3f, 0.02f);
    EXPECT_THAT(driver.GetComponentInChildren<Rotator>()->GetSpeed(), IsNear(Vector3{0, 30, 0}));

    // The unit is hit while the second stage runs: the stage still ends where it should.
    UnitBase& unit = *driver.GetComponent<UnitBase>();
    driver.NextStage();
    RunFrames();
    unit.OnHealthChanged.Raise(9, 10);
    RunSeconds(0.5f);
    EXPECT_FALSE(driver.IsEnabled());
    EXPECT_NEAR(source.GetPitch(), 0.6f, 0.02f);
    driver.NextStage();
    RunSeconds(0.5f);
    EXPECT_TRUE(driver.IsEnabled());
    // The last stage spreads the lost health over the curve time left after 0.9. One tenth lost
    // adds 0.1 times 0.1, which gives 0.91.
    EXPECT_NEAR(source.GetPitch(), 0.91f, 0.02f) << "the health that it was last told of";
    unit.OnHealthChanged.Raise(5, 10);
    RunFrames();
    // Half the health lost adds 0.05. With a follow factor of 1 the pitch is there within one
    // frame.
    EXPECT_FLOAT_EQ(source.GetPitch(), 0.95f);

    unit.OnKilled.Raise(unit);
    // No health left would raise the pitch to 1. After the kill neither this event nor a further
    // stage may change it.
    unit.OnHealthChanged.Raise(0, 10);
    driver.NextStage();
    RunFrames();
    EXPECT_FLOAT_EQ(source.GetPitch(), 0.95f);
}

}  // namespace
