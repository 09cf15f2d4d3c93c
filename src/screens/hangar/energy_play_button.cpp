/*
 * Keeps the menu's play button in step with the player's energy and reports presses and plays to
 * listeners. Init subscribes to menu, popup and reveal events; their handlers store what they
 * learn in levelUsable and popupBlocked, then call SetInteractable(true), which weighs both flags
 * against the current energy. RefreshCount draws the number and its colour separately from that
 * decision. Update moves the progress bar until the counter is full and then switches itself off,
 * and OnCountChanged switches it on again.
 */
#include "effects/audio/sound_bank.h"
#include "effects/materials/material_color.h"
#include "foundation/game_state.h"
#include "foundation/names.h"
#include "levels/tiles/level_tile.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "progression/energy_timer.h"
#include "progression/player_progress.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/popups/quit_confirm_popup.h"
#include "screens/popups/reward_ad_popup.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "screens/shop/shop_item_visuals.h"
#include "ui/color_holder.h"
#include "ui/text/text_colors.h"
#include "ui/ui_manager.h"
#include "ui/widgets/texture_progress_bar.h"

VELTRANE_COMPONENT(EnergyPlayButton);

void EnergyPlayButton::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("countText", countText).Required();
    schema.Field("energyColor", energyColor).Required();
    schema.Field("emptyColor", emptyColor).Required();
    schema.Field("progressBar", progressBar);
    schema.Field("playSound", playSound);
    schema.Field("glow", glow);
    schema.Field("energyIcon", energyIcon);
}

void EnergyPlayButton::Init() {
    TouchButton::Init();
    UiManager::OnViewRefreshing.Add(this, &EnergyPlayButton::OnViewRefreshing);
    UiManager::OnConditionUnmet.Add(this, &EnergyPlayButton::OnMenuIdle);
    UiManager::OnConditionMet.Add(this, &EnergyPlayButton::Hide);
    UiManager::OnOpened.Add(this, &EnergyPlayButton::HideAtOnce);
    ShopItemVisuals::OnChanged.Add(this, &EnergyPlayButton::ShowAtOnce);
    UiManager::OnPageSelected.Add(this, [this](UiManager&, LevelTile& tile) { SetLevelUsable(tile.IsPlayable()); });
    FollowPopups();
    FollowReveals();
}

void EnergyPlayButton::FollowPopups() {
    RewardAdPopup::OnOpened.Add(this, [this] { popupBlocked = true; });
    RewardAdPopup::OnClosed.Add(this, [this] { SetPopupBlocked(false); });
    RewardAdPopup::OnRewardClaimed.Add(this, &EnergyPlayButton::Hide);
    QuitConfirmPopup::OnOpened.Add(this, [this] {
        // A hidden button ignores the popup altogether: it is not blocked, and it does not start
        // listening for the close.
        if (!IsVisibleInHierarchy()) return;
        // This subscription outlives the closing, so a second opening of the popup must not add
        // the handler twice.
        QuitConfirmPopup::OnClosed.AddUnique(this, &EnergyPlayButton::OnQuitPopupClosed);
        SetPopupBlocked(true);
    });
}

void EnergyPlayButton::FollowReveals() {
    RewardRevealScreen::OnRevealStarted.Add(this, &EnergyPlayButton::Show);
    RewardRevealScreen::OnRewardGranted.Add(this, [this](RewardRevealScreen::GrantKind kind) {
        // A notice is a gift of energy.
        if (kind != RewardRevealScreen::GrantKind::Notice) return;
        SetParticlesPlaying(true, false);
        EnergyTimer& energy = EnergyTimer::GetInstance();
        energy.SetCount(energy.GetCount() + 1);
    });
}

void EnergyPlayButton::Update() {
    const EnergyTimer& energy = EnergyTimer::GetInstance();
    if (progressBar) progressBar->SetProgress(energy.GetProgress01());
    // The bar gets its value before this check, so it has the progress of the full counter when
    // updates stop.
    if (energy.IsFull()) SetEnabled(false);
}

