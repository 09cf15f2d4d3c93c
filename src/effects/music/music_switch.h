#pragma once

#include "platform/scripting.h"

class AudioClip;

/// When it starts, fades the music out and then plays another piece.
class MusicSwitch : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override { StartCoroutine(Switch()); }

private:
    Routine Switch();

    Shared<AudioClip> clip;
    float fadeTime = 1;
    /// Seconds of silence between the two.
    float pause = 0;
};
