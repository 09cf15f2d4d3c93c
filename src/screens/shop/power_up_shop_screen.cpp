/*
 * Runs the shop shown before a level, with its power-ups, an occasional gift and the hint about
 * the active card. When the loading screen is dismissed, ShowShop opens the screen, Prepare
 * settles the stocks and may pick a gift, and the curtain is lifted. Once it is off, RunGift hands
 * the gift over. Clicks and navigation commands meet in Buy and Done, which check for themselves
 * whether they may act. After a change of stock or stars, Refresh has to run to bring the panels
 * and the balance up to date.
 */
#include "screens/shop/power_up_shop_screen.h"

#include "foundation/input_layer.h"
#include "foundation/localization/localized_text.h"
#include "foundation/prefs_store.h"
#include "levels/level_hint_selector.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/text/text_mesh.h"
#include "progression/cards/card_manager.h"
#include "progression/event_window.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "screens/stage/loading_screen.h"
#include "ship/player_ship_base.h"
#include "tween/transitions/fade_transition.h"
#include "ui/controls/touch_button.h"
#include "ui/menu_camera.h"
#include "ui/screen_curtain.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(PowerUpShopScreen);

namespace {

constexpr int unarmedLevel = 5;
constexpr int unarmedEventLevel = 4;
constexpr int starterCard = 1;
/// The share of the greatest pressure that makes a press hard.
constexpr float hardPressShare = 0.6f;
/// UI units below the ship.
constexpr float hintDrop = 10;
// The share of the remaining distance covered per second, before scaling by the frame time.
constexpr float hintFollowRate = 8;
constexpr float cardHintHideSeconds = 0.25f;

enum class Command { BuyBlast = 2, BuyShield = 3, BuyBeam = 4 };

bool IsGiftDue() { return ItemStore::GetInstance().IsItemActiveF(); }

// The touch id serves as an index, so one past the current count is refused before it is read. If
// the greatest pressure is 5, a press is hard above 3.
bool IsPressingHard(int touchId) {
    if (!Input::IsTouchPressureSupported() || touchId >= Input::GetTouchCount()) return false;
    const Touch touch = Input::GetTouch(touchId);
    return touch.pressure > hardPressShare * touch.maximumPossiblePressure;
}

}  // namespace

// The event's level matters only in the mode asked for here. In other modes an event at level 4
// leaves the shop available.
bool PowerUpShopScreen::IsShopAvailable() {
    if (GameState::GetLevel() == unarmedLevel) return false;
    return !GameState::IsMode2() || EventWindow::GetInstance().GetLevel() != unarmedEventLevel;
}

void PowerUpShopScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("panels", panels).Required();
    schema.Field("balanceGroup", balanceGroup).Required();
    schema.Field("balanceLabel", balanceLabel).Required();
    schema.Field("maximumLabelKey", maximumLabelKey).Required();
    schema.Field("doneButton", doneButton).Required();
    schema.Field("extraControls", extraControls);
    schema.Field("decorations", decorations);
    schema.Field("levelHintText", levelHintText).Required();
    schema.Field("giftDelay", giftDelay);
    schema.Field("giftPause", giftPause);
    schema.Field("alwaysLatch", alwaysLatch);
    schema.Field("hint", hint).Required();
    schema.Field("cardIndicator", cardIndicator).Required();
    schema.Field("cardHintPanel", cardHintPanel).Required();
    schema.Field("cardHintTexts", cardHintTexts).Required();
    schema.Field("cardHintBackground", cardHintBackground).Required();
}

void PowerUpShopScreen::Awake() {
    ScreenBase::Awake();
    // Prepare lights segments, so the panels must have collected them by then.
    for (PowerUpPanel& panel : panels) panel.BuildSegments();
}

