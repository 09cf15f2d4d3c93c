/*
 * Moves one panel by its height in two ways, a steady rise in Update and a finger's drag, and both
 * measure from the position stored in Awake. Each opening starts the text from there again, shows
 * the device code and forgets an earlier drag. The touch methods handle the drag first and then
 * pass the touch on to ReturnScreen.
 */
#include "screens/settings/device_info_screen.h"

#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "online/stand_in_server.h"
#include "online/sync/server_save_sync.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(DeviceInfoScreen);

void DeviceInfoScreen::Describe(Schema& schema) {
    ReturnScreen::Describe(schema);
    schema.Field("panel", panel).Required();
    schema.Field("scrollSpeed", scrollSpeed);
    schema.Field("topLimit", topLimit);
    schema.Field("codeText", codeText);
    schema.Field("savesText", savesText);
}

void DeviceInfoScreen::Awake() {
    ReturnScreen::Awake();
    startPosition = panel->GetLocalPosition();
}

void DeviceInfoScreen::Open() {
    ReturnScreen::Open();
    ShowDeviceCode();
    lastTouchPosition.reset();
    SetHeight(startPosition.y);
}

void DeviceInfoScreen::ShowDeviceCode() {
    if (codeText) codeText->SetText(Localization::Get("about.deviceCode") + " " + ServerSaveSync::GetDeviceCode());
    // Without a server nothing is restored from the code, so quoting it would be a promise that nobody keeps.
    if (!savesText) return;
    savesText->key = StandInServer::IsStandingIn() ? "about.savesHere" : "about.saves";
    savesText->Refresh();
}

void DeviceInfoScreen::Update() {
    if (!IsVisible()) return;
    const float height = GetHeight() + scrollSpeed * Time::GetDeltaTime();
    // Past the limit the text starts over: with a limit of 1, a step to 1.02 sets the start
    // height, not 1.
    SetHeight(height > topLimit ? startPosition.y : height);
}

bool DeviceInfoScreen::TouchBegan(int touchId, Camera& camera, Vector3 position) {
    lastTouchPosition = position;
    return ReturnScreen::TouchBegan(touchId, camera, position);
}

bool DeviceInfoScreen::TouchMoved(int touchId, Camera& camera, Vector3 position) {
    if (lastTouchPosition) {
        // Touches are in screen units, so both points are converted and only the difference in
        // world height counts.
        const float rise = (camera.ScreenToWorldPoint(position) - camera.ScreenToWorldPoint(*lastTouchPosition)).y;
        // A drag cannot pull the panel below its start. It may push it over topLimit, and the next
        // visible Update then wraps it.
        SetHeight(std::max(GetHeight() + rise, startPosition.y));
        lastTouchPosition = position;
    }
    return ReturnScreen::TouchMoved(touchId, camera, position);
}

bool DeviceInfoScreen::TouchEnded(int touchId, Camera& camera, Vector3 position) {
    lastTouchPosition.reset();
    return ReturnScreen::TouchEnded(touchId, camera, position);
}
