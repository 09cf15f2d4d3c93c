/*
 * Picks one of three connect elements from the Facebook session and the reward flag, and keeps the
 * answer on whether mail can be sent.
 */
#include "screens/friends/target_toggle_alt.h"

#include "online/social/facebook_service.h"
#include "platform/services/device_plugin.h"
#include "ui/controls/touch_control_base.h"

VELTRANE_COMPONENT(TargetToggleAlt);

void TargetToggleAlt::Describe(Schema& schema) {
    schema.Field("root", root).Required();
    schema.Field("reconnectElement", reconnectElement).Required();
    schema.Field("connectElement", connectElement).Required();
    schema.Field("connectedElement", connectedElement).Required();
    schema.Field("inviteControl", inviteControl).Required();
    schema.Field("mailAvailable", mailAvailable);
}

// This can only turn the flag off: a value of false from the schema stays false.
void TargetToggleAlt::CheckMail() { mailAvailable = mailAvailable && DevicePlugin::Get().CanSendMail(); }

void TargetToggleAlt::Show() {
    const bool isConnected = FacebookService::IsSessionValid();
    const bool isRewarded = FacebookService::IsConnectRewardGranted();
    root->SetActive(true);
    // The three conditions exclude one another; without a session, a granted reward picks the
    // reconnect element.
    reconnectElement->SetVisible(!isConnected && isRewarded);
    connectElement->SetVisible(!isConnected && !isRewarded);
    connectedElement->SetVisible(isConnected);
}
