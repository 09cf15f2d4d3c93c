// The presentation of the results, from the prepared view to the final score.

#include "effects/animation/animation_sequencer.h"
#include "effects/motion/unscaled_curve_mover.h"
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "foundation/statistics_tracker.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/text/text_mesh.h"
#include "progression/player_progress.h"
#include "screens/results/results_row.h"
#include "screens/results/results_screen.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/color_holder.h"
#include "ui/missions/save_keys.h"
#include "ui/missions/saved_state_widget.h"
#include "ui/screen_curtain.h"
#include "ui/text/count_up_counter.h"

namespace {

// MoveCursor and PrepareView add this to a place, so the targets handed to MoveCursor are given
// without it.
constexpr Vector3 cursorLift{0, 0, -5};
constexpr Vector3 allItemsCursorShift{0, -2, 0};
constexpr float cursorSeconds = 0.25f;
constexpr int fullPercent = 100;
constexpr int phaseBeforeFirstResults = 2;

/// Something for a coroutine to await.
struct Occurrence {
    bool IsDone() const { return happened; }
    bool happened = false;
};

// Turns the next raise into a flag to await. An earlier raise goes unseen, so this has to be
// called before whatever causes it. It also clears the listener's former handlers on the event.
// The handler shares ownership of the flag, which therefore outlives a stopped coroutine.
Shared<Occurrence> NextRaise(Event<>& event, Script* listener) {
    const auto occurrence = std::make_shared<Occurrence>();
    event.RemoveAll(listener);
    event.Add(listener, [occurrence] { occurrence->happened = true; });
    return occurrence;
}

Vector3 PlaceOf(const Ref<ResultsRow>& row) { return row->GetTransform().GetLocalPosition(); }

/// From one row to the next below, which is 18 at 3:4 and more where a tall screen spreads the rows.
Vector3 StepBetween(const Ref<ResultsRow>& upper, const Ref<ResultsRow>& lower) {
    return PlaceOf(lower) - PlaceOf(upper);
}

/// Shrinks the text to its box, where it has one.
void SetFitted(TextMesh& mesh, std::string text) {
    mesh.SetText(std::move(text));
    if (const Ref<LocalizedText> box = mesh.GetComponent<LocalizedText>()) box->FitToBounds();
}

}  // namespace

void ResultsScreen::PrepareView() {
    ComputeResults();
    SetFitted(*titleText, Localization::Get(GameState::IsMode0() ? stageTitleKey : otherTitleKey) +
                              Formats::groupSeparator + Text::ZeroPadded(GameState::GetLevel(), Formats::numberDigits));
    levelScoreCounter->Setup(result.levelScore, result.levelScore);
    SetTotal(0);
    SetFitted(*captionText, Localization::Get("results.score"));

    for (const Ref<ResultsRow>& row : {coinRow, waveRow, killRow, noDamageRow, allItemsRow}) row->HideValues();
    noDamageRow->GetGameObject().SetActive(false);
    allItemsRow->GetGameObject().SetActive(false);
    PrepareMedals();
    cursor->GetTransform().SetLocalPosition(PlaceOf(coinRow) + cursorLift);

    backdrop->SetEnabled(!overClosingScene);
    promptPanel->Show(true);
    ShowEndControls(false);
    // Happens at phase 2 only: the phase drops to 1, so the next results skip it.
    if (PlayerProgress::GetPhase() == phaseBeforeFirstResults) {
        PlayerProgress::SetPhase(phaseBeforeFirstResults - 1);
        StatisticsTracker::MarkOnce();
    }
}

void ResultsScreen::PrepareMedals() {
    shownMultiplier = GetBaseMultiplier();
    multiplierPanel->HideImmediate();
    multiplierRow->SetActive(false);
    const int difficulty = GameState::GetLevelSetting();
    if (difficultyMaterials.HasIndex(difficulty)) difficultyBadge->SetMaterial(difficultyMaterials[difficulty]);
    difficultyBadge->GetGameObject().SetActive(false);

    const List<Ref<SavedStateWidget>>& goals = SaveKeys::GetInstance().GetGoals();
    for (int i = 0; i < medals.Count(); ++i) {
        // Giving the material also marks the medal as earned. RevealNextMedal looks for medals
        // that are earned but hidden, so each one is hidden here, earned or not.
        if (goals.HasIndex(i) && goals[i]->GetFlag()) medals[i].SetMaterial(goals[i]->doneMaterial);
        medals[i].SetVisible(false);
    }
}

void ResultsScreen::StartSequence() {
    ScreenCurtain::OnUncovered.Remove(this, &ResultsScreen::StartSequence);
    if (playSequenceOnUncover) {
        entryPanel->HideImmediate();
        entryPanel->Show(true);
        StartCoroutine(CountResults());
    }
    OnShown.Raise();
}

