#include "effects/text/particle_score_counter.h"
#include "effects/text/particle_text.h"
#include "effects/text/text_score_counter.h"
#include "foundation/display/quality_manager.h"
#include "platform/graphics/material.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "support/field_test.h"

namespace {

class ScoreCounterTest : public FieldTest {
protected:
    void UsePreset(bool particleLabels) {
        Spawn(fmt::format("components: {{QualityManager: {{presets: [{{id: 3, particleLabels: {}}}]}}}}",
                          particleLabels));
    }
    void PlayWithFont() {
        Spawn(
            "components: {ParticleText: {glyphTexture: effects/pixel_font, digitTexture: effects/pixel_digits, "
            "textMaterial: effects/pixel_text}}");
        Play();
    }
};

TEST_F(ScoreCounterTest, CountsTowardTheScoreAtTheTopOfTheViewAndWobblesOnABump) {
    PlayWithFont();
    const Ref<ParticleScoreCounter> counter = FindObjectOfType<ParticleScoreCounter>();
    ASSERT_TRUE(counter);
    EXPECT_FALSE(!FindObjectsOfType<TextScoreCounter>(Search::IncludeInactive).empty());
    EXPECT_TRUE(counter->IsCounting());
    const Vector3 onView = camera->GetTargetObject()->WorldToViewportPoint(counter->GetTransform().GetPosition());
    EXPECT_THAT(onView.XY(), IsNear(Vector2{0.5f, 0.972f}));

    const ParticleSystem& digits = *counter->GetComponentInChildren<ParticleSystem>();
    const int zeros = digits.GetParticleCount();
    EXPECT_GT(zeros, 0);
    LevelManager::OnScoreChanged.Raise(1111, true);
    EXPECT_EQ(counter->GetWobble(), ScoreCounter::bumpWobble);
    RunFrames();
    EXPECT_NEAR(counter->GetWobble(), ScoreCounter::bumpWobble * 0.9f, 1e-4f);
    RunSeconds(3);
    EXPECT_EQ(counter->GetDisplayedValue(), 1111);
    EXPECT_NE(digits.GetParticleCount(), zeros);
    EXPECT_LT(counter->GetWobble(), 0.01f);
}

TEST_F(ScoreCounterTest, StaysAtTheTopAtItsSizeOnTheScreenWhenTheLensNarrows) {
    PlayWithFont();
    const Ref<ParticleScoreCounter> counter = FindObjectOfType<ParticleScoreCounter>();
    Camera& lens = *camera->GetTargetObject();
    const Vector3 scale = counter->GetTransform().GetLocalScale();
    const float wide = lens.fieldOfView;
    // As the arena's camera does when the ship climbs the screen.
    lens.fieldOfView = wide * 0.85f;
    RunFrames();
    const Vector3 onView = lens.WorldToViewportPoint(counter->GetTransform().GetPosition());
    EXPECT_THAT(onView.XY(), IsNear(Vector2{0.5f, 0.972f}));
    // The rig eases the lens back toward its own, so the frame may have moved it on.
    ASSERT_LT(lens.fieldOfView, wide * 0.9f);
    const float shrink = std::tan(lens.fieldOfView * Mathf::Deg2Rad / 2) / std::tan(wide * Mathf::Deg2Rad / 2);
    EXPECT_NEAR(counter->GetTransform().GetLocalScale().x, scale.x * shrink, 1e-4f);
}

TEST_F(ScoreCounterTest, TheDigitsAreRimmedByALargerCopyOfThemselvesDrawnFirst) {
    PlayWithFont();
    LevelManager::OnScoreChanged.Raise(987654, false);
    RunSeconds(3);
    const ParticleSystem& digits = *GameObject::Find("Score/Digits")->GetComponent<ParticleSystem>();
    const ParticleSystem& outline = *GameObject::Find("Score/Digits/Outline")->GetComponent<ParticleSystem>();
    EXPECT_NE(digits.GetSharedMaterial(), ParticleText::Instance->GetTextMaterial()) << "the font's pixels are rimmed";
    EXPECT_LT(outline.GetSharedMaterial()->GetRenderQueue(), digits.GetSharedMaterial()->GetRenderQueue());
    ASSERT_EQ(outline.GetParticleCount(), digits.GetParticleCount());
    for (int i = 0; i < digits.GetParticleCount(); ++i) {
        EXPECT_EQ(outline.GetParticles()[i].position, digits.GetParticles()[i].position);
        EXPECT_GT(outline.GetParticles()[i].size, digits.GetParticles()[i].size * 1.5f);
    }
}

TEST_F(ScoreCounterTest, WaitsForTheShipsControl) {
    Prepare();
    const Ref<ParticleScoreCounter> counter = FindObjectOfType<ParticleScoreCounter>();
    LevelManager::OnScoreChanged.Raise(500, false);
    RunSeconds(1);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(counter->GetDisplayedValue(), 0);
}

TEST_F(ScoreCounterTest, APresetWithoutParticleLabelsKeepsOnlyTheText) {
    UsePreset(false);
    Play();
    EXPECT_FALSE(!FindObjectsOfType<ParticleScoreCounter>(Search::IncludeInactive).empty());
    const Ref<TextScoreCounter> counter = FindObjectOfType<TextScoreCounter>();
    ASSERT_TRUE(counter);
    level->AddScore(54321);
    RunSeconds(5);
    for (const Ref<TextMesh>& text : counter->GetComponentsInChildren<TextMesh>()) {
        EXPECT_EQ(text->GetText(), "000 054 321");
    }
}

}  // namespace
