/*
 * Starts, ends and displays the three power-ups of the HUD. The beam (A) and the shield (C) are
 * holds: their start methods record a pointer in holdTouchA or holdTouchC and raise an event, and
 * the hold lasts until that pointer lifts or the stock runs out. The blast (B) is a single use.
 * Starting one normally ends the slow motion and locks the HUD for a while, but with axis steering
 * A and C skip those steps. A hard press goes through the same start and end methods as a finger
 * on a button.
 */
#include "foundation/input_layer.h"
#include "levels/hud/hud_controller.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/pickup_power_weapon.h"
#include "ship/weapons/special_weapon.h"
#include "tween/transitions/color_fade.h"
#include "world/addons/ship_addon.h"

namespace {

// A hard press borrows the mouse's pointer id, and the holds it starts are recorded under that id.
constexpr int hardPressPointer = InputLayer::mousePointerId;
constexpr float slowdownAfterHardPress = 1;

}  // namespace

void HudController::SubscribeToPowerUps() {
    PlayerProgress::OnStock0Changed.AddWhileEnabled(this, &HudController::OnStock0Changed);
    PlayerProgress::OnStock2Changed.AddWhileEnabled(this, &HudController::OnStock2Changed);
    SpecialWeapon::OnAnyStopped.AddWhileEnabled(this, &HudController::OnSpecialWeaponStopped);
    SpecialWeapon::OnAnyTick.AddWhileEnabled(this, &HudController::OnSpecialWeaponTick);
    PickupPowerWeapon::OnPowered.AddWhileEnabled(this, &HudController::OnPowerBUsed);
    ShipAddon::OnAddonEvent0.AddWhileEnabled(this, &HudController::OnAddonStarted);
    ShipAddon::OnAddonEvent1.AddWhileEnabled(this, &HudController::OnAddonStopped);
    ShipAddon::OnAddonEvent2.AddWhileEnabled(this, &HudController::OnAddonTick);
    PlayerShipBase::OnFiringEnabledChanged.AddWhileEnabled(this, &HudController::OnFiringEnabledChanged);
    PlayerShipBase::OnHardPressStarted.AddWhileEnabled(this, &HudController::OnHardPressStarted);
    PlayerShipBase::OnHardPressEnded.AddWhileEnabled(this, &HudController::OnHardPressEnded);
    PlayerShipBase::OnPressureModeChanged.AddWhileEnabled(this, &HudController::OnPressureModeChanged);
}

void HudController::SetButtonAActive(bool active) {
    // The colours go to the button of each group, not just the current one, so a later change of
    // group shows the right state.
    for (const PowerUpButtonGroup& group : buttonGroups) {
        group.buttonA->SetColours(active ? buttonAActive : buttonANormal, active ? backgroundActive : backgroundNormal);
    }
}

void HudController::SetButtonCActive(bool active) {
    for (const PowerUpButtonGroup& group : buttonGroups) {
        group.buttonC->SetColours(active ? buttonCActive : buttonCNormal, active ? backgroundActive : backgroundNormal);
    }
}

void HudController::OfferPowerUps() {
    Group().buttonB->SetVisible(PlayerProgress::GetStock1() > 0);
    Group().buttonC->SetVisible(PlayerProgress::GetStock2() > 0);
    Group().buttonA->SetVisible(PlayerProgress::GetStock0() > 0);
    // The markers are written to the current group only, and mode changes are dropped while firing
    // is off, so they are brought up to date with each offer.
    OnPressureModeChanged(PlayerShipBase::GetPressureMode());
}

void HudController::WithdrawPowerUps() {
    Group().buttonB->SetVisible(false);
    if (!keepCWhenFiringOff) Group().buttonC->SetVisible(false);
    Group().buttonA->SetVisible(false);
}

void HudController::OnFiringEnabledChanged(bool enabled, bool keepC) {
    // Both flags are stored before the withdrawal, which reads keepCWhenFiringOff. Enabling shows
    // nothing by itself; BeginTimeSlowdown offers the buttons when it next runs.
    firingEnabled = enabled;
    keepCWhenFiringOff = keepC;
    if (!enabled) WithdrawPowerUps();
}

// The beam.

void HudController::StartPowerUpA(int pointer, Ref<PlayerShipBase> ship) {
    // The first pointer owns the beam until the hold ends; a second finger or a hard press in the
    // meantime is ignored.
    if (holdTouchA != noTouch) return;
    holdTouchA = pointer;
    OnPowerUpAStarted.Raise(pointer, ship);
    buttonHeld = true;
    SetButtonAActive(true);
    // With axis steering no pointer-up event is awaited: the hold ends by a call to EndPowerUpA,
    // an empty stock or a stopped weapon.
    if (IsAxisSteered()) return;
    InputLayer::OnPointerUp.AddUnique(this, &HudController::OnPointerUpA);
    EndTimeSlowdown(PlayerProgress::GetStock0() > 0, false);
    Lock(lockSecondsAB);
}

void HudController::OnPointerUpA(int pointer) { EndPowerUpA(pointer, PlayerShipBase::mainShip); }

