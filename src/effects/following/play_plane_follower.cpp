/*
 * Moves its object to the projection of a followed transform on the play plane. Start settles whom
 * to follow, and Update skips the work while that transform is far from the camera. Yaw and scale
 * are touched only when copyYaw or heightScale asks for it.
 */
#include "effects/following/play_plane_follower.h"

#include "levels/level_manager.h"
#include "platform/physics/collider.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(PlayPlaneFollower);

namespace {

// In units along z, both ahead of the camera and behind it.
constexpr float activeDepth = 14;

}  // namespace

void PlayPlaneFollower::Describe(Schema& schema) {
    schema.Field("followedObject", followedObject);
    schema.Field("copyYaw", copyYaw);
    schema.Field("yawWeights", yawWeights);
    schema.Field("heightScale", heightScale);
}

void PlayPlaneFollower::Start() {
    // The depth test reads the camera instance without a check, so Update must not run without
    // one.
    if (!GameCamera::Instance) SetEnabled(false);
    // Only a hit target stands in for itself.
    if (!followedObject && GetComponent<Collider>()) followedObject = GetTransform();
}

void PlayPlaneFollower::Update() {
    if (!followedObject || !IsNearCamera()) return;
    const Vector3 followed = followedObject->GetPosition();
    GetTransform().SetPosition(GameCamera::ProjectToPlayPlane(followed));
    if (copyYaw) GetTransform().SetEulerAngles({0, GetYaw(), 0});
    // A heightScale of 0.1 gives a scale of 1.2 at height 2 and 0.8 at height -2.
    if (heightScale != 0) GetTransform().SetLocalScale(Vector3::one * (1 + followed.y * heightScale));
}

bool PlayPlaneFollower::IsNearCamera() const {
    // On these levels the depth does not matter.
    if (LevelManager::Instance && LevelManager::Instance->IsKillGoalLevel()) return true;
    const Vector3 followed = followedObject->GetPosition();
    const float depth = followed.z + GameCamera::ScaleNegativeScroll(followed.y);
    return std::abs(depth - GameCamera::Instance->GetPosition().z) <= activeDepth;
}

float PlayPlaneFollower::GetYaw() const {
    const Vector3 angles = followedObject->GetEulerAngles();
    // Angles are made signed before they are weighted: 350 degrees counts as -10, so a weight of
    // 0.5 adds -5 and not 175.
    const auto signedAngle = [](float degrees) { return Mathf::DeltaAngle(0, degrees); };
    return Vector3::Dot({signedAngle(angles.x), signedAngle(angles.y), signedAngle(angles.z)}, yawWeights);
}
