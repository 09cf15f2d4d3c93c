/*
 * Keeps the HUD's readouts in step with play: stars, power-up stocks, gun level, health, the chain
 * bar and the timer. Events bring in new values, and RefreshAll reads them all afresh after a
 * start or a visit to the shop. The chain bar alone is animated here, with OnChainChanged setting
 * a target that EaseChainBar approaches frame by frame. The rest chooses one of the button groups
 * by the ship's place on screen and keeps it within the edges. Stock and health calls write to the
 * group that activeGroup names.
 */
#include "effects/animation/blink_components.h"
#include "effects/meshes/quad_mesh.h"
#include "foundation/display/screen_resolution.h"
#include "foundation/game_config.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "levels/hud/hud_controller.h"
#include "levels/hud/hud_timer.h"
#include "levels/level_manager.h"
#include "platform/animation/animation.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "screens/shop/power_up_shop_screen.h"
#include "ship/player_ship_base.h"
#include "tween/transitions/color_fade.h"
#include "ui/menu_camera.h"
#include "ui/text/text_colors.h"
#include "ui/ui_manager.h"
#include "world/game_camera.h"
#include "world/pickups/pickup_kinds.h"

namespace {

constexpr float lowHealth = 0.25f;
// Easing covers a share of the gap each frame and would never quite arrive, so the last hundredth
// is jumped.
constexpr float chainSnapDistance = 0.01f;

// Narrows the texture window along with the quad, so the picture is cut off rather than squeezed.
// A bar 200 wide at 0.5 becomes 100 wide and shows half its texture.
void FillBar(QuadMesh& bar, float fullWidth, float fill) {
    bar.size.x = fullWidth * Mathf::Clamp01(fill);
    bar.uvRect.width = fill;
    bar.Build();
}

// Needs a main ship, which callers must make sure of.
Vector3 GetShipPixel() {
    return GameCamera::Instance->GetTargetObject()->WorldToScreenPoint(PlayerShipBase::mainShip->GetPosition());
}

}  // namespace

void HudController::SubscribeToIndicators() {
    LevelManager::OnChainChanged.AddWhileEnabled(this, &HudController::OnChainChanged);
    PlayerShipBase::OnPickupCollected.AddWhileEnabled(this, [this](PickupBase&, int, int total) { ShowStars(total); });
    PlayerShipBase::OnWeaponLevelUp.AddWhileEnabled(this, &HudController::OnWeaponLevelUp);
    PowerPickupA::OnCollected.AddWhileEnabled(this, &HudController::ShowStocks);
    PowerPickupB::OnCollected.AddWhileEnabled(this, &HudController::ShowStocks);
    AddonPickup::OnCollected.AddWhileEnabled(this, &HudController::ShowStocks);
    UiManager::OnStartPressed.AddWhileEnabled(this, &HudController::RefreshAll);
    PowerUpShopScreen::OnDone.AddWhileEnabled(this, &HudController::RefreshAll);
    HudTimer::OnTimerEvent0.AddWhileEnabled(this, &HudController::OnTimerChanged);
}

void HudController::RefreshAll() {
    ShowStars(PlayerProgress::GetStars());
    // The loop runs on the member itself because ShowStocks writes to the active group. Both
    // layouts are thus up to date before either is shown.
    for (activeGroup = 0; activeGroup < buttonGroups.Count(); ++activeGroup) ShowStocks();
    activeGroup = 0;
    const ItemStore& items = ItemStore::GetInstance();
    // Item effect C lights every segment. Otherwise the larger of item sum and card bonus counts:
    // 2 and 3 give 3.
    const int level = items.HasItemEffectC() ? healthSegments.Count() : items.GetItemSumB();
    ShowHealthSegments(std::max(level, CardManager::GetInstance().GetActiveCardBonus10()));
}

void HudController::ShowStocks() {
    ShowStockA(PlayerProgress::GetStock0());
    ShowStockB(PlayerProgress::GetStock1());
    ShowStockC(PlayerProgress::GetStock2());
}

// A long balance shrinks to its box, which ends short of the score.
void HudController::ShowStars(int total) {
    starText->SetText(std::to_string(total));
    if (const Ref<LocalizedText> box = starText->GetComponent<LocalizedText>()) box->FitToBounds();
}

void HudController::ShowHealthPercent(float fraction) {
    TextMesh& text = *Group().healthPercentText;
    // Rounded up, so a ship with any health left never reads 0%. At exactly 25% the text is
    // already red.
    text.SetText(Text::Format("{0}%", Mathf::CeilToInt(fraction * 100)));
    TextMeshUtil::SetColorKeepAlpha(text, fraction > lowHealth ? Color::white : Color::red);
}

void HudController::OnWeaponLevelUp(int kind) {
    if (kind != EquipmentKeys::mainGun) return;
    ShowHealthSegments(PlayerShipBase::mainShip->GetMainGunLevel());
    healthFade->Show(true);
}

void HudController::ShowHealthSegments(int count) {
    // Half steps take segments off the end: with 10 segments and 4 levels per step, the last 2 are
    // switched off.
    const int hidden = CardManager::GetInstance().HasHalfLevelSteps() ? GameConfig::GetInstance().levelsPerStep / 2 : 0;
    const int lit = Mathf::Clamp(count, 0, healthSegments.Count());
    for (int i = 0; i < healthSegments.Count(); ++i) {
        const HealthSegment& segment = healthSegments[i];
        const Color colour = i < lit ? segment.fullColour : segment.emptyColour;
        healthFade->SetRendererBaseAlpha(*segment.renderer, colour.a);
        // The fade is given the segment's own alpha, and the material gets it scaled by the fade's
        // present value. A colour of alpha 0.8 halfway through is drawn at 0.4, so a change does
        // not flash at full strength.
        segment.renderer->GetMaterial()->SetColor(colour.WithAlpha(colour.a * healthFade->GetCurveValue()));
        segment.renderer->GetGameObject().SetActive(i < healthSegments.Count() - hidden);
    }
    if (lit > 0) BlinkHealthSegment(lit - 1);
}

