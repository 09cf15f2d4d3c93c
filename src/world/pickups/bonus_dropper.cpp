/*
 * Pays out what kills and rewards are worth. While the component is enabled, a killed unit's event
 * leads to a score label and scattered coins at one on-screen point. Other bonuses come through
 * Drop, which decides whether the kind is due, finds its prefab and places it. The chance of a
 * weapon's pickup is kept on the weapon itself: a refusal adds to its drop bonus and a success
 * clears it, so DropForWeapon and Drop influence each other's later rolls.
 */
#include "world/pickups/bonus_dropper.h"

#include "effects/audio/sound_bank.h"
#include "foundation/game_config.h"
#include "foundation/game_state.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/levelled_weapon_base.h"
#include "world/collectibles/beam_catchable.h"
#include "world/game_camera.h"
#include "world/labels/floating_label.h"
#include "world/pickups/pickup_base.h"
#include "world/spawn_root.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(BonusDropper);

namespace {

// DropCoins takes this much off the payout for a big piece, and drops none while less is owed.
constexpr int bigCoinValue = 5;
/// A kill that pays no more than this looks richer in single coins.
constexpr int maxSingleCoinPayout = 10;
/// The share of the screen's height, from its top, that the HUD's score and bars take, with room for a label's drift.
constexpr float hudBand = 0.12f;

// Scales the drop chances. In mode 2 a chance of 0.5 becomes 0.05, so only a roll below 0.05 wins.
float GetModeFactor() { return GameState::IsMode2() ? 0.1f : 1; }

// Null for a kind that feeds no weapon and while there is no main ship, so callers must test the
// result.
Ref<LevelledWeaponBase> FindWeapon(PickupKind kind) {
    const std::optional<int> key = BonusDropper::GetWeaponKey(kind);
    return key && PlayerShipBase::mainShip ? PlayerShipBase::mainShip->FindEquipment(*key) : nullptr;
}

}  // namespace

std::optional<int> BonusDropper::GetWeaponKey(PickupKind kind) {
    switch (kind) {
        case PickupKind::MainGun: return EquipmentKeys::mainGun;
        case PickupKind::SecondGun: return EquipmentKeys::secondGun;
        case PickupKind::Beam: return EquipmentKeys::beam;
        default: return std::nullopt;
    }
}

void BonusDropper::Describe(Schema& schema) {
    schema.Field("sideWeaponPrefab", sideWeaponPrefab);
    schema.Field("beamPrefab", beamPrefab);
    schema.Field("blastPrefab", blastPrefab);
    schema.Field("healthPrefab", healthPrefab);
    schema.Field("magnetPrefab", magnetPrefab);
    schema.Field("shieldPrefab", shieldPrefab);
    schema.Field("mainGunPrefab", mainGunPrefab);
    schema.Field("secondGunPrefab", secondGunPrefab);
    schema.Field("unitCoinPrefab", unitCoinPrefab).Required();
    schema.Field("unitCoin5Prefab", unitCoin5Prefab).Required();
    schema.Field("bonusCoinPrefab", bonusCoinPrefab).Required();
    schema.Field("bonusCoin5Prefab", bonusCoin5Prefab).Required();
    schema.Field("scoreLabelPrefab", scoreLabelPrefab).Required();
    schema.Field("itemPrefab", itemPrefab);
    schema.Field("timedItemPrefab", timedItemPrefab);
    schema.Field("cardPrefab", cardPrefab);
    schema.Field("dropSound", dropSound);
    schema.Field("dropMarkerPrefab", dropMarkerPrefab);
    schema.Field("mode0WeaponFactor", mode0WeaponFactor);
}

void BonusDropper::OnEnable() { UnitBase::OnUnitKilled.AddWhileEnabled(this, &BonusDropper::OnUnitKilled); }

void BonusDropper::OnUnitKilled(UnitBase& unit) {
    // The drop point is clamped to the camera's view, so without a camera a kill pays nothing.
    if (!GameCamera::Instance) return;
    const Vector3 position = GameCamera::ClampToScreen(unit.GetTargetPoint());
    ShowScoreLabel(unit.scorePoints, position);
    const int coins = unit.GetCoinValue();
    // A payout of 10 still falls as ten single coins; from 11 on, five-coin pieces may be mixed
    // in.
    if (coins > maxSingleCoinPayout) {
        DropCoins(coins, true, position, unit.coinScatter);
    } else {
        DropSingleCoins(coins, true, position, unit.coinScatter);
    }
}

void BonusDropper::ShowScoreLabel(int points, Vector3 position) {
    if (points <= 0) return;
    // The score and the chain's rating stand along the top of the screen, where units are often shot down; a label
    // begun there would be read across them.
    if (GameCamera::ProjectionCamera) position = GameCamera::KeepBelowTop(position, hudBand);
    const auto label = Instantiate(scoreLabelPrefab, position, Quaternion::identity)->GetComponent<FloatingLabel>();
    if (label) label->SetValue(points);
}

void BonusDropper::ShowScoreLabelFor(const BeamCatchable& caught) {
    // Clamps the point as OnUnitKilled does, because ShowScoreLabel itself only keeps labels clear
    // of the top.
    ShowScoreLabel(caught.scorePoints, GameCamera::ClampToScreen(caught.GetPosition()));
}