void ResultsScreen::SpeedUp() {
    // Only the first touch applies the factor. What starts later reads spedUp and gets its speed
    // from Count, ShowBonusRow or ShowFinalScore.
    if (std::exchange(spedUp, true)) return;
    for (const auto& sequencer : GetComponentsInChildren<AnimationSequencer>()) sequencer->ScaleSpeed(speedFactor);
    for (const auto& counter : GetComponentsInChildren<CountUpCounter>()) counter->SpeedUp(speedFactor);
}

// Runs strictly in order, each step awaiting the one before. A row is also given the place below
// it, since the cursor moves on while the row still counts.
Routine ResultsScreen::CountResults() {
    co_await AddBonusToTotal(result.levelScore);
    co_await CountRow(coinRow, result.coinPercent, 0, result.coinBonus, PlaceOf(waveRow));
    co_await CountRow(waveRow, result.wavesCleared, result.waveCount, result.waveBonus, PlaceOf(killRow));
    co_await CountRow(killRow, result.killPercent, 0, result.killBonus, PlaceOf(noDamageRow));
    co_await CountNoDamageRow();
    co_await CountMultiplier();
    if (result.allItemsOwned) co_await CountAllItemsRow();
    ShowFinalScore();
}

Routine ResultsScreen::CountRow(Ref<ResultsRow> row, int value, int maximum, int bonus, Vector3 nextPlace) {
    co_await WaitForStep();
    row->GetGameObject().SetActive(true);
    row->counter->GetGameObject().SetActive(true);
    // Percentages pass a maximum of 0 and count without one, while 7 waves of 10 count from 0 to 7
    // with 10 as the maximum.
    maximum > 0 ? row->counter->SetupWithMaximum(0, value, maximum) : row->counter->Setup(0, value);
    MoveCursor(nextPlace);
    co_await Count(row->counter);
    if (bonus <= 0) co_return;
    co_await ShowBonusRow(row, bonus);
    co_await AddBonusToTotal(bonus);
}

Routine ResultsScreen::CountNoDamageRow() {
    // The place below is extrapolated from the two rows above it: rows at y -36 and -54 give a
    // step of -18 and a target of -72.
    const Vector3 below = PlaceOf(noDamageRow) + StepBetween(killRow, noDamageRow);
    if (result.noDamageBonus > 0) {
        co_await CountRow(noDamageRow, fullPercent, 0, result.noDamageBonus, below);
        co_return;
    }
    co_await WaitForStep();
    noDamageRow->GetGameObject().SetActive(true);
    MoveCursor(below);
    co_await AwaitCursor();
    co_await WaitForStep();
    achievedObject->SetActive(false);
    missedObject->SetActive(true);
    co_await WaitForStep();
}

Routine ResultsScreen::CountMultiplier() {
    multiplierRow->SetActive(true);
    MoveCursor(result.allItemsOwned ? cursorHome + allItemsCursorShift : cursorHome);
    // Without the all-items row the cursor has nowhere further to go and vanishes on arrival.
    // Otherwise CountAllItemsRow still needs it and hides it later.
    if (!result.allItemsOwned) cursor->OnFinished.Add(this, [this] { cursorVisual->SetActive(false); });
    ShowMultiplier();

    awaitingMedals = true;
    // A hurried count reveals the medals in one go. Otherwise the clip's events do it, and the
    // last loop waits until RevealNextMedal clears the flag.
    if (spedUp) {
        while (awaitingMedals) RevealLastMedal();
    } else {
        medalAnimation->Play();
    }
    while (awaitingMedals) co_await NextFrame{};
}

Routine ResultsScreen::CountAllItemsRow() {
    co_await WaitForStep();
    allItemsRow->GetGameObject().SetActive(true);
    allItemsRow->counter->GetGameObject().SetActive(true);
    allItemsRow->counter->Setup(0, fullPercent);
    MoveCursor(PlaceOf(allItemsRow) + StepBetween(killRow, noDamageRow));
    co_await AwaitCursor();
    cursorVisual->SetActive(false);
    co_await Count(allItemsRow->counter);
    // Without an amount the authored text stays, and nothing is added to the total here;
    // ShowFinalScore sets the end figure.
    co_await ShowBonusRow(allItemsRow, std::nullopt);
    co_await WaitForStep();
}

Routine ResultsScreen::ShowBonusRow(Ref<ResultsRow> row, std::optional<int> bonus) {
    // Has to come before ShowBonus, since activating the bonus starts the sequencer.
    const Shared<Occurrence> played = NextRaise(row->sequencer->OnFinished, this);
    row->ShowBonus(bonus, highlight->color);
    if (spedUp) row->sequencer->ScaleSpeed(speedFactor);
    co_await played;
}

