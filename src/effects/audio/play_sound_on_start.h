#pragma once

#include "platform/scripting.h"

/// Plays one sound of the bank when its object starts.
class PlaySoundOnStart : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    Ref<GameObject> sound;
    bool playOnStart = true;
};