// The argument is only a request. False disables the button, while true enables it only with
// energy left, a usable level and no blocking popup, so a handler can pass true after changing one
// of these to have the whole state worked out again.
void EnergyPlayButton::SetInteractable(bool requested) {
    const bool usable = requested && EnergyTimer::GetInstance().HasEnergy() && levelUsable && !popupBlocked;
    TouchButton::SetInteractable(usable);
    if (!glow) return;
    glow->emissionEnabled = usable;
    // Playing only when no particles are left keeps repeated calls with the same result from
    // restarting a glow that is already running.
    if (usable && glow->GetParticleCount() == 0) glow->Play();
}

void EnergyPlayButton::SetLevelUsable(bool usable) {
    levelUsable = usable;
    SetInteractable(true);
}

void EnergyPlayButton::OnQuitPopupClosed() { SetPopupBlocked(false); }

void EnergyPlayButton::SetPopupBlocked(bool blocked) {
    popupBlocked = blocked;
    SetInteractable(true);
}

void EnergyPlayButton::RefreshCount() {
    const EnergyTimer& energy = EnergyTimer::GetInstance();
    // Holding a usable button previews the cost: a count of 5 reads 4 while pressed. An unusable
    // button keeps showing the real count.
    const int shown = energy.GetCount() - (IsPressed() && IsInteractable() ? 1 : 0);
    countText->SetText(energy.FormatCount(shown));
    // The colour asks HasEnergy and not the lowered number, so the preview alone does not switch
    // it to emptyColor.
    const ColorHolder& color = energy.HasEnergy() ? *energyColor : *emptyColor;
    TextColorHelper::SetRgbKeepAlpha(*countText, color);
    if (energyIcon) MaterialColor::SetKeepAlpha(*energyIcon->GetMaterial(), color.color);
}

void EnergyPlayButton::OnViewRefreshing() {
    // Counterpart of Click, which stops the timer when play is pressed.
    EnergyTimer::GetInstance().SetRunning(true);
    RefreshCount();
    if (progressBar) progressBar->SetProgress(EnergyTimer::GetInstance().GetProgress01());
    if (!HasReturnedFromLevel()) HideAtOnce();
    // The view can refresh many times, so the handler is added only if it is not there yet. It is
    // added for a hidden button too, which keeps its number current.
    EnergyTimer::OnCountChanged.AddUnique(this, &EnergyPlayButton::OnCountChanged);
}

void EnergyPlayButton::OnMenuIdle() {
    SetInteractable(true);
    SetVisible(PlayerProgress::GetPhase() != PlayerProgress::phaseFirstUpgrade);
}

void EnergyPlayButton::OnCountChanged() {
    RefreshCount();
    SetInteractable(true);
    // A larger capacity leaves the counter short of full with the map open, and the bar fills again.
    if (!EnergyTimer::GetInstance().IsFull()) SetEnabled(true);
}

bool EnergyPlayButton::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                                    Vector3 position) {
    if (!TouchButton::OnTouchBegan(ray, touchId, camera, handler, position)) return false;
    // Must follow the base call, because the number shown depends on the pressed state.
    RefreshCount();
    // Remembered so that OnPressEnded reports the same level as OnPressStarted, even if the
    // selection changes during the hold.
    levelAtPress = GameState::GetLevel();
    OnPressStarted.Raise(levelAtPress);
    return true;
}

bool EnergyPlayButton::OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                                    Vector3 position) {
    if (!TouchButton::OnTouchEnded(ray, touchId, camera, handler, position)) return false;
    RefreshCount();
    OnPressEnded.Raise(levelAtPress);
    return true;
}

void EnergyPlayButton::Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) {
    // An unusable button still hands the click to the base class, but it plays no sound, leaves
    // the timer running and raises no OnPlayPressed. For a usable one the timer is stopped first,
    // so listeners of the event run after that.
    if (IsInteractable()) {
        if (playSound) SoundBank::GetInstance().PlayClip(playSound);
        EnergyTimer::GetInstance().SetRunning(false);
        OnPlayPressed.Raise();
    }
    TouchButton::Click(touchId, camera, handler);
}