void PowerUpShopScreen::OnEnable() {
    ScreenBase::OnEnable();
    for (const PowerUpPanel& panel : panels) {
        panel.button->OnHardPress.AddWhileEnabled(this, [this, mode = panel.GetPressureMode()] {
            PlayerShipBase::SetPressureMode(mode);
            UpdatePressureMarkers();
        });
    }
    LoadingScreen::OnDismissed.AddWhileEnabled(this, &PowerUpShopScreen::ShowShop);
    hint->OnShown.AddWhileEnabled(this, &PowerUpShopScreen::ShowHint);
    PlayerShipBase::OnShowcaseSettled.AddWhileEnabled(this, &PowerUpShopScreen::ShowHint);
}

FadeTransition& PowerUpShopScreen::GetFade() const { return *transition.As<FadeTransition>(); }

void PowerUpShopScreen::ShowShop() {
    // Opening comes before lifting the curtain, so the panels are ready when they are seen and
    // OnUncovered is already listening.
    Open();
    ScreenCurtain::GetInstance().Show(false);
}

void PowerUpShopScreen::Open() {
    ScreenBase::Open();
    GameCamera::Instance->SetCameraEnabled(true, true, false);
    Prepare();
    OnOpened.Raise();
    ScreenCurtain::OnUncovered.AddUnique(this, &PowerUpShopScreen::OnUncovered);
}

void PowerUpShopScreen::Prepare() {
    const bool isAvailable = IsShopAvailable();
    const bool ownsAny = std::ranges::any_of(panels, &PowerUpPanel::IsOwned);
    for (const PowerUpPanel& panel : panels) {
        // Runs even where the shop is unavailable, so leftover units do not slip into such a
        // level. The bonus is added further down because this reset would wipe it.
        panel.ResetStock();
        // Owning one power-up is enough to show all panels, and the others then appear locked. A
        // due gift shows them to a player who owns none.
        panel.root->SetActive(isAvailable && (ownsAny || IsGiftDue()));
        if (!isAvailable || !panel.IsOwned()) continue;
        panel.AddBonus();
        panel.SetSegments(GetFade());
    }
    balanceGroup->SetActive(isAvailable && ownsAny);
    levelHintText->SetText(LevelHintSelector::Instance ? LevelHintSelector::Instance->GetHintText() : "");
    if (const Ref<LocalizedText> box = levelHintText->GetComponent<LocalizedText>()) box->FitToBounds();
    hint->HideImmediate();
    cardHintPanel->HideImmediate();
    // Must come before PickGift, which hides the locked markers that Refresh would switch on
    // again.
    Refresh();
    UpdatePressureMarkers();
    if (isAvailable && IsGiftDue()) PickGift();
    // With a gift picked, the hint waits for the end of RunGift. A due gift that found every stock
    // full leaves gift empty, and the hint shows at once.
    if (!gift) hint->Show(true);
}

void PowerUpShopScreen::Refresh() {
    for (const PowerUpPanel& panel : panels) panel.Refresh(maximumLabelKey);
    cardIndicator->SetActive(CardManager::GetInstance().GetOwnedCardCount() > 1);
    balanceLabel->SetText(std::to_string(PlayerProgress::GetStars()));
}

void PowerUpShopScreen::UpdatePressureMarkers() {
    for (const PowerUpPanel& panel : panels) {
        panel.pressureMarker->SetActive(PlayerShipBase::GetPressureMode() == panel.GetPressureMode());
    }
}

bool PowerUpShopScreen::CanBuyAny() const { return std::ranges::any_of(panels, &PowerUpPanel::CanBuy); }

// Unlike CanBuyAny, this ignores the stars: an owned, unfilled power-up counts even when the
// player cannot pay for it.
bool PowerUpShopScreen::HasAnythingToOffer() const {
    return IsGiftDue() || std::ranges::any_of(panels, [](auto& panel) { return panel.IsOwned() && !panel.IsFull(); });
}

