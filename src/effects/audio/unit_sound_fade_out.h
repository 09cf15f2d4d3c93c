#pragma once

#include "platform/scripting.h"

class UnitBase;

/// A sound on a child of a unit. It plays for a while, even beyond the end of the unit's path, then fades out through
/// its AudioFader and removes itself.
class UnitSoundFadeOut : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    Routine HoldAndFade();
    void StartFade();
    void OnUnitPathFinished();
    void OnFadeFinished() { Destroy(GetGameObject()); }

    float holdTime = 3;
    float fadeTime = 3;

    Ref<UnitBase> unit;
    float pitch = 1;
};
