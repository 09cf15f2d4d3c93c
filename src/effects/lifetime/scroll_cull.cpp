/*
 * Compares the camera's distance step with the object's z in the same scale, adds a term for its
 * height, and destroys the whole object past the margin. On a kill-goal level Start removes only
 * this component.
 */
#include "effects/lifetime/scroll_cull.h"

#include "levels/level_manager.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(ScrollCull);

void ScrollCull::Describe(Schema& schema) { schema.Field("cullMargin", cullMargin); }

void ScrollCull::Start() {
    if (LevelManager::Instance && LevelManager::Instance->IsKillGoalLevel()) Destroy(this);
}

void ScrollCull::Update() {
    const GameCamera* camera = GameCamera::Instance.Get();
    if (!camera) return;
    const Vector3 position = GetTransform().GetPosition();
    const float behind = static_cast<float>(camera->distanceStep - camera->ScaleToPixels(position.z)) +
                         GameCamera::ScaleBelowEdge(position.y);
    // The test is strict: with a margin of 8 a sum of 8 stays and 8.5 goes.
    if (behind > static_cast<float>(cullMargin)) Destroy(GetGameObject());
}
