/*
 * While the bar and the menu camera exist, each late update projects the top edge of the bar's
 * bounds to the screen and stores its height in GameCamera::playAreaFloor; disabling the component
 * puts that back to zero.
 */
#include "world/play_area_floor.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "ui/menu_camera.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(PlayAreaFloor);

void PlayAreaFloor::Describe(Schema& schema) { schema.Field("bar", bar); }

void PlayAreaFloor::OnDisable() { GameCamera::playAreaFloor = 0; }

void PlayAreaFloor::LateUpdate() {
    if (!bar) bar = GetComponent<Renderer>();
    if (!bar || !MenuCamera::Exists() || !MenuCamera::GetInstance().HasCamera()) return;
    const Bounds box = bar->GetBounds();
    const Vector3 topEdge(box.center.x, box.GetMax().y, box.center.z);
    GameCamera::playAreaFloor = MenuCamera::GetInstance().camera->WorldToScreenPoint(topEdge).y;
}
