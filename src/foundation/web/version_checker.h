#pragma once

#include "foundation/singleton_behaviour.h"

/// Asks the server, at the start and on each resume, for the latest version and for a message to the players.
class VersionChecker : public SingletonBehaviour<VersionChecker> {
public:
    static constexpr const char* path = "/version";

    void Describe(Schema& schema) override;
    void OnApplicationPause(bool paused) override;

    /// Asks at most once a minute, and withdraws the invitation to update until the next reply.
    void Check();

    bool IsNewerAvailable() const { return latestVersion > currentVersion; }
    /// The player should be invited to update.
    bool GetFlag() const { return updateDue; }
    void SetFlag(bool due) { updateDue = due; }
    /// The player has yet to see the message.
    bool GetPromptFlag() const { return messageDue; }
    void SetPromptFlag(bool due) { messageDue = due; }

    float GetCurrentVersion() const { return currentVersion; }
    float GetLatestVersion() const { return latestVersion; }
    /// The version that the message belongs to.
    float GetRequiredVersion() const { return messageVersion; }
    const std::string& GetMessage() const { return message; }

    /// Records that the message of this version was seen.
    static void StoreVersionA(float version);
    /// Records that the invitation to update to this version was seen.
    static void StoreVersionB(float version);

protected:
    void Awake() override;

private:
    void SendCheck();
    void OnReply(bool succeeded, const std::string& text);
    bool ReadReply(const std::string& text);
    void Reset();

    float currentVersion = 1.1f;
    float latestVersion = 0;
    float messageVersion = 0;
    std::string message;
    bool updateDue = false;
    bool messageDue = false;
    double lastCheckTime = -1000;
    /// Until the first good reply after installing, whose message counts as seen.
    bool isFirstRun = false;
};
