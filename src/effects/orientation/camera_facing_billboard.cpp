/*
 * Each frame picks between two ways of facing the camera: copying its rotation on kill-goal
 * levels, or pitching toward it elsewhere.
 */
#include "effects/orientation/camera_facing_billboard.h"

#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(CameraFacingBillboard);

Ref<Transform> CameraFacingBillboard::FindViewingCamera() {
    if (GameCamera::Instance && GameCamera::CameraTransform) return GameCamera::CameraTransform;
    const Ref<Camera> main = Camera::GetMain();
    return main ? Ref<Transform>(main->GetTransform()) : Ref<Transform>();
}

void CameraFacingBillboard::Update() {
    Transform& own = GetTransform();
    if (LevelManager::Instance && LevelManager::Instance->IsKillGoalLevel() && GameCamera::Instance) {
        own.SetRotation(GameCamera::Instance->GetRotation());
        return;
    }
    const Ref<Transform> camera = FindViewingCamera();
    // Past this check `away.z` is above 0, so the direction below can't be zero.
    if (!camera || camera->GetPosition().z >= own.GetPosition().z) return;
    const Vector3 away = own.GetPosition() - camera->GetPosition();
    // Dropping x leaves pitch alone: a camera 3 above and 4 behind gives (0, -3, 4), about 37
    // degrees downward.
    own.SetRotation(Quaternion::LookRotation({0, away.y, away.z}));
}
