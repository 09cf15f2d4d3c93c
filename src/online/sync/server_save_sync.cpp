/*
 * Fetches a saved game from the server and merges it, with a registry and events of its own.
 * RequestDownload sends the device code, and OnDownloadFinished merges the reply and raises one of
 * two events. RegisterKeys has to come before the reply is merged, or its keys are unknown.
 */
#include "online/sync/server_save_sync.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/web/request_digest.h"
#include "foundation/web/web_request.h"
#include "online/server_protocol.h"
#include "online/sync/save_merge.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(ServerSaveSync);

std::string ServerSaveSync::GetDeviceCode() {
    constexpr int codeLength = 5;
    const std::string& id = SystemInfo::GetDeviceUniqueIdentifier();
    const std::string digest = RequestDigest::Sign("device:" + id);
    // An id shorter than five characters gives a code of its own length, such as three for three.
    return Text::ToUpper(Text::Substring(digest, 0, std::min(codeLength, Text::Length(id))));
}

void ServerSaveSync::RegisterKeys() {
    for (int level = 1; level <= GameState::stageCount; ++level) registry.AddStage(PlayMode::Campaign, level);
    registry.AddStage(PlayMode::Arena, 1);
    registry.AddBelongings();
    registry.Add(PrefKeys::starBonus, MergeKind::StarBonus);
}

void ServerSaveSync::RequestDownload() {
    // A call during a running download is dropped; the running one raises the event.
    if (std::exchange(pending, true)) return;
    const Json body = Json::MakeObject({{ServerMembers::deviceCode, GetDeviceCode()}});
    WebRequest::Send(ServerPaths::downloadSave, body.Serialize(), this, &ServerSaveSync::OnDownloadFinished);
}

void ServerSaveSync::OnDownloadFinished(bool succeeded, const std::string& text) {
    // Cleared before the event, so that a listener can ask again at once.
    pending = false;
    (succeeded && MergeReply(text) ? OnDownloadMerged : OnDownloadFailed).Raise();
}

bool ServerSaveSync::MergeReply(const std::string& text) const {
    const std::optional<Json> values = ReadSavedValues(text, "the server");
    if (values) SaveMerge{SaveMerge::Source::Server, registry, OnItemValueRaised, OnSlotValueRaised}.MergeAll(*values);
    // True for any readable object, even if none of its values was merged.
    return values.has_value();
}