Routine ResultsScreen::AddBonusToTotal(int bonus) {
    // A bonus of 200 on 1000 counts from 1000 to 1200. displayedTotal then holds the end value
    // while the counter is still running.
    totalCounter->Setup(displayedTotal, displayedTotal + bonus);
    displayedTotal += bonus;
    co_await Count(totalCounter);
}

Routine ResultsScreen::Count(Ref<CountUpCounter> counter) {
    // Listens before Play, so that a counter which finishes at once cannot leave the sequence
    // waiting.
    const Shared<Occurrence> counted = NextRaise(counter->OnFinished, this);
    counter->Play();
    if (spedUp) counter->SpeedUp(speedFactor);
    co_await counted;
}

// To be called while the cursor is still moving: an arrival before the call goes unseen, and the
// wait would last until another move ends.
Routine ResultsScreen::AwaitCursor() {
    const Shared<Occurrence> arrived = NextRaise(cursor->OnFinished, this);
    co_await arrived;
}

// The length is fixed when the wait starts, so a touch shortens just the following ones, to 0.
Routine ResultsScreen::WaitForStep() { co_await WaitForSeconds{spedUp ? 0 : stepWait}; }

void ResultsScreen::MoveCursor(Vector3 target) {
    cursor->Play(false, cursor->GetTransform().GetLocalPosition(), target + cursorLift, cursorSeconds);
}

void ResultsScreen::SetTotal(int total) {
    displayedTotal = total;
    totalCounter->Setup(total, total);
}

void ResultsScreen::ShowMultiplier() {
    multiplierText->SetText(Text::Format(multiplierFormat, shownMultiplier));
    multiplierPanel->ShowImmediate(true);
    difficultyBadge->GetGameObject().SetActive(true);
    SetTotal(result.subtotal);
}

// Each call reveals the first medal that is earned and still hidden, and the wait ends once the
// search gets to the last place or past it. With three medals and the first two earned, two calls
// stop at 0 and 1; the third finds none, gets to 3 and clears awaitingMedals.
void ResultsScreen::RevealNextMedal() {
    int next = 0;
    while (medals.HasIndex(next) && (!medals[next].IsEarned() || medals[next].IsVisible())) ++next;
    if (medals.HasIndex(next)) RevealMedal(next);
    if (next < medals.Count() - 1) return;
    medalAnimation->Stop();
    awaitingMedals = false;
}

void ResultsScreen::RevealLastMedal() {
    RevealNextMedal();
    HighlightFullSet();
}

void ResultsScreen::RevealMedal(int index) {
    medals[index].SetVisible(true);
    multiplierText->SetText(Text::Format(multiplierFormat, ++shownMultiplier));
    // With a subtotal of 1000 and a multiplier of 6 so far, this medal shows 7 and 7000.
    SetTotal(result.subtotal * shownMultiplier);
    // Hidden first, so that Show brings the panel in anew for each medal.
    multiplierPanel->HideImmediate();
    multiplierPanel->Show(true);
    PlaySound(medalClip);
}

void ResultsScreen::HighlightFullSet() {
    if (!std::ranges::all_of(medals, &ResultsMedalView::IsEarned)) return;
    difficultyBadge->GetMaterial()->SetColor(highlight->color);
    secondBadge->GetMaterial()->SetColor(highlight->color);
}

void ResultsScreen::ShowFinalScore() {
    // Sets the computed score outright, so the screen ends on it whatever the count has shown.
    SetTotal(result.finalScore);
    if (newBest) {
        totalCounter->GetComponent<TextMesh>()->SetColor(highlight->color);
        SetFitted(*captionText, Localization::Get("results.newBest"));
        captionText->SetColor(highlight->color);
        PlaySound(newBestClip);
        if (newBestObject) newBestObject->SetActive(true);
    }
    // A later StartSequence then raises OnShown without counting again.
    playSequenceOnUncover = false;
    ShowEndControls(true);
    if (!spedUp) return;
    // These groups were switched on just now, after the touch that set spedUp, so their sequencers
    // get the factor here.
    for (const Ref<GameObject>& group : endControls) {
        for (const auto& sequencer : group->GetComponentsInChildren<AnimationSequencer>()) {
            sequencer->ScaleSpeed(speedFactor);
        }
    }
}

void ResultsScreen::ShowEndControls(bool shown) {
    for (const Ref<GameObject>& group : endControls) group->SetActive(shown);
}

void ResultsScreen::PlaySound(const Shared<AudioClip>& clip) const {
    GetComponent<AudioSource>()->PlayOneShot(clip, GameState::GetVolumeA());
}