void HudController::EndPowerUpA(int pointer, Ref<PlayerShipBase> ship) {
    // OnPointerUp can report other fingers too: while holdTouchA is 1, lifting pointer 0 must not
    // end the beam.
    if (pointer != holdTouchA) return;
    buttonHeld = false;
    // Cleared before the event is raised. If a listener stops the weapon, OnSpecialWeaponStopped
    // finds no hold and does not end it a second time.
    holdTouchA = noTouch;
    InputLayer::OnPointerUp.Remove(this, &HudController::OnPointerUpA);
    OnPowerUpAEnded.Raise(ship);
    // During slow motion the button stays, as it is still on offer.
    if (!slowMotionFade->IsVisible()) Group().buttonA->SetVisible(false);
}

void HudController::OnSpecialWeaponStopped() {
    SetButtonAActive(false);
    // Passing the recorded pointer satisfies the check in EndPowerUpA, so the hold ends although
    // the finger is still down.
    if (holdTouchA != noTouch) OnPointerUpA(holdTouchA);
}

void HudController::OnSpecialWeaponTick() {
    if (PlayerProgress::GetStock0() == 0) Group().buttonA->SetVisible(false);
}

void HudController::OnStock0Changed(int stock) {
    if (stock != 0) {
        // A stock change during a hold must not take the active colour from a beam that is still
        // firing.
        if (holdTouchA == noTouch) SetButtonAActive(false);
        if (slowMotionFade->IsVisible()) Group().buttonA->SetVisible(true);
    } else if (holdTouchA != noTouch) {
        OnPointerUpA(holdTouchA);
    }
    ShowStockA(stock);
}

void HudController::CheckShortcutKey() {
    if (InputLayer::GetKeyDown(KeyCode::Alpha4)) Group().buttonA->SetVisible(true);
}

// The blast.

void HudController::OnPowerBUsed(int remaining) {
    ShowStockB(remaining);
    EndTimeSlowdown(false, false);
    if (!IsAxisSteered()) Lock(lockSecondsAB);
}

// The shield.

void HudController::StartPowerUpC(int pointer, Ref<PlayerShipBase> ship) {
    if (holdTouchC != noTouch) return;
    buttonHeld = true;
    holdTouchC = pointer;
    OnPowerUpCStarted.Raise(pointer, ship);
    // Unlike the beam, the shield leaves the slow motion running here; OnAddonStarted ends it once
    // the addon reports its start.
    if (!IsAxisSteered()) InputLayer::OnPointerUp.AddUnique(this, &HudController::OnPointerUpC);
}

void HudController::OnPointerUpC(int pointer) { EndPowerUpC(pointer, PlayerShipBase::mainShip); }

void HudController::EndPowerUpC(int pointer, Ref<PlayerShipBase> ship) {
    if (pointer != holdTouchC) return;
    buttonHeld = false;
    holdTouchC = noTouch;
    InputLayer::OnPointerUp.Remove(this, &HudController::OnPointerUpC);
    OnPowerUpCEnded.Raise(ship);
}

void HudController::OnAddonStarted(Ref<PlayerShipBase>, bool startedBySelf) {
    SetButtonCActive(true);
    if (startedBySelf || IsAxisSteered()) return;
    EndTimeSlowdown(false, PlayerProgress::GetStock2() > 0);
    Lock(lockSecondsC);
}

void HudController::OnAddonTick() {
    if (PlayerProgress::GetStock2() == 0) Group().buttonC->SetVisible(false);
}

void HudController::OnStock2Changed(int stock) {
    if (stock != 0) {
        if (holdTouchC == noTouch) OnAddonStopped();
        if (slowMotionFade->IsVisible()) Group().buttonC->SetVisible(true);
    } else {
        Group().buttonC->SetVisible(false);
        // The button is already hidden here, whereas an empty beam stock leaves the hiding to
        // EndPowerUpA or the weapon's tick.
        if (holdTouchC != noTouch) OnPointerUpC(holdTouchC);
    }
    ShowStockC(stock);
}

// The hard press.

void HudController::OnHardPressStarted() {
    // A finger already holding a button takes precedence over the hard press.
    if (buttonHeld) return;
    const PressureMode mode = PlayerShipBase::GetPressureMode();
    if (mode == PressureMode::Shield) StartPowerUpC(hardPressPointer, PlayerShipBase::mainShip);
    if (mode == PressureMode::Beam) StartPowerUpA(hardPressPointer, PlayerShipBase::mainShip);
    if (mode == PressureMode::Blast) TriggerPowerUpB(hardPressPointer, PlayerShipBase::mainShip);
    hardPressSeen = true;
}

void HudController::OnHardPressEnded() {
    const PressureMode mode = PlayerShipBase::GetPressureMode();
    if (!hardPressSeen || (mode != PressureMode::Beam && mode != PressureMode::Shield)) return;
    // The shield ends only if the hard press began it, since EndPowerUpC compares the pointers; a
    // shield held by a finger goes on.
    mode == PressureMode::Beam ? OnPointerUpA(holdTouchA) : OnPointerUpC(hardPressPointer);
    Invoke(&HudController::BeginTimeSlowdown, slowdownAfterHardPress);
}

void HudController::OnPressureModeChanged(PressureMode mode) {
    if (!firingEnabled) return;
    Group().buttonA->pressureMarker->SetActive(mode == PressureMode::Beam);
    Group().buttonB->pressureMarker->SetActive(mode == PressureMode::Blast);
    Group().buttonC->pressureMarker->SetActive(mode == PressureMode::Shield);
}
