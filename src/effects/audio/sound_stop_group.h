#pragma once

#include "platform/scripting.h"

class AudioFader;

/// Silences a cinematic that is cut short.
class SoundStopGroup : public Script {
public:
    void Describe(Schema& schema) override;

    void StopAll(float seconds);

private:
    /// Scripts that would start further sounds.
    List<Ref<Script>> stopBehaviours;
    List<Ref<AudioFader>> stopFaders;
};
