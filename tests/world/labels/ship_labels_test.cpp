/*
 * Covers the score labels that BonusDropper puts into the level and the health label of the ship.
 * Score tests request a label, look it up in the scene and follow its colour, height or steps over
 * time. Health tests raise the health event of the ship directly and then read the text, the
 * visibility and the alarm sound.
 */
#include "levels/hud/hud_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "support/field_test.h"
#include "world/game_camera.h"
#include "world/labels/floating_label.h"
#include "world/labels/ship_health_label.h"
#include "world/pickups/bonus_dropper.h"

namespace {

class ShipLabelsTest : public FieldTest {
protected:
    void SetUp() override {
        Play();
        label = FindObjectOfType<ShipHealthLabel>();
        // Inactive objects are searched too, so the lookup does not depend on whether the label is
        // showing at that moment.
        text = label->GetComponentInChildren<TextMesh>(Search::IncludeInactive);
    }
    // The event carries a share of full health, so 40 is sent as 0.4. The health stored in the
    // ship is not changed by this.
    void ShowPercent(float percent) { PlayerShipBase::OnHealthChanged.Raise(*ship, percent / 100); }

    Ref<ShipHealthLabel> label;
    Ref<TextMesh> text;
};

TEST_F(ShipLabelsTest, AScoreFadesInItsLastSecond) {
    BonusDropper::Instance->ShowScoreLabel(0, farFromShip);
    // A score of zero makes no label at all.
    EXPECT_FALSE(FindObjectOfType<FloatingLabel>());
    BonusDropper::Instance->ShowScoreLabel(250, farFromShip);
    const Ref<TextMesh> score = FindObjectOfType<FloatingLabel>()->GetComponentInChildren<TextMesh>();
    // The waits add up: opaque at 0.4 s, half faded at 1.0 s, gone at 1.6 s. That fits a life of
    // 1.5 s with an even fade over the last second.
    RunSeconds(0.4f);
    EXPECT_EQ(score->color.a, 1);
    RunSeconds(0.6f);
    EXPECT_NEAR(score->color.a, 0.5f, 0.03f);
    RunSeconds(0.6f);
    EXPECT_FALSE(score);
}

TEST_F(ShipLabelsTest, AScoreBegunUnderTheHudStartsBelowIt) {
    const auto height = [](Vector3 point) { return GameCamera::ProjectionCamera->WorldToViewportPoint(point).y; };
    // The point is pushed far past the top and clamped back, which leaves it near the upper edge.
    // The assertion makes sure it really is above 0.88, the height at which the label has to
    // start.
    const Vector3 atTop = GameCamera::ClampToScreen(farFromShip + Vector3::forward * 30);
    ASSERT_GT(height(atTop), 0.95f);
    BonusDropper::Instance->ShowScoreLabel(250, atTop);
    EXPECT_NEAR(height(FindObjectOfType<FloatingLabel>()->GetTransform().GetPosition()), 0.88f, 1e-3f);
    // Removed at once, so that the next lookup can only find the second label.
    DestroyImmediate(FindObjectOfType<FloatingLabel>()->GetGameObject());

    // Lower down it is left where the unit fell.
    BonusDropper::Instance->ShowScoreLabel(250, farFromShip);
    EXPECT_THAT(FindObjectOfType<FloatingLabel>()->GetTransform().GetPosition(), IsNear(farFromShip));
}

TEST_F(ShipLabelsTest, AScoreSlowsByTheSameShareInEveryFrame) {
    BonusDropper::Instance->ShowScoreLabel(250, farFromShip);
    const Transform& score = FindObjectOfType<FloatingLabel>()->GetTransform();
    List<Vector3> path;
    for (int frame = 0; frame < 14; ++frame) {
        RunFrames();
        path.push_back(score.GetPosition());
    }
    // Distance covered between two successive frames. The frame must be at least 1, as the one
    // before it is read too.
    const auto step = [&](int frame) { return Vector3::Distance(path[frame], path[frame - 1]); };
    ASSERT_GT(step(2), 0);
    // Ten frames lie between the two steps, so at 0.96 a frame the later one is about 0.665 of the
    // earlier. The assertion above keeps the division away from zero.
    EXPECT_NEAR(step(12) / step(2), std::pow(0.96f, 10), 1e-3);
}

TEST_F(ShipLabelsTest, AScoreIsWrittenInParticlesWhenTheLevelHasTheFont) {
    Spawn(
        "components: {ParticleText: {glyphTexture: effects/pixel_font, digitTexture: effects/pixel_digits, "
        "textMaterial: effects/pixel_text}}");
    BonusDropper::Instance->ShowScoreLabel(250, farFromShip);
    const Ref<FloatingLabel> score = FindObjectOfType<FloatingLabel>();
    EXPECT_GT(score->GetComponentInChildren<ParticleSystem>()->GetParticleCount(), 0);
    RunFrames();
    EXPECT_FALSE(score->GetComponentInChildren<TextMesh>());
}

TEST_F(ShipLabelsTest, HealthRoundsAwayFromBothEnds) {
    // Fractions go up, so 40.1 shows 41% and 0.2 never reads as zero. 99.5 is the exception: 100%
    // is kept for full health.
    for (const auto& [percent, shown] : {std::pair{99.5f, "99%"}, {0.2f, "1%"}, {100.0f, "100%"}, {40.1f, "41%"}}) {
        ShowPercent(percent);
        EXPECT_EQ(text->GetText(), shown);
    }
}

TEST_F(ShipLabelsTest, HealthHidesOnlyAboveHalfOrInSlowMotion) {
    // The second hit comes 1.5 s after the first and has to restart the wait. The label still
    // shows 3 s after the first hit and is hidden at 4 s, which is 2.5 s after the second.
    for (int hit = 0; hit < 2; ++hit) {
        ShowPercent(60);
        RunSeconds(1.5f);
        EXPECT_TRUE(label->IsShown());
    }
    RunSeconds(1);
    EXPECT_FALSE(label->IsShown());

    ShowPercent(40);
    RunSeconds(3);
    EXPECT_TRUE(label->IsShown());
    for (const bool slow : {true, false}) {
        // At 40% the label would stay, so slow motion alone hides it here, and it must come back
        // when slow motion ends.
        HudController::OnSlowMotionChanged.Raise(slow);
        RunSeconds(0.5f);
        EXPECT_EQ(label->IsShown(), !slow);
    }
}

TEST_F(ShipLabelsTest, TheAlarmRunsUntilTheShipHealsOrTheLevelEnds) {
    const AudioSource& alarm = *label->GetComponent<AudioSource>();
    ShowPercent(20);
    // The text blinks during the alarm, so this waits for a moment when it is switched off.
    ASSERT_TRUE(RunUntil([&] { return !text->IsEnabled(); }, 1));
    EXPECT_TRUE(alarm.IsPlaying());
    EXPECT_LT(text->color.g, 0.5f);

    // The wait above ended with the text off. Healing therefore has to switch it on again as well
    // as stop the sound and restore the white.
    ShowPercent(30);
    RunFrames();
    EXPECT_FALSE(alarm.IsPlaying());
    EXPECT_TRUE(text->IsEnabled());
    EXPECT_EQ(text->color, Color::white);

    ShowPercent(10);
    // No frame runs before the check, so the sound has to be silent as soon as the event returns.
    LevelManager::OnResultsSaved.Raise();
    EXPECT_FALSE(alarm.IsPlaying());
}

}  // namespace
