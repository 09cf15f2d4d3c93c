#pragma once

#include "platform/scripting.h"

/// Plays random sounds of the bank at random intervals, until the intervals have used up its time.
class RandomSoundRepeater : public Script {
public:
    void Describe(Schema& schema) override;

    /// The first sound comes at once.
    void PlayFor(float seconds);
    void PlayRandom();

protected:
    void Start() override;

private:
    List<Ref<GameObject>> sounds;
    float remainingTime = 0;
    Vector2 delayRange{0.5f, 1};
    Vector2 volumeRange{1, 1};
    Vector2 pitchRange{1, 1};
    bool playOnStart = true;
};
