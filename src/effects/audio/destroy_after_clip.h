#pragma once

#include "platform/scripting.h"

class AudioSource;

/// Carries its object across scene loads until the source's clip has had time to end. It does not start the source.
class DestroyAfterClip : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    Ref<AudioSource> source;
};
