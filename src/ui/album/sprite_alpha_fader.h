#pragma once

#include "platform/scripting.h"

class SpriteRenderer;

/// Fades its sprites in or out on the album's fade signal.
class SpriteAlphaFader : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnFadeSignal(bool hide);

    List<Ref<SpriteRenderer>> sprites;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 1;
    /// Every fade starts here, whichever way it goes.
    float fromAlpha = 0;

    float toAlpha = 1;
    float timeLeft = 0;
};
