/*
 * Takes a marker through idle, filling, collapsing and done, with one state handled each frame. A
 * ship that stays near fills the strip, and one that leaves lets it drain; a full strip starts the
 * collapse and the claim together. The claim is recorded at once, while the coins and the gift
 * follow after a delay. fillTime drives both the filling and the collapse, so a change to
 * Collapsing must also zero it.
 */
#include "world/collectibles/online_record_marker.h"

#include "effects/meshes/radial_fill_mesh.h"
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "levels/level_manager.h"
#include "online/friends/friend_score_store.h"
#include "online/friends/marker_record.h"
#include "online/notifications/push_registration.h"
#include "online/social/social_identity.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/text/text_mesh.h"
#include "progression/gifts.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"
#include "world/pickups/bonus_dropper.h"

VELTRANE_COMPONENT(OnlineRecordMarker);

namespace {

constexpr int maxNameLength = 14;
constexpr float drainRate = 8;
constexpr float collapsedScale = 0.5f;
constexpr float rewardDelay = 0.4f;
constexpr int coinsPerLevel = 5;
constexpr float coinScatter = 2;

}  // namespace

void OnlineRecordMarker::Describe(Schema& schema) {
    schema.Field("claimRadius", claimRadius);
    schema.Field("claimTime", claimTime);
    schema.Field("scaleObject", scaleObject).Required();
    schema.Field("markerRenderer", markerRenderer).Required();
    schema.Field("activeMaterial", activeMaterial).Required();
    schema.Field("fillStrip", fillStrip).Required();
    schema.Field("nameText", nameText).Required();
    schema.Field("claimSound", claimSound).Required();
    schema.Field("leaveSound", leaveSound).Required();
    schema.Field("enterSound", enterSound).Required();
    schema.Field("claimEffect", claimEffect);
}

void OnlineRecordMarker::Awake() {
    loopSource = GetComponent<AudioSource>();
    // SetTexture writes to this material, so it needs Awake to have run.
    originalMaterial = markerRenderer->GetMaterial();
}

void OnlineRecordMarker::Start() {
    originalScale = scaleObject->GetTransform().GetLocalScale();
    LevelManager::OnResultsSaved.Add(this, &OnlineRecordMarker::Stop);
    LevelManager::OnLevelCompleted.Add(this, &OnlineRecordMarker::Stop);
}

// The texture goes to the resting material; the active one, shown from the start of filling, is
// not touched.
void OnlineRecordMarker::SetTexture(const Shared<Texture>& texture) {
    if (texture) originalMaterial->SetMainTexture(texture);
}

void OnlineRecordMarker::SetName(std::string_view name) {
    // Trimming comes first, so leading spaces use up none of the 14 characters: "  Alexandria the
    // Great" becomes "Alexandria the".
    nameText->SetText(Text::Substring(Text::Trim(name), 0, maxNameLength));
}

void OnlineRecordMarker::Collapse() {
    currentState = State::Collapsing;
    fillTime = 0;
}

void OnlineRecordMarker::Stop() {
    ResetFill();
    loopSource->Stop();
    SetEnabled(false);
}

void OnlineRecordMarker::ResetFill() { fillStrip->SetFill(0); }

float OnlineRecordMarker::GetDistanceSquared() const {
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    // Infinity fails the test against the squared radius (9 for a radius of 3), so callers need no
    // separate check for a missing ship.
    if (!ship || ship->IsEnteringOrLeaving()) return Mathf::Infinity;
    return (GameCamera::ProjectToPlayPlane(GetTransform().GetPosition()) - ship->GetPosition()).SqrMagnitude();
}

void OnlineRecordMarker::Update() {
    switch (currentState) {
        case State::Idle: return UpdateIdle();
        case State::Filling: return UpdateFilling();
        case State::Collapsing: return UpdateCollapsing();
        case State::Done: return;
    }
}

void OnlineRecordMarker::UpdateIdle() {
    // The fill drains instead of resetting, so a ship that soon returns resumes part way. At 60
    // frames a second each frame takes 8 / 60, about 13 % of what is left: 1.5 becomes 1.3.
    fillTime = Mathf::Lerp(fillTime, 0, Time::GetDeltaTime() * drainRate);
    fillStrip->SetFill(GetFillFraction());
    if (!IsShipNear()) return;

    currentState = State::Filling;
    markerRenderer->SetMaterial(activeMaterial);
    // The loop starts at the point that matches the fill: at half full, a 4 s clip starts at 2 s.
    if (loopSource->GetClip()) loopSource->SetTime(GetFillFraction() * loopSource->GetClip()->GetLength());
    loopSource->Play();
    loopSource->PlayOneShot(enterSound);
}

void OnlineRecordMarker::UpdateFilling() {
    if (!IsShipNear()) {
        loopSource->Stop();
        loopSource->PlayOneShot(leaveSound);
        currentState = State::Idle;
        markerRenderer->SetMaterial(originalMaterial);
        return;
    }
    fillTime += Time::GetDeltaTime();
    if (fillTime >= claimTime) {
        loopSource->Stop();
        loopSource->PlayOneShot(claimSound);
        // Leaves Filling before the claim is made, so the next frame cannot claim again. It also
        // zeroes fillTime, so the strip is drawn empty below.
        Collapse();
        Claim();
    }
    fillStrip->SetFill(GetFillFraction());
}

void OnlineRecordMarker::UpdateCollapsing() {
    Transform& scaled = scaleObject->GetTransform();
    // The factor is 0 on the first frame and reaches 1 after half a second, when the scale is half
    // the original. The state lasts until one second has passed.
    scaled.SetLocalScale(Vector3::Lerp(scaled.GetLocalScale(), originalScale * collapsedScale, fillTime * 2));
    fillTime += Time::GetDeltaTime();
    if (fillTime >= 1) currentState = State::Done;
}

// Without a record nothing is saved, paid or announced, and only the effect appears.
void OnlineRecordMarker::Claim() {
    if (record) {
        // Written ahead of the delayed reward, so the record counts as claimed before any coins
        // drop.
        PlayerPrefs::SetInt(PrefKeys::RecordClaimed(record->recordId), 1);
        Invoke(&OnlineRecordMarker::Reward, rewardDelay);
        if (PushRegistration::Instance) {
            PushRegistration::Instance->PostSignedForm(record->ownerId,
                                                       FriendScoreStore::GetInstance().GetLocalPlayerName(),
                                                       Localization::Get("notifications.markerClaimed"));
        }
        OnClaimed.Raise();
    }
    if (claimEffect)
        Instantiate(claimEffect, GameCamera::ProjectToPlayPlane(GetTransform().GetPosition()), Quaternion::identity);
}

// Reads record unchecked, which relies on Claim scheduling it only when there is one. Level 7
// gives 7 * 5 = 35, used both for the dropped coins and for the stars.
void OnlineRecordMarker::Reward() {
    const int coins = GameState::GetLevel() * coinsPerLevel;
    BonusDropper::Instance->DropCoins(coins, false, GetTransform().GetPosition(), coinScatter);
    LevelManager::Instance->AddStars(coins);
    // The coins are already paid here, so a player without a social identity misses only the
    // sending of the gift.
    if (!SocialIdentity::Exists()) return;
    const std::string sender = SocialIdentity::GetInstance().GetPlayerName();
    Gifts::Send({record->ownerId}, Text::Format("{}{}{}", GiftTags::energy, GiftTags::separator, sender));
}
