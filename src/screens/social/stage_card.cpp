/*
 * Fills one stage's card from its two scores and runs its showing and hiding. Refresh sets the
 * texts, placeholders and markers and ties the transition's shown event to OnRevealed; Show then
 * starts the transition, and its end raises that event for whoever owns the card.
 */
#include "screens/social/stage_card.h"

#include "foundation/utilities/text_util.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text_mesh.h"
#include "tween/transitions/show_hide_transition.h"

namespace {

// Zero is a score, and only a negative value brings up the placeholder. The text then keeps its
// old content, hidden.
void ShowScore(int score, const Ref<TextMesh>& text, const Ref<GameObject>& placeholder) {
    const bool hasScore = score >= 0;
    if (hasScore) text->SetText(TextUtil::FormatScore(score));
    text->GetGameObject().SetActive(hasScore);
    placeholder->SetActive(!hasScore);
}

}  // namespace

void StageCard::Describe(Schema& schema) {
    schema.Field("root", root).Required();
    schema.Field("visual", visual).Required();
    schema.Field("localAheadMarker", localAheadMarker).Required();
    schema.Field("friendAheadMarker", friendAheadMarker).Required();
    schema.Field("scoredObject", scoredObject).Required();
    schema.Field("unscoredObject", unscoredObject).Required();
    schema.Field("localScoreText", localScoreText).Required();
    schema.Field("friendScoreText", friendScoreText).Required();
    schema.Field("localPlaceholder", localPlaceholder).Required();
    schema.Field("friendPlaceholder", friendPlaceholder).Required();
    schema.Field("localScore", localScore);
    schema.Field("friendScore", friendScore);
}

void StageCard::Refresh() {
    // Removing first keeps a single subscription however often the card is refreshed; a second one
    // would raise OnRevealed twice for one showing.
    visual->OnShown.Remove(this, &StageCard::RaiseRevealed);
    visual->OnShown.Add(this, &StageCard::RaiseRevealed);
    // Since no score is -1, a score of 0 is ahead of none at all. Equal values, two missing scores
    // included, light neither marker.
    localAheadMarker->SetActive(localScore > friendScore);
    friendAheadMarker->SetActive(localScore < friendScore);
    const bool isScored = localScore >= 0 || friendScore >= 0;
    scoredObject->SetActive(isScored);
    unscoredObject->SetActive(!isScored);
    ShowScore(localScore, localScoreText, localPlaceholder);
    ShowScore(friendScore, friendScoreText, friendPlaceholder);
}

void StageCard::Show(bool on) {
    visual->Show(on);
    if (!on) return;
    // The sound is optional, and hiding returns before it.
    if (const Ref<AudioSource> sound = root->GetComponent<AudioSource>()) sound->Play();
}

void StageCard::HideImmediate() { visual->ShowImmediate(false); }
