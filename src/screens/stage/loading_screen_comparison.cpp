/*
 * Fills and animates the comparison panel of the loading screen. ShowComparison picks the
 * highlight, applies the matching style and sets both sides; unanimated, it shows the final values
 * and stops. Animated, it starts a chain in which each step begins when the one before completes:
 * the black overlay fades, GrowBars runs bars and scores up, RevealHighlight fades the highlight
 * in, and ScheduleLevelLoad follows. The tweens reach the bars and scores through the properties
 * registered by DescribeComparison.
 */
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "online/social/social_data_service.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/texture.h"
#include "platform/text/text_mesh.h"
#include "screens/stage/loading_screen.h"
#include "tween/tween_config.h"
#include "tween/tween_updater.h"

namespace {

constexpr int longestName = 10;
constexpr float shortestBar = 0.02f;
constexpr float barHeight = 70;

constexpr float overlayDelay = 0.4f;
constexpr float overlaySeconds = 0.4f;
constexpr float growDelay = 0.2f;
constexpr float growSeconds = 1;
constexpr float highlightSeconds = 0.5f;

const SocialDataService::Comparison& GetComparison() { return SocialDataService::GetOrCreate().GetComparison(); }

// A name of ten characters stays whole; one of eleven keeps its first ten and gains the ellipsis.
std::string Shorten(const std::string& name) {
    return Text::Length(name) > longestName ? Text::Substring(name, 0, longestName) + Formats::ellipsis : name;
}

// Gives the score's share of both scores: 300 against 100 makes 0.75 and 0.25. The divisor is at
// least 1, so two zero scores divide by 1 rather than 0, and the floor of 0.02 still leaves a
// sliver of bar.
float GetBarFraction(float score) {
    return std::max(shortestBar, score / std::max(GetComparison().localScore + GetComparison().rivalScore, 1.0f));
}

}  // namespace

void StageStyle::Describe(Schema& schema) {
    schema.Field("kind", kind);
    schema.Field("colourA", colourA);
    schema.Field("colourB", colourB);
    schema.Field("icon", icon).Required();
    schema.Field("nameKey", nameKey).Required();
}

void LoadingScreen::Side::Describe(Schema& schema) {
    schema.Field("colourRenderer", colourRenderer).Required();
    schema.Field("bar", bar).Required();
    schema.Field("marker", marker).Required();
    schema.Field("nameText", nameText).Required();
    schema.Field("picture", picture).Required();
    schema.Field("scoreText", scoreText).Required();
    schema.Field("highlight", highlight).Required();
}

void LoadingScreen::DescribeComparison(Schema& schema) {
    schema.Field("rivalPanel", rivalPanel).Required();
    schema.Field("local", local);
    schema.Field("rival", rival);
    schema.Field("stageStyles", stageStyles).Required();
    schema.Field("stageNameText", stageNameText).Required();
    schema.Field("styleTint", styleTint).Required();
    schema.Field("styleIcon", styleIcon).Required();
    schema.Field("fadeOverlay", fadeOverlay).Required();
    schema.Field("barSound", barSound).Required();
    schema.Field("defaultPicture", defaultPicture).Required();

    // GrowBars names these four properties in its tweens, so the strings must match there. Each
    // getter reads the stored value, and each setter also updates what is on screen; the other
    // side is captured because SetBarFraction needs it.
    const auto describeSide = [&](const char* barName, const char* scoreName, Side* side, const Side* other) {
        schema.Property(
            barName, side, [](Side* self) { return self->barFraction; },
            [other](Side* self, float value) { SetBarFraction(*self, *other, value); });
        schema.Property(
            scoreName, side, [](Side* self) { return self->scoreValue; },
            [](Side* self, float value) { SetScoreValue(*self, value); });
    };
    describeSide("BarFractionA", "ScoreValueA", &local, &rival);
    describeSide("BarFractionB", "ScoreValueB", &rival, &local);
}

// A fraction of 0.75 scales the bar to 0.75 on y and lifts the marker to 0.75 of 70, which is
// 52.5.
void LoadingScreen::SetBarFraction(Side& side, const Side& other, float fraction) {
    side.barFraction = fraction;
    side.bar->GetTransform().SetLocalScale({1, fraction, 1});
    const Vector3 line = other.marker->GetLocalPosition();
    side.marker->SetLocalPosition({line.x, barHeight * fraction, line.z});
}

