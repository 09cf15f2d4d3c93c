/*
 * Formats the score as grouped digits and writes the same string to the text and its shadow.
 * Counting and wobble come from ScoreCounter, which calls Draw.
 */
#include "effects/text/text_score_counter.h"

#include "platform/text/text_mesh.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(TextScoreCounter);

namespace {

constexpr int shownDigits = 9;
constexpr int groupDigits = 3;

}  // namespace

void TextScoreCounter::Describe(Schema& schema) {
    schema.Field("wobbleTransform", wobbleTransform).Required();
    schema.Field("mainText", mainText).Required();
    schema.Field("mainColor", mainColor);
    schema.Field("shadowText", shadowText).Required();
    schema.Field("shadowColor", shadowColor);
}

void TextScoreCounter::Start() {
    ScoreCounter::Start();
    mainText->SetColor(mainColor);
    shadowText->SetColor(shadowColor);
    PlaceAtTopOfView();
    if (IsTextLookInUse()) GameCamera::OnCameraEvent.Add(this, &TextScoreCounter::Refresh);
}

void TextScoreCounter::SetText(int value) {
    const std::string digits = Text::ZeroPadded(value, shownDigits);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Groups count from the right, so 1234567 becomes "001 234 567". The test for `i > 0`
        // keeps a space off the front, where nine remaining digits also divide by three.
        if (i > 0 && (digits.size() - i) % groupDigits == 0) text += ' ';
        text += digits[i];
    }
    mainText->SetText(text);
    shadowText->SetText(text);
}
