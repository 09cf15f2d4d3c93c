/*
 * Builds, opens, moves and destroys the beams of the special weapon. RefreshBeams makes them ahead
 * of time and leaves them inactive, OpenBeams sets their damage and direction when firing starts,
 * and MoveBeams keeps them on the weapon while they show. A side beam is turned by its own
 * Rotator, to which MoveBeams only gives a new speed beyond the sweep limit.
 */
#include "effects/orientation/rotator.h"
#include "progression/cards/card_manager.h"
#include "ship/projectiles/beam_projectile.h"
#include "ship/weapons/special_weapon.h"

namespace {

// With side beams the weapon's damage is shared out.
constexpr float centreShare = 0.5f;
// There are two side beams, so the shares add up to the whole: of 40 damage the centre gets 20 and
// each side 10.
constexpr float sideShare = 0.25f;

bool IsShowing(Ref<BeamProjectile> beam) { return beam && beam->GetGameObject().IsActiveSelf(); }

void DestroyBeam(Ref<BeamProjectile> beam) {
    if (beam) Destroy(beam->GetGameObject());
}

}  // namespace

void SpecialWeapon::RefreshBeams() {
    if (projectilePrefab) ReplaceBeam(centreBeam, projectilePrefab.As<BeamProjectile>());
    const Ref<BeamProjectile> sidePrefab = tiers[at.tier].sidePrefab;
    if (!sidePrefab) return;
    for (SideBeam& side : sideBeams) {
        ReplaceBeam(side.beam, sidePrefab);
        // The old Rotator went with the old beam object, so each new beam needs its own.
        side.turner = side.beam->GetGameObject().AddComponent<Rotator>();
    }
}

void SpecialWeapon::ReplaceBeam(Ref<BeamProjectile>& beam, Ref<BeamProjectile> prefab) const {
    DestroyBeam(beam);
    beam = Instantiate(prefab, Vector3::zero, Quaternion::identity);
    beam->isPlayerShot = IsPlayerWeapon();
    beam->GetGameObject().SetActive(false);
}

// Nothing here makes the beams children of the weapon, so they are destroyed explicitly along with
// it.
void SpecialWeapon::OnDestroy() {
    DestroyBeam(centreBeam);
    for (const SideBeam& side : sideBeams) DestroyBeam(side.beam);
}

void SpecialWeapon::OpenBeams() {
    const bool hasSideBeams = CardManager::GetInstance().HasAltWeaponSetup();
    OpenBeam(*centreBeam, 0, hasSideBeams ? centreShare : 1);
    if (!hasSideBeams) return;
    for (const auto& [side, beam, turner] : sideBeams) {
        turner->SetSpeed({0, side * sweepRate, 0});
        OpenBeam(*beam, side * sideAngle, sideShare);
    }
}

void SpecialWeapon::OpenBeam(BeamProjectile& beam, float yaw, float damageShare) const {
    beam.SetDamage(GetDamage() * damageShare);
    beam.SetPosition(GetTransform().GetPosition());
    beam.SetRotation(GetTransform().GetRotation() * Quaternion::Euler(0, yaw, 0));
    beam.Open();
}

void SpecialWeapon::CloseBeams() {
    if (IsShowing(centreBeam)) centreBeam->Close();
    for (const SideBeam& side : sideBeams) {
        if (IsShowing(side.beam)) side.beam->Close();
    }
}

void SpecialWeapon::MoveBeams() {
    if (IsShowing(centreBeam)) {
        centreBeam->SetPosition(GetTransform().GetPosition());
        centreBeam->SetRotation(GetTransform().GetRotation());
    }
    for (const auto& [side, beam, turner] : sideBeams) {
        if (!IsShowing(beam)) continue;
        beam->SetPosition(GetTransform().GetPosition());
        // DeltaAngle takes the short way round: from 350 to 10 degrees is 20, not -340. With a
        // limit of 20 and a rate of 15, a beam at 21 is sent back at -15 degrees a second and
        // swings across the centre before it turns again beyond -20.
        const float yaw = Mathf::DeltaAngle(GetTransform().GetEulerAngles().y, beam->GetTransform().GetEulerAngles().y);
        // Always inward: simply reversing would trap a beam that needs two frames to get back inside.
        if (std::abs(yaw) > sweepLimit) turner->SetSpeed({0, -Mathf::Sign(yaw) * sweepRate, 0});
    }
}
