/*
 * Spawns fog and light components from YAML, runs frames and reads back what they wrote to the
 * global render settings, shader globals or animation state. Those globals are shared, so the fog
 * fixture sets known values before its tests spawn anything. The ambient probe test needs no scene
 * and works on a plain array of floats.
 */
#include "effects/lighting/ambient_probe_tools.h"
#include "effects/lighting/light_direction_publishers.h"
#include "foundation/game_config.h"
#include "platform/animation/animation.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/shader.h"
#include "support/game_test.h"
#include "world/game_camera.h"

namespace {

class FogAnimatorTest : public GameTest {
protected:
    FogAnimatorTest() {
        RenderSettings::fogColor = Color::black;
        RenderSettings::fogStartDistance = 10;
        RenderSettings::fogEndDistance = 50;
    }
};

TEST_F(FogAnimatorTest, EasesToItsColourAndKeepsTheDistancesAboveTheCamera) {
    // The camera component is disabled, and the test sets heightShift by hand to stand for camera
    // movement. It must exist before the animator's first frame, since the shift of 2 found then
    // counts as the baseline.
    Spawn("{prefab: rig/game_camera, components: {GameCamera: {enabled: false}}}");
    GameCamera::Instance->heightShift = 2;
    Spawn("components: {FogAnimator: {fogEnabled: true, targetFogColour: '#ffffff', fogDuration: 2}}");
    RunFrames();
    RunSeconds(1);
    EXPECT_TRUE(RenderSettings::fog);
    // One second of a two-second fade from black to white gives about 0.5 in each channel; the
    // tolerance allows for frame steps.
    EXPECT_NEAR(RenderSettings::fogColor.g, 0.5f, 0.02f);
    EXPECT_EQ(RenderSettings::fogStartDistance, 10);
    EXPECT_EQ(RenderSettings::fogEndDistance, 50);

    GameCamera::Instance->heightShift = 5;
    RunSeconds(1.1f);
    EXPECT_EQ(RenderSettings::fogColor, Color::white);
    // The shift rose from 2 to 5, so both distances grow by 3: 10 becomes 13 and 50 becomes 53.
    EXPECT_EQ(RenderSettings::fogStartDistance, 13);
    EXPECT_EQ(RenderSettings::fogEndDistance, 53);
}

TEST_F(FogAnimatorTest, WithoutADurationTheColourHoldsFromTheFirstFrame) {
    Spawn("components: {FogAnimator: {targetFogColour: '#ff0000', fogDuration: 0}}");
    RunFrames();
    EXPECT_EQ(RenderSettings::fogColor, Color::red);
    EXPECT_FALSE(RenderSettings::fog);
}

TEST_F(FogAnimatorTest, PlaysItsAnimationFasterOnHarderSettings) {
    Spawn("prefab: managers/game");
    GameConfig& config = GameConfig::GetInstance();
    config.GetReferenceByIndex(0).speedFactor = 2;
    config.GetReferenceByIndex(2).speedFactor = 3;
    // Spawns a fresh animation after changing the setting, because the speed is read after the
    // first frame of a new animator.
    const auto speedAt = [this](int setting) {
        GameState::SetLevelSetting(setting);
        auto& animation = Spawn<Animation>("components: {Animation: {clip: {length: 1}}, FogAnimator: {}}");
        RunFrames();
        return animation.GetState(animation.GetClip()).speed;
    };
    EXPECT_EQ(speedAt(0), 1);
    // The speed is the setting's factor over that of setting 0: 3 / 2 = 1.5, and 2 / 2 = 1 for
    // setting 0 itself. Setting 5 was given no factor here and expects plain speed.
    EXPECT_EQ(speedAt(2), 1.5f);
    EXPECT_EQ(speedAt(5), 1);
}

using LightPublisherTest = GameTest;

TEST_F(LightPublisherTest, PublishTheBackOfTheirObjectAndFollowTheKeywordWithinAFrame) {
    auto& glint = Spawn<LightDirectionPublisher>("{rotation: [0, 90, 0], components: {LightDirectionPublisher: {}}}");
    auto& rim = Spawn<KeywordLightPublisher>("{rotation: [90, 0, 0], components: {KeywordLightPublisher: {}}}");
    const auto published = [](std::string_view property) {
        const Vector4 value = Shader::GetGlobals().GetVector(property);
        return Vector3{value.x, value.y, value.z};
    };
    const auto isKeywordOn = [] { return Shader::GetGlobals().IsKeywordEnabled(KeywordLightPublisher::keyword); };
    // No frame has run yet, so the values must be published during the spawn. Turned 90 degrees
    // about y, the object faces right and its back is left; turned 90 about x, it faces down and
    // its back is up.
    EXPECT_THAT(published(LightDirectionPublisher::property), IsNear(Vector3::left));
    EXPECT_THAT(published(KeywordLightPublisher::property), IsNear(Vector3::up));
    EXPECT_FALSE(isKeywordOn());

    glint.GetTransform().SetEulerAngles({0, 180, 0});
    rim.keywordOn = true;
    RunFrames();
    EXPECT_THAT(published(LightDirectionPublisher::property), IsNear(Vector3::forward));
    EXPECT_TRUE(isKeywordOn());
    rim.keywordOn = false;
    RunFrames();
    EXPECT_FALSE(isKeywordOn());
}

TEST(AmbientProbeToolsTest, AddsADirectionalLightToTheNineCoefficientsOfEachChannel) {
    std::array<float, 30> coefficients{};
    coefficients[3] = 1;
    // Writing starts at index 3 and needs 9 coefficients for 3 channels, so it fills 3 to 29,
    // exactly the end of the 30 floats. Starting at 4 would need 31, hence the exception below.
    const auto basis = AmbientProbeTools::AddDirectionalLight(coefficients, 3, {1, 0.5f, 0, 1}, Vector3{0, 1, 0}, 0.5f);
    EXPECT_FLOAT_EQ(basis[0], 0.2820948f);
    EXPECT_FLOAT_EQ(basis[1], -0.48860252f);
    EXPECT_FLOAT_EQ(basis[6], 0.9461747f * -0.33333334f);
    EXPECT_FLOAT_EQ(basis[8], -0.54627424f);
    // The 1 stored beforehand must survive, as light is added and not assigned. Channels are
    // interleaved: 3, 4 and 5 are red, green and blue of the first coefficient, and 6 is red of
    // the second.
    EXPECT_FLOAT_EQ(coefficients[3], 1 + 2.956793f * 0.2820948f);
    EXPECT_FLOAT_EQ(coefficients[4], 0.5f * 2.956793f * 0.2820948f);
    EXPECT_FLOAT_EQ(coefficients[5], 0);
    EXPECT_FLOAT_EQ(coefficients[6], 2.956793f * -0.48860252f);
    EXPECT_EQ(coefficients[0], 0);
    EXPECT_THROW(AmbientProbeTools::AddDirectionalLight(coefficients, 4, Color::white, Vector3::up, 1),
                 std::out_of_range);
}

}  // namespace
