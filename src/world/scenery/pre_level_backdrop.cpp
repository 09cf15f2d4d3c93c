/*
 * Scrolls a set of layers down their local z every frame and wraps them from bottom to top. The
 * level start event calls Release, which lets the layers run off, fades the audio and schedules
 * the destruction of the whole object. The shop's opened event starts the music.
 */
#include "world/scenery/pre_level_backdrop.h"

#include "effects/audio/audio_fader.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_source.h"
#include "screens/shop/power_up_shop_screen.h"

VELTRANE_COMPONENT(PreLevelBackdrop);

void BackdropLayer::Describe(Schema& schema) {
    schema.Field("object", object).Required();
    schema.Field("speedFactor", speedFactor);
}

void PreLevelBackdrop::Describe(Schema& schema) {
    schema.Field("speed", speed);
    schema.Field("wrapTop", wrapTop);
    schema.Field("wrapBottom", wrapBottom);
    schema.Field("layers", layers);
    schema.Field("fadeVolume", fadeVolume);
    schema.Field("fadePitch", fadePitch);
    schema.Field("fadeTime", fadeTime);
}

void PreLevelBackdrop::OnEnable() {
    LevelManager::OnLevelStarted.AddWhileEnabled(this, &PreLevelBackdrop::Release);
    PowerUpShopScreen::OnOpened.AddWhileEnabled(this, &PreLevelBackdrop::PlayMusic);
}

void PreLevelBackdrop::Update() {
    for (const BackdropLayer& layer : layers) {
        Vector3 position = layer.object->GetTransform().GetLocalPosition();
        position.z -= speed * layer.speedFactor * Time::GetDeltaTime();
        // Once released, a layer is no longer wrapped and so leaves for good.
        if (position.z < wrapBottom && !released) position.z = wrapTop;
        layer.object->GetTransform().SetLocalPosition(position);
    }
}

void PreLevelBackdrop::Release() {
    constexpr float releaseSpeed = 12;
    released = true;
    speed = releaseSpeed;
    // Slow layers are raised to the full speed and faster ones keep their lead: 0.3 becomes 1,
    // while 1.5 stays.
    for (BackdropLayer& layer : layers) layer.speedFactor = std::max(layer.speedFactor, 1.0f);
    GetComponent<AudioFader>()->FadeTo(fadeVolume, fadePitch, fadeTime);
    // The extra tenth of a second keeps the object alive until the fade has run its time.
    Destroy(GetGameObject(), fadeTime + 0.1f);
}

void PreLevelBackdrop::PlayMusic() { GetComponent<AudioSource>()->Play(); }
