/*
 * Edits server texts through two asynchronous requests, one to load and one to save. Load and Save
 * clear interactable before they send, and their callbacks set it again, so the panel's buttons
 * drive one request at a time. The key remembered by Load is the one that Save writes to, and the
 * chosen server address goes with both requests.
 */
#include "online/tools/remote_text_editor.h"

#include "foundation/web/web_request.h"
#include "online/server_json.h"
#include "platform/core/excerpt.h"
#include "platform/graphics/gui.h"
#include "platform/services/service_settings.h"

VELTRANE_COMPONENT(RemoteTextEditor);

namespace {

constexpr const char* keyMember = "key";
constexpr const char* payloadMember = "payload";
// The order ties each member to its place in texts: the title is texts[0] and the link texts[2].
constexpr std::array<const char*, 3> textMembers = {"title", "message", "link"};
constexpr std::array<const char*, 3> knownKeys = {"news", "update", "event"};
constexpr Rect panelPlace{10, 10, 460, 260};

}  // namespace

void RemoteTextEditor::OnGUI() {
    Gui::Panel(panelPlace, [this] { Gui::Group(interactable, [this] { DrawContents(); }); });
}

void RemoteTextEditor::DrawContents() {
    Gui::Label(currentKey.empty() ? serverName : serverName + ": " + currentKey);
    Gui::Row([this] {
        for (const char* option : {liveServer, testServer}) {
            if (Gui::Button(option)) SelectServer(option);
        }
        for (const char* key : knownKeys) {
            if (Gui::Button(key)) Load(key);
        }
    });
    // The fields and the Save button stay hidden until a load has succeeded.
    if (!resultShown) return;
    for (std::size_t i = 0; i < texts.size(); ++i) Gui::InputField(textMembers[i], texts[i]);
    if (Gui::Button("Save")) Save();
    if (Gui::Button("Close")) HideResult();
}

// Loaded texts and their key survive the switch, so a Save after it sends them to the newly chosen
// server.
void RemoteTextEditor::SelectServer(const std::string& option) {
    if (option == liveServer) serverAddress.reset();
    if (option == testServer) serverAddress = ServiceSettings::Get("testServerAddress");
    serverName = option;
}

void RemoteTextEditor::Load(const std::string& key) {
    // The old result is hidden and emptied before the request goes out, so a failed load can't
    // leave another key's texts on show.
    interactable = resultShown = false;
    currentKey = key;
    texts = {};
    ServerJson::TextTable body;
    body[keyMember] = key;
    WebRequest::Send(loadPath, ServerJson::ToObject(body).Serialize(), this, &RemoteTextEditor::OnLoaded,
                     serverAddress);
}

void RemoteTextEditor::OnLoaded(bool succeeded, const std::string& reply) {
    // Comes before the early returns, so that a failed or unreadable reply still leaves the panel
    // usable.
    interactable = true;
    if (!succeeded) return Debug::LogWarning("The texts of {} were not loaded: {}", currentKey, Text::Excerpt(reply));
    Debug::Log("Loaded texts: {}", Text::Excerpt(reply));
    const std::optional<Json> loaded = ServerJson::ParseObject(reply, "texts");
    if (!loaded) return;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = ServerJson::GetText(*loaded, textMembers[i]);
    resultShown = true;
}

void RemoteTextEditor::Save() {
    interactable = false;
    ServerJson::TextTable payload, body;
    for (std::size_t i = 0; i < texts.size(); ++i) payload[textMembers[i]] = texts[i];
    body[keyMember] = currentKey;
    // The payload is serialized by itself and travels as a string inside the body, so the server
    // has to parse twice to reach the texts.
    body[payloadMember] = ServerJson::ToObject(payload).Serialize();
    Debug::Log("Saving the texts of {}: {}", currentKey, Text::Excerpt(body[payloadMember]));
    WebRequest::Send(savePath, ServerJson::ToObject(body).Serialize(), this, &RemoteTextEditor::OnSaved, serverAddress);
}

void RemoteTextEditor::OnSaved(bool succeeded, const std::string& reply) {
    interactable = true;
    // The texts and the fields are left alone, so Save can be pressed again after a failure.
    if (!succeeded) Debug::LogWarning("The texts of {} were not saved: {}", currentKey, Text::Excerpt(reply));
}
