#pragma once

#include "platform/scripting.h"

/// A developer panel that loads the three texts which the server keeps under a key, and saves them back.
class RemoteTextEditor : public Script {
public:
    static constexpr const char* loadPath = "/texts/load";
    static constexpr const char* savePath = "/texts/save";
    static constexpr const char* liveServer = "Live";
    static constexpr const char* testServer = "Test";

    void OnGUI() override;

    /// One of the two names above. Their addresses are the service settings serverAddress and testServerAddress.
    void SelectServer(const std::string& option);
    void Load(const std::string& key);
    void Save();
    void HideResult() { resultShown = false; }

    bool IsInteractable() const { return interactable; }
    bool IsResultShown() const { return resultShown; }

    std::array<std::string, 3> texts;

private:
    void DrawContents();
    void OnLoaded(bool succeeded, const std::string& reply);
    void OnSaved(bool succeeded, const std::string& reply);

    std::string serverName = liveServer;
    /// Unset for the live server.
    std::optional<std::string> serverAddress;
    std::string currentKey;
    bool interactable = true;
    bool resultShown = false;
};
