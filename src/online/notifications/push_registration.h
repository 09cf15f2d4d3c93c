#pragma once

#include "platform/scripting.h"

class WWWForm;

/// Registers the device for push notifications and has the server push notices to friends. In the background it also
/// announces full energy and the next finished upgrade. It survives scene loads.
class PushRegistration : public Script {
public:
    static inline Ref<PushRegistration> Instance;

    /// Asks the system, and then sends the token once it is there, unless the server has it already.
    void RegisterForPush();
    /// Pushes a notice to another player. Offline it is dropped.
    void PostSignedForm(const std::string& targetId, const std::string& senderName, const std::string& message);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    void PollToken();
    void SendToken(const std::string& tokenBytes);
    static Routine SendTokenRoutine(WWWForm form);
    static Routine PostFormRoutine(WWWForm form);
};