// Pays out exactly `coins`, in a random mix. For 12, two big pieces leave 12 - 5 - 5 = 2, which
// must then fall as singles. If every draw fails, twelve singles fall. Zero or less drops nothing.
void BonusDropper::DropCoins(int coins, bool unitSet, Vector3 position, float scatter) {
    while (coins > 0) {
        if (coins >= bigCoinValue && Random::Value() > 0.5f && Random::Range(0, 2) == 1) {
            DropCoin(unitSet ? unitCoin5Prefab : bonusCoin5Prefab, position, scatter);
            coins -= bigCoinValue;
        } else {
            DropSingleCoins(1, unitSet, position, scatter);
            --coins;
        }
    }
}

void BonusDropper::DropSingleCoins(int count, bool unitSet, Vector3 position, float scatter) {
    for (int i = 0; i < count; ++i) DropCoin(unitSet ? unitCoinPrefab : bonusCoinPrefab, position, scatter);
}

void BonusDropper::DropCoin(Ref<GameObject> prefab, Vector3 position, float scatter) {
    // Coins start at height 0, whatever the height of the point they burst from.
    const auto object = SpawnRoot::InstantiateObject(prefab, {position.x, 0, position.z}, Quaternion::identity);
    const Ref<PickupBase> coin = object ? object->GetComponent<PickupBase>() : nullptr;
    if (!coin) return;
    // Must be set before the coin's Start, which draws its velocity from this speed.
    coin->scatterSpeed = scatter;
    coin->Enable();
}

// A success already clears the weapon's bonus, so pass `assigned` to Drop afterwards; otherwise
// the pickup would have to win a second roll.
bool BonusDropper::DropForWeapon(PickupKind kind) {
    const float roll = Random::Value();
    const Ref<LevelledWeaponBase> weapon = FindWeapon(kind);
    return weapon && RollForWeapon(*weapon, kind, roll, false);
}

// Settles one roll and records the outcome on the weapon, so each call changes later chances.
// `guaranteed` passes both the drop cap and the roll, and still clears the bonus. A refusal
// because of the cap adds to the bonus like a lost roll.
bool BonusDropper::RollForWeapon(LevelledWeaponBase& weapon, PickupKind kind, float roll, bool guaranteed) const {
    // The main gun's own factor replaces the mode factor in mode 0 and is not multiplied with it.
    const float factor = kind == PickupKind::MainGun && GameState::IsMode0() ? mode0WeaponFactor : GetModeFactor();
    const bool drops = guaranteed || (!weapon.IsDropCapReached() && roll < factor * weapon.GetDropChance());
    if (drops) {
        weapon.ClearDropBonus();
    } else {
        weapon.AddDropBonus();
    }
    return drops;
}

bool BonusDropper::DecideDrop(PickupKind kind, bool guaranteed) const {
    const float roll = Random::Value();
    // Rolls even when `guaranteed`, so a silent or assigned drop of this kind can still fail.
    if (kind == PickupKind::ChanceHealth) return roll < GetModeFactor() * GameConfig::GetInstance().bonusKind3Chance;
    // Kinds without a weapon key are always due. SureBeam is one of them, although it shares its
    // prefab with Beam, which has to roll.
    if (!GetWeaponKey(kind)) return true;
    const Ref<LevelledWeaponBase> weapon = FindWeapon(kind);
    if (!weapon) Debug::LogWarning("The ship has no weapon for pickup kind {0}", kind);
    return weapon && RollForWeapon(*weapon, kind, roll, guaranteed);
}

// `silent` does two things: it mutes the drop sound and, like `assigned`, lets a weapon's pickup
// skip its roll. `damping` replaces the value set on the prefab.
void BonusDropper::Drop(PickupKind kind, bool silent, bool assigned, bool launch, Vector3 position, float damping) {
    if (!GameCamera::Instance || !DecideDrop(kind, silent || assigned)) return;
    const std::optional<Ref<GameObject>> prefab = FindPrefab(kind);
    // An empty optional means a kind that is not dropped this way, which is no error. A null
    // prefab inside it means that a field was left unset, which is logged.
    if (!prefab) return;
    if (!*prefab) {
        Debug::LogWarning("No prefab is set for pickup kind {0}", kind);
        return;
    }

    if (!silent && dropSound) SoundBank::GetInstance().PlayClip(dropSound);
    const auto pickup =
        Instantiate(*prefab, GameCamera::ClampToScreen(position), Quaternion::identity)->GetComponent<PickupBase>();
    if (!pickup) return;
    pickup->damping = damping;
    // Weapon pickups ignore `launch`, so they can be collected from their first update.
    if (launch && !GetWeaponKey(kind)) pickup->Enable();
}

// Kinds that differ only in how DecideDrop treats them share a prefab, as ChanceHealth and Health
// do. FiveCoins has no case here; the big pieces come from DropCoins.
std::optional<Ref<GameObject>> BonusDropper::FindPrefab(PickupKind kind) const {
    switch (kind) {
        case PickupKind::Coin: return unitCoinPrefab;
        case PickupKind::ChanceHealth:
        case PickupKind::Health: return healthPrefab;
        case PickupKind::MainGun: return mainGunPrefab;
        case PickupKind::SecondGun: return secondGunPrefab;
        case PickupKind::SideWeapon: return sideWeaponPrefab;
        case PickupKind::Beam:
        case PickupKind::SureBeam: return beamPrefab;
        case PickupKind::Shield: return shieldPrefab;
        case PickupKind::Magnet: return magnetPrefab;
        case PickupKind::Blast: return blastPrefab;
        case PickupKind::ScoreLabel: return scoreLabelPrefab;
        case PickupKind::Item: return itemPrefab;
        case PickupKind::TimedItem: return timedItemPrefab;
        case PickupKind::Card: return cardPrefab;
        default: return std::nullopt;
    }
}