void LoadingScreen::SetScoreValue(Side& side, float score) {
    side.scoreValue = score;
    side.scoreText->SetText(std::to_string(Mathf::RoundToInt(score)));
}

void LoadingScreen::ShowComparison(bool animated) {
    const SocialDataService::Comparison& comparison = GetComparison();
    // Must be set before ApplyStyle, which colours it. On equal scores this is the rival's
    // highlight, but a matching style then switches both highlights' objects off.
    winHighlight = (comparison.localScore > comparison.rivalScore ? local : rival).highlight;
    for (const StageStyle& style : stageStyles) {
        if (style.kind == static_cast<int>(comparison.kind)) {
            ApplyStyle(style, comparison.localScore, comparison.rivalScore);
        }
    }

    const auto show = [&](Side& side, Side& other, const std::string& name, Shared<Texture> picture, float score) {
        side.picture->GetMaterial()->SetMainTexture(picture ? picture : defaultPicture);
        side.nameText->SetText(Shorten(name));
        SetBarFraction(side, other, animated ? shortestBar : GetBarFraction(score));
        SetScoreValue(side, animated ? 0 : score);
    };
    show(local, rival, comparison.localName, comparison.localPicture, comparison.localScore);
    show(rival, local, comparison.rivalName, comparison.rivalPicture, comparison.rivalScore);

    Material& highlight = *winHighlight->GetMaterial();
    // Comes after ApplyStyle, which sets the whole colour, alpha included, and would undo a 0 set
    // earlier.
    highlight.SetColor(highlight.GetColor().WithAlpha(animated ? 0 : 1));
    fadeOverlay->GetGameObject().SetActive(animated);
    if (!animated) return;
    fadeOverlay->GetMaterial()->SetColor(Color::black);
    // The overlay is clear after 0.4 + 0.4 = 0.8 seconds, the bars are full at 2.0 and the
    // highlight at 2.5; the load follows half a second later.
    TweenUpdater::To(
        fadeOverlay, overlaySeconds,
        TweenConfig().MaterialColor(Color::clear).SetDelay(overlayDelay).OnComplete(this, &LoadingScreen::GrowBars));
}

void LoadingScreen::ApplyStyle(const StageStyle& style, float localScore, float rivalScore) {
    stageNameText->SetText(Localization::Get(style.nameKey));
    stageNameText->SetColor(style.colourA);
    styleTint->GetMaterial()->SetColor(style.colourA);
    styleIcon->GetMaterial()->SetMainTexture(style.icon);
    winHighlight->GetMaterial()->SetColor(style.colourA);

    const auto paint = [](const Side& side, Color colour, bool leads) {
        side.bar->GetMaterial()->SetColor(colour);
        side.colourRenderer->GetMaterial()->SetColor(colour);
        side.nameText->SetColor(colour);
        side.highlight->GetGameObject().SetActive(leads);
    };
    paint(local, style.colourA, localScore > rivalScore);
    paint(rival, style.colourB, rivalScore > localScore);
}

void LoadingScreen::GrowBars() {
    // The four tweens share one delay and one length, so it is enough for a single one to start
    // the sound and a single one to go on to the highlight.
    const auto grow = [this](const char* property, float end, TweenConfig config = {}) {
        TweenUpdater::To(this, growSeconds,
                         config.FloatProperty(property, end).SetDelay(growDelay).SetEaseType(EaseType::SineOut));
    };
    const SocialDataService::Comparison& comparison = GetComparison();
    grow("ScoreValueA", comparison.localScore);
    grow("ScoreValueB", comparison.rivalScore);
    grow("BarFractionA", GetBarFraction(comparison.localScore),
         TweenConfig().OnIterationStart(this, &LoadingScreen::PlayBarSound));
    grow("BarFractionB", GetBarFraction(comparison.rivalScore),
         TweenConfig().OnComplete(this, &LoadingScreen::RevealHighlight));
}

void LoadingScreen::PlayBarSound() {
    barSound->SetVolume(GameState::GetVolumeA());
    barSound->Play();
}

void LoadingScreen::RevealHighlight() {
    // Reads the colour back to keep the style's tint and change the alpha alone.
    const Color opaque = winHighlight->GetMaterial()->GetColor().WithAlpha(1);
    TweenUpdater::To(winHighlight, highlightSeconds,
                     TweenConfig().MaterialColor(opaque).OnComplete(this, &LoadingScreen::ScheduleLevelLoad));
}
