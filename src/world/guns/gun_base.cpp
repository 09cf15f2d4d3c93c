/*
 * Runs the firing cycle that guns on units share. Configure copies the mount's settings, and Start
 * then prepares the muzzle sequences from them, so Configure has to come first. Each frame Update
 * checks burst, readiness and interval, and PullTrigger either fires at once or plays a sequence
 * that holds back further shots until it finishes. Fire then moves on to the next muzzle and
 * counts the burst down.
 */
#include "world/guns/gun_base.h"

#include "effects/actions/action_list.h"
#include "effects/audio/sound_bank.h"
#include "levels/stage_settings.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "ship/projectiles/projectile_base.h"
#include "world/game_camera.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(GunBase);

namespace {

constexpr const char* fireState = "Fire";
constexpr float leastViewMargin = 0.01f;

}  // namespace

void GunBase::Describe(Schema& schema) {
    WeaponBase::Describe(schema);
    schema.Field("shotTemplate", shotTemplate);
    schema.Field("shotSpeed", shotSpeed);
    schema.Field("baseDamage", baseDamage);
    schema.Field("fireClip", fireClip);
    schema.Field("alwaysInView", alwaysInView);
    schema.Field("muzzleParticles", muzzleParticles);
    schema.Field("particleMode", particleMode);
}

void GunBase::Configure(const GunMount& mount) {
    muzzles = mount.muzzles;
    animationTarget = mount.animationTarget;
    muzzleActions = mount.muzzleActions;
    sharedActions = mount.sharedActions;
    worldSpaceShots = mount.fire3D;
    useOwnRotation = mount.aimAlongMuzzle;
    SetShotTopMargin(mount.viewMargin);
    SetBurst(mount.burstCount, mount.burstPause);
    // A mount without end actions leaves the gun's own actionList in place.
    if (mount.burstEndActions) actionList = mount.burstEndActions;
}

// OnOwnerKilled is virtual, so the override of a derived gun is what runs.
void GunBase::SubscribeToOwner(UnitBase& unit) { unit.OnKilled.Add(this, &GunBase::OnOwnerKilled); }

void GunBase::Awake() {
    WeaponBase::Awake();
    if (!shotTemplate) return;
    // A template that is not a prefab is an object in the scene and must not act as a shot itself.
    if (!shotTemplate->IsPrefab()) shotTemplate->SetActive(false);
    projectilePrefab = shotTemplate->GetComponent<ProjectileBase>();
}

void GunBase::Start() {
    // Scales the field in place, so running this twice would apply the factor twice.
    shotSpeed *= StageSettings::GetInstance().GetWeaponFactor();
    aimShotSpeed = shotSpeed;
    if (muzzleActions) PrepareMuzzleActions();
    ready = true;
}

void GunBase::PrepareMuzzleActions() {
    if (sharedActions || muzzles.Count() < 2) {
        muzzleActions->OnFinished.Add(this, &GunBase::SetReady);
        muzzleActions->SetEnabled(false);
        return;
    }
    for (const Ref<Transform>& muzzle : muzzles) {
        const Ref<ActionList> copy = Instantiate(muzzleActions, muzzle->GetPosition(), muzzle->GetRotation());
        copy->GetTransform().SetParent(muzzle);
        copy->GetGameObject().SetActive(true);
        copy->OnFinished.Add(this, &GunBase::SetReady);
        // Filled in the order of the muzzles, so currentMuzzle indexes both lists.
        perMuzzleActions.push_back(copy);
    }
    muzzleActions->GetGameObject().SetActive(false);
}

void GunBase::Update() {
    firePosition = GetTransform().GetPosition();
    fireRotation = GetTransform().GetRotation();
    fireTimer += Time::GetDeltaTime();
    // BurstReady comes first because it advances the pause; behind another condition it would be
    // skipped in some frames.
    if (!BurstReady() || !ready || fireTimer < fireInterval) return;
    // Reset before the view test, so a gun out of view tries again only after a full interval.
    fireTimer = 0;
    if (IsInView(false)) PullTrigger();
}

void GunBase::PullTrigger() {
    if (muzzleActions) return PlayMuzzleActions();
    Fire();
    OnFired();
}

void GunBase::PlayMuzzleActions() {
    // Before playing, because a sequence without waits finishes inside the call.
    ready = false;
    (perMuzzleActions.empty() ? muzzleActions : perMuzzleActions[currentMuzzle])->Play();
}

void GunBase::Fire() {
    WeaponBase::Fire();
    PlayClip();
    SelectMuzzle(currentMuzzle + 1);
    CountBurstShot();
}

void GunBase::OnFired() {
    if (!animationTarget) return;
    if (const Ref<Animation> animation = animationTarget->GetComponent<Animation>()) {
        animation->Play();
    } else if (const Ref<Animator> animator = animationTarget->GetComponent<Animator>()) {
        animator->Play(fireState);
    }
}

void GunBase::PlayClip() {
    if (!fireClip) return;
    const float volume = Random::Range(volumeRange.x, volumeRange.y);
    SoundBank::GetInstance().PlayClipVaried(fireClip, volume, Random::Range(pitchRange.x, pitchRange.y));
}

void GunBase::SelectMuzzle(int index) {
    if (muzzles.Count() < 2) return;
    // Wraps around: three muzzles give 0, 1, 2, 0. With fewer than two, the gun keeps its place.
    currentMuzzle = index % muzzles.Count();
    GetTransform().SetParent(muzzles[currentMuzzle], Keep::LocalPose);
}

void GunBase::CountBurstShot() {
    // With a burstCount of 3, the third shot plays the end actions. A count below 1 means no
    // bursts, and burstLeft stays untouched.
    if (burstCount >= 1 && --burstLeft == 0 && actionList) actionList->Play();
}

// True while shots are left. After the last one, each call adds a frame to burstTimer, and once
// burstPause is reached the burst is refilled.
bool GunBase::BurstReady() {
    if (burstCount < 1 || burstLeft > 0) return true;
    burstTimer += Time::GetDeltaTime();
    if (burstTimer < burstPause) return false;
    burstTimer = 0;
    burstLeft = burstCount;
    return true;
}

bool GunBase::IsInView(bool useScrollPlanes) {
    if (alwaysInView) return true;
    const GameCamera& camera = *GameCamera::Instance;
    const Vector3 position = GetTransform().GetPosition();
    const bool isInside = camera.IsInsideView(position, 0, useScrollPlanes);
    // Lets a gun fire before it has entered from the top: with a margin of 3, a gun at z 20 is
    // also tested at z 17.
    if (!isInside && shotTopMargin > leastViewMargin) {
        return camera.IsInsideView(position - Vector3::forward * shotTopMargin, 0, useScrollPlanes);
    }
    // Once the gun has been inside, the margin is gone for good, so it does not help a gun that
    // leaves again.
    shotTopMargin = 0;
    return isInside;
}

void GunBase::SetMuzzleParticles(bool on) {
    if (!muzzleParticles) return;
    if (particleMode != MuzzleParticleMode::PlayOnce) {
        muzzleParticles->emissionEnabled = on;
    } else if (on && !muzzleParticles->IsPlaying()) {
        // In PlayOnce mode, switching off does nothing, and a system that is still playing is not
        // restarted.
        muzzleParticles->Play();
    }
}
