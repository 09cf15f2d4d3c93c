/*
 * Each fade signal restarts a countdown, and Update turns the time left into one eased alpha for
 * all the sprites.
 */
#include "ui/album/sprite_alpha_fader.h"

#include "platform/graphics/sprite.h"
#include "ui/album/carousel.h"

VELTRANE_COMPONENT(SpriteAlphaFader);

void SpriteAlphaFader::Describe(Schema& schema) {
    schema.Field("sprites", sprites);
    schema.Field("curve", curve);
    schema.Field("duration", duration);
    schema.Field("fromAlpha", fromAlpha);
}

void SpriteAlphaFader::OnEnable() { Carousel::OnFadeSignal.AddWhileEnabled(this, &SpriteAlphaFader::OnFadeSignal); }

void SpriteAlphaFader::OnFadeSignal(bool hide) {
    toAlpha = hide ? 0 : 1;
    timeLeft = duration;
}

void SpriteAlphaFader::Update() {
    if (timeLeft <= 0) return;
    timeLeft -= Time::GetDeltaTime();
    // The clamp holds the last frame at 1 when the time left drops below zero. With a duration of
    // 1 and 0.25 left, the curve is read at 0.75.
    const float alpha = Mathf::Lerp(fromAlpha, toAlpha, curve.Evaluate(Mathf::Clamp01(1 - timeLeft / duration)));
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}
