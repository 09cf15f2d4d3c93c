#pragma once

#include "platform/scripting.h"

class AudioSource;

/// Fades a source out when the player quits the level.
class QuitFadeOut : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;

private:
    void HandleLevelQuit();

    Ref<AudioSource> source;
    float fadeTime = 0.5f;
};
