/*
 * Sends the composed save to the server under the typed code, or asks the server about that code.
 * Both requests need a code and report through status, first while waiting and then from their
 * callbacks. A successful upload wipes the workspace for the next player; a failed one keeps it,
 * so that it can be sent again.
 */
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/web_request.h"
#include "online/server_protocol.h"
#include "online/tools/save_data_panel.h"
#include "platform/core/excerpt.h"

bool SaveDataPanel::CheckCode() {
    if (uploadCode.empty()) status = "Enter the player's code first";
    return !uploadCode.empty();
}

ServerJson::TextTable SaveDataPanel::GatherValues() const {
    SaveRegistry registry;
    // ListStages also drives ResetStages, so the stages that are uploaded are the ones cleared
    // afterwards.
    for (const auto [mode, number] : ListStages()) registry.AddStage(mode, number);
    registry.AddBelongings();
    ServerJson::TextTable values = registry.CollectValues();
    // Added by hand because the amount is a field of the panel. Name and value are both scrambled,
    // and an amount of 0 is sent too.
    values[PrefsStore::Scramble(PrefKeys::starBonus)] = PrefsStore::Scramble(std::to_string(starAmount));
    return values;
}

void SaveDataPanel::SendUpload() {
    if (!CheckCode()) return;
    status = "Sending...";
    const std::string values = ServerJson::ToObject(GatherValues()).Serialize();
    Debug::Log("Uploading {}", Text::Excerpt(values));
    // The values were serialized above, so they sit in the body as one string, not as a nested
    // object.
    const Json body = Json::MakeObject({{ServerMembers::deviceCode, uploadCode}, {ServerMembers::values, values}});
    WebRequest::Send(ServerPaths::uploadSave, body.Serialize(), this, &SaveDataPanel::OnUploadResult);
}

void SaveDataPanel::OnUploadResult(bool succeeded, const std::string&) {
    status = succeeded ? "The upload is done" : "The upload failed";
    Debug::Log(status);
    if (succeeded) ResetWorkspace();
}

void SaveDataPanel::QueryCode() {
    if (!CheckCode()) return;
    status = "Asking...";
    const Json body = Json::MakeObject({{ServerMembers::deviceCode, uploadCode}});
    WebRequest::Send(ServerPaths::querySave, body.Serialize(), this, &SaveDataPanel::OnQueryResult);
}

void SaveDataPanel::OnQueryResult(bool succeeded, const std::string& reply) {
    status = succeeded ? "The server says: " + reply : "The query failed";
}

// Leaves status alone, so the success message stays readable. With the code cleared, CheckCode
// blocks another upload until a new one is entered.
void SaveDataPanel::ResetWorkspace() {
    uploadCode.clear();
    ResetStages();
    ResetUpgrades();
    ResetStarAmount();
    ResetItems();
    ResetCards();
}
