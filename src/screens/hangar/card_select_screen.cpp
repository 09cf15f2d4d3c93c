/*
 * Runs the card screen between two moves of the curtain. Open registers for the uncovering, and
 * only then are touches enabled and the active card shown; BeginClose disables touches, draws the
 * curtain and leaves Close to OnCovered. A pick goes through SelectCard, which hides both text
 * groups, and RefreshCard then fills and shows the one that fits. The picked number is kept apart
 * from the card manager's active card, since an incomplete card can be looked at without becoming
 * active.
 */
#include "screens/hangar/card_select_screen.h"

#include "foundation/input_layer.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "progression/cards/card_manager.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(CardSelectScreen);

namespace {

constexpr std::string_view cardButtonPrefix = "Card";
constexpr float markerDrop = 10;

const Card& CardOf(int number) { return CardManager::GetInstance().GetCardEntryByNumber(number)->GetCard(); }

}  // namespace

void CardSelectScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("markers", markers);
    schema.Field("progressGroup", progressGroup).Required();
    schema.Field("infoGroup", infoGroup).Required();
    schema.Field("blockerGroup", blockerGroup);
    schema.Field("progressText", progressText).Required();
    schema.Field("nameText", nameText).Required();
    schema.Field("advantageText", advantageText).Required();
    schema.Field("drawbackText", drawbackText).Required();
    schema.Field("companion", companion);
    schema.Method("PlaceMarkers", &CardSelectScreen::PlaceMarkers);
}

void CardSelectScreen::OnEnable() {
    ScreenBase::OnEnable();
    if (companion) companion->SetActive(true);
    UiManager::OnLeaveAfterCover20.AddWhileEnabled(this, &CardSelectScreen::OpenFromMap);
}

void CardSelectScreen::Start() {
    progressGroup->HideImmediate();
    infoGroup->HideImmediate();
}

void CardSelectScreen::OpenFromMap() {
    Open();
    ScreenCurtain::GetInstance().Show(false);
}

void CardSelectScreen::Open() {
    ScreenBase::Open();
    // A repeated Open adds no second entry, and OnUncovered removes this one, so later uncoverings
    // do not reach a closed screen.
    ScreenCurtain::OnUncovered.AddUnique(this, &CardSelectScreen::OnUncovered);
    if (blockerGroup) {
        blockerGroup->ShowImmediate(true);
        blockerGroup->Show(false);
    }
    CardManager& cards = CardManager::GetInstance();
    cards.SelectActiveCard(cards.GetActiveCard().GetNumber());
    OnOpened.Raise();
}

void CardSelectScreen::OnUncovered() {
    ScreenCurtain::OnUncovered.RemoveAll(this);
    InputLayer::SetTouchEnabled(true);
    // CardsButton::IsNewCardWaiting reads this value, so its badge stays off once the cards have
    // been seen.
    PrefsStore::SetInt(PrefKeys::newestCard, 0);
    SelectCard(CardManager::GetInstance().GetActiveCard().GetNumber());
    // SelectCard may leave the refresh to the end of a hide transition; this call does it at once
    // and drops those registrations.
    RefreshCard();
}

void CardSelectScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    const std::string& name = control.GetName();
    if (name == "Back") return BeginClose();
    if (!name.starts_with(cardButtonPrefix)) return;
    // "Card7" leaves "7" and selects card 7; a name without a number after the prefix selects
    // nothing.
    if (const std::optional<int> number = Text::ParseInt(name.substr(cardButtonPrefix.size()))) SelectCard(*number);
}

void CardSelectScreen::PlayClickSound() {
    BeginClose();
    ScreenBase::PlayClickSound();
}

bool CardSelectScreen::SelectCard(int number) {
    selectedCard = number;
    for (const Ref<ShowHideTransition>& group : {progressGroup, infoGroup}) {
        group->Show(false);
        group->OnHidden.AddUnique(this, &CardSelectScreen::RefreshCard);
    }
    const bool isSelected = CardManager::GetInstance().SelectActiveCard(number);
    // With both groups hidden already, neither will report it.
    if (!progressGroup->IsVisible() && !infoGroup->IsVisible()) RefreshCard();
    return isSelected;
}

void CardSelectScreen::RefreshCard() {
    // The first group to finish hiding leads here, so both registrations go, or the second would
    // run the refresh again.
    progressGroup->OnHidden.RemoveAll(this);
    infoGroup->OnHidden.RemoveAll(this);
    CardManager& cards = CardManager::GetInstance();
    // The answer picks the group: the piece count for a card that is still incomplete, the three
    // texts for an owned one, which is then the active card they are read from.
    const bool isOwned = cards.SelectActiveCard(selectedCard);
    progressGroup->Show(!isOwned);
    infoGroup->Show(isOwned);
    if (!isOwned) {
        return progressText->SetText(
            Text::Format("{}{}{}", CardOf(selectedCard).GetPieceCount(), Formats::countSeparator, Card::PiecesPerCard));
    }
    nameText->SetText(cards.GetActiveTextA());
    advantageText->SetText(cards.GetActiveTextB());
    drawbackText->SetText(cards.GetActiveTextC());
    for (const Ref<LocalizedText>& text : {nameText, advantageText, drawbackText}) text->FitToBounds();
}

void CardSelectScreen::BeginClose() {
    InputLayer::SetTouchEnabled(false);
    ScreenCurtain::OnCovered.AddUnique(this, &CardSelectScreen::OnCovered);
    ScreenCurtain::GetInstance().Show(true);
    if (blockerGroup) blockerGroup->Show(true);
    OnClosing.Raise();
}

void CardSelectScreen::OnCovered() {
    ScreenCurtain::OnCovered.RemoveAll(this);
    Close();
    OnClosed.Raise();
}

void CardSelectScreen::PlaceMarkers() {
    const Ref<Camera> gameCamera = GameCamera::GetStaticRef();
    if (!gameCamera) return;
    for (const Ref<Card>& card : FindObjectsOfType<Card>()) {
        // Card numbers start at 1 and the list at 0, so card 3 uses markers[2]; a card without a
        // marker is skipped.
        if (!markers.HasIndex(card->GetNumber() - 1)) continue;
        Transform& marker = *markers[card->GetNumber() - 1];
        // The viewport point carries the card's place from the main camera over to the game
        // camera. The marker then goes 10 units lower and keeps its own depth.
        const Vector3 inView = Camera::GetMain()->WorldToViewportPoint(card->GetTransform().GetPosition());
        const Vector3 place = gameCamera->ViewportToWorldPoint(inView);
        marker.SetPosition({place.x, place.y - markerDrop, marker.GetPosition().z});
    }
}

std::string CardSelectScreen::WrapInColour(std::string_view text, Color colour) {
    // Clamping keeps each channel within two hex digits: 0.2 gives 51, written 33, and 1.5 is held
    // to 255, written FF.
    const auto byte = [](float channel) { return Mathf::RoundToInt(Mathf::Clamp01(channel) * 255); };
    return Text::Format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(colour.r), byte(colour.g), byte(colour.b),
                        byte(colour.a), text);
}