void PowerUpShopScreen::Buy(PowerUp powerUp) {
    const PowerUpPanel& panel = PanelOf(powerUp);
    // Navigation commands arrive without a touch on the button, so a button that is not active has
    // to be ruled out here as well.
    if (!panel.CanBuy() || !panel.button->GetGameObject().IsActiveInHierarchy()) return;
    // The price depends on the units held before the purchase, so paying comes before the stock
    // grows. A player with 1 unit pays the price at index 1 and then holds 2. The price is widened
    // to 64 bits before it is negated.
    PlayerProgress::SetStars(
        PrefsStore::AddToCount(PlayerProgress::GetStars(), -std::int64_t{panel.GetPrice(panel.GetStock())}));
    panel.SetStock(panel.GetStock() + 1);
    panel.SetSegments(GetFade());
    Refresh();
}

// The button's interactable state doubles as the guard against leaving twice, since both a click
// and PlayClickSound lead here. OnDone comes last, when the screen has been closed and the
// decorations are hidden.
void PowerUpShopScreen::Done() {
    if (!doneButton->IsInteractable()) return;
    Close();
    cardHintPanel->Show(false);
    doneButton->SetInteractable(false);
    for (const Ref<GameObject>& decoration : decorations) decoration->SetActive(false);
    OnDone.Raise();
}

// Input.

void PowerUpShopScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    for (const PowerUpPanel& panel : panels) {
        if (&control == panel.button.Get()) return Buy(panel.powerUp);
    }
    if (&control == doneButton.Get()) Done();
    // The card arrows are recognised by their object names, so renaming them in the scene would
    // disconnect them.
    if (control.GetName() == "PreviousCard") ChangeCard(false);
    if (control.GetName() == "NextCard") ChangeCard(true);
}

void PowerUpShopScreen::PlayClickSound() {
    ScreenBase::PlayClickSound();
    Done();
}

void PowerUpShopScreen::Navigate(int command) {
    ScreenBase::Navigate(command);
    // Commands outside the enumeration match no case and have no effect beyond the base class's
    // handling.
    switch (static_cast<Command>(command)) {
        case Command::BuyBlast: return Buy(PowerUp::Blast);
        case Command::BuyShield: return Buy(PowerUp::Shield);
        case Command::BuyBeam: return Buy(PowerUp::Beam);
    }
}

// The latch stays set even if the finger eases off before lifting. With alwaysLatch, any movement
// reported here sets it, whatever the pressure.
bool PowerUpShopScreen::DispatchTouchMoved(int touchId, Camera& camera, Vector3 position) {
    const bool isTaken = ScreenBase::DispatchTouchMoved(touchId, camera, position);
    if (alwaysLatch || IsPressingHard(touchId)) hardPressLatched = true;
    return isTaken;
}

// While the latch is set, -1 replaces the base class's search for a released control.
int PowerUpShopScreen::FindTapReleaseControl(int touchId, Camera& camera, Vector3 position) {
    return hardPressLatched ? -1 : ScreenBase::FindTapReleaseControl(touchId, camera, position);
}

bool PowerUpShopScreen::OnTouchEnded(int touchId, Camera& camera, Vector3 position) {
    hardPressLatched = false;
    return ScreenBase::OnTouchEnded(touchId, camera, position);
}

// The gift.

void PowerUpShopScreen::PickGift() {
    List<PowerUp> candidates;
    for (const PowerUpPanel& panel : panels) {
        panel.lockedMarker->SetActive(false);
        if (!panel.IsFull()) candidates.push_back(panel.powerUp);
    }
    if (candidates.empty()) return;
    gift = candidates[Random::Range(0, candidates.Count())];
    SetShoppingControlsVisible(false);
}

void PowerUpShopScreen::SetShoppingControlsVisible(bool visible) {
    // Asking for visibility does not reveal the button of a power-up that is not owned.
    for (const PowerUpPanel& panel : panels) panel.button->ShowImmediate(visible && panel.IsOwned());
    for (const Ref<TouchControlBase>& control : extraControls) control->ShowImmediate(visible);
}

void PowerUpShopScreen::OnUncovered() {
    // Unsubscribes at once, so later liftings of the curtain do not come here until Open
    // subscribes again.
    ScreenCurtain::OnUncovered.RemoveAll(this);
    if (gift) StartCoroutine(RunGift());
}