// Blinks the topmost lit segment. If the one below is still blinking, the new one takes over its
// phase and remaining delay, so the two stay in time.
void HudController::BlinkHealthSegment(int index) {
    const HealthSegment& segment = healthSegments[index];
    const Ref<ColorBlink> before = index > 0 ? healthSegments[index - 1].blink : nullptr;
    if (!before || !before->IsRunning()) return segment.blink->Start(segment.fullColour, segment.emptyColour);
    segment.blink->ResumeFrom(before->IsShowingFirst(), before->GetElapsed(), segment.fullColour, segment.emptyColour,
                              before->GetDelayLeft());
}

void HudController::OnChainChanged(int from, int count, int to, int tier) {
    // The bar is full one short of the next tier: from 10 to 20, a count of 15 gives 5/9 and 19
    // gives 1. The tiers must lie at least 2 apart, or this divides by zero.
    chainProgress = static_cast<float>(count - from) / static_cast<float>(to - from - 1);
    // A full bar stays full until its tier is paid.
    if (chainTarget != 1) chainTarget = count == to ? 1 : chainProgress;
    SetChainBarFill(chainProgress);
    chainText->SetText(LevelManager::Instance->GetChainCaption(tier));

    // Both tests compare with the old tier, so chainTier is updated last. A falling tier restarts
    // the bar without the animation.
    if (tier > chainTier) chainBarAnimation->Play();
    if (tier != chainTier || count == 0) RestartChainBar();
    chainTier = tier;
}

// Empties the bar and lets it climb again to the present progress, which also releases a target
// held at full.
void HudController::RestartChainBar() {
    chainShown = 0;
    chainTarget = chainProgress;
    SetChainBarFill(0);
}

void HudController::EaseChainBar() {
    if (chainShown == chainTarget || chainBarAnimation->IsPlaying()) return;
    // At speed 10 and 0.02 seconds a frame, a fifth of the gap closes each time: towards 0.5 the
    // bar goes 0, 0.1, 0.18.
    chainShown = Mathf::Lerp(chainShown, chainTarget, chainBarSpeed * Time::GetDeltaTime());
    if (std::abs(chainShown - chainTarget) < chainSnapDistance) chainShown = chainTarget;
    SetChainBarFill(chainShown);
}

void HudController::SetChainBarFill(float fill) { FillBar(*chainBar, chainBarWidth, fill); }

void HudController::OnTimerChanged(bool show, float fill, float seconds, Color colour) {
    FillBar(*timerBar, timerBarWidth, fill);
    // Rounded before it is split, so 59.6 seconds become one minute and 0 seconds rather than 0
    // minutes and 60.
    const int total = Mathf::RoundToInt(seconds);
    const auto field = [](int value) { return Text::ZeroPadded(value, Formats::numberDigits); };
    timerText->SetColor(colour);
    timerText->SetText(show ? field(total / 60) + Formats::timeSeparator + field(total % 60) : "");
}

void HudController::ChooseButtonGroup() {
    const Vector3 pixel = GetShipPixel();
    const float x = pixel.x / static_cast<float>(ScreenResolution::GetWidth());
    const float y = pixel.y / static_cast<float>(ScreenResolution::GetHeight());
    // With the default edges, a ship at x 0.05 or at y 0.95 gets group 1 and one in the middle
    // gets group 0. There must be two groups for this.
    activeGroup = x <= layoutEdges.x || (y > layoutEdges.z && y >= layoutEdges.w) ? 1 : 0;
    for (int i = 0; i < buttonGroups.Count(); ++i) buttonGroups[i].root->GetGameObject().SetActive(i == activeGroup);
}

// Gives the full margin while the outer button has stock or is still on screen, and half if only
// button A is there. With neither, minus infinity moves the limit out of reach, so the group
// simply follows the ship.
float HudController::GetSideMargin(const PowerUpButton& outerButton, int outerStock) {
    if (outerStock > 0 || outerButton.IsVisibleInHierarchy()) return groupEdgeMargin;
    if (PlayerProgress::GetStock0() > 0 || Group().buttonA->IsVisibleInHierarchy()) return groupEdgeMargin / 2;
    return -Mathf::Infinity;
}

void HudController::PlaceButtonGroup() {
    if (!PlayerShipBase::mainShip) return;
    const Camera& camera = *MenuCamera::GetInstance().camera;
    const Vector3 pixel = GetShipPixel();
    const int width = ScreenResolution::GetWidth();
    const auto edgeAt = [&](int x) { return camera.ScreenToWorldPoint({static_cast<float>(x), 0, 0}).x; };

    Vector3 place = camera.ScreenToWorldPoint(pixel);
    if (pixel.x >= static_cast<float>(width / 2)) {
        // On the right half button B is the outer one, on the left half button C. With the edge at
        // 20 and a margin of 5, a ship at 18 has its buttons held at 15.
        place.x = std::min(place.x, edgeAt(width) - GetSideMargin(*Group().buttonB, PlayerProgress::GetStock1()));
    } else {
        place.x = std::max(place.x, edgeAt(0) + GetSideMargin(*Group().buttonC, PlayerProgress::GetStock2()));
    }
    Group().root->SetPosition({place.x, place.y, Group().root->GetPosition().z});
}
