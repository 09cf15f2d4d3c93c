#pragma once

#include "platform/scripting.h"

class AudioSource;

/// Holds a source while the pause screen is open.
class PauseAudio : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;

private:
    void HandlePausePressed();
    void Resume();

    Ref<AudioSource> source;
};