// Needs a picked gift, which it takes and clears in one step so that it cannot be given twice.
// Touch input stays off through both waits, keeping purchases by touch from changing the stock in
// between.
Routine PowerUpShopScreen::RunGift() {
    const PowerUpPanel& panel = PanelOf(*std::exchange(gift, std::nullopt));
    InputLayer::SetTouchEnabled(false);
    co_await WaitForSeconds{giftDelay};
    // The stock before the increase is the index of the segment about to be lit: with 1 unit held,
    // segment 1, the second, blinks.
    panel.BlinkSegment(panel.GetStock());
    panel.SetStock(panel.GetStock() + 1);
    panel.SetSegments(GetFade());
    if (PlayerShipBase::mainShip) panel.LendTo(*PlayerShipBase::mainShip);

    co_await WaitForSeconds{giftPause};
    SetShoppingControlsVisible(true);
    // Brings back the locked markers that PickGift hid, and sets buttons and prices by the new
    // stock.
    Refresh();
    InputLayer::SetTouchEnabled(true);
    hint->Show(true);
}

// The card.

void PowerUpShopScreen::ShowHint() {
    // Called when the hint has appeared and again when the ship has settled after a card change.
    // The starter card gets no panel.
    const Card& card = CardManager::GetInstance().GetActiveCard();
    if (card.GetNumber() == starterCard) return;
    cardHintPanel->Show(true);

    const List<std::string> lines = {card.GetTextA(), card.GetTextB(), card.GetTextC()};
    float width = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        cardHintTexts[i]->SetText(lines[i]);
        // Measured after the text is set, since the bounds depend on it. The widest of the three
        // lines decides the width.
        width = std::max(width, cardHintTexts[i]->GetBounds().GetSize().x);
    }
    const auto withX = [](Vector3 vector, float x) { return Vector3{x, vector.y, vector.z}; };
    Transform& panel = cardHintPanel->GetTransform();
    // A width of 12 puts the panel at x -6 and the background, scaled to 12, at x 6, so the two
    // shifts cancel out. Y and z keep their values.
    panel.SetLocalPosition(withX(panel.GetLocalPosition(), -width / 2));
    cardHintBackground->SetLocalScale(withX(cardHintBackground->GetLocalScale(), width));
    cardHintBackground->SetLocalPosition(withX(cardHintBackground->GetLocalPosition(), width / 2));
}

void PowerUpShopScreen::FollowShip() {
    // While the ship is off changing cards, the hint waits where it will come back.
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (!IsVisible() || !ship || ship->GetState() == ShipState::Showcase) return;
    // The ship and the hint are seen by different cameras. The viewport position is common to
    // both, so it carries the ship's place from one world to the other.
    const Vector3 inView = GameCamera::Instance->GetTargetObject()->WorldToViewportPoint(ship->GetPosition());
    const Vector3 onMenu = MenuCamera::GetInstance().camera->ViewportToWorldPoint(inView);
    const Vector3 now = hint->GetTransform().GetPosition();
    const Vector3 goal{onMenu.x, onMenu.y - hintDrop, now.z};
    // Covers part of the gap in each frame, for a soft chase: at 60 frames a second that is 8/60,
    // so a gap of 30 shrinks by 4.
    hint->GetTransform().SetPosition(Vector3::Lerp(now, goal, Time::GetDeltaTime() * hintFollowRate));
}

// Hides the old card's text and sends the ship off, forwards or in reverse. ShowHint fills in the
// new text when OnShowcaseSettled is raised. The duration is set before the call that hides the
// panel, so that it applies to it.
void PowerUpShopScreen::ChangeCard(bool toNext) {
    if (!PlayerShipBase::mainShip) return;
    cardHintPanel->SetDuration(cardHintHideSeconds);
    cardHintPanel->Show(false);
    toNext ? PlayerShipBase::mainShip->EnterShowcase() : PlayerShipBase::mainShip->EnterShowcaseReversed();
}
