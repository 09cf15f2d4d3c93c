#pragma once

#include "platform/scripting.h"

struct BackdropLayer {
    void Describe(Schema& schema);

    Ref<GameObject> object;
    float speedFactor = 1;
};

/// Layers that loop past the camera until the level starts, and then rush away. Needs an AudioFader for its music.
class PreLevelBackdrop : public Script {
public:
    void Describe(Schema& schema) override;

    void Release();
    void PlayMusic();

protected:
    void OnEnable() override;
    void Update() override;

private:
    float speed = 0;
    /// A layer whose local z falls below the bottom jumps to the top.
    float wrapTop = 0;
    float wrapBottom = 0;
    List<BackdropLayer> layers;
    float fadeVolume = 0;
    float fadePitch = 1;
    float fadeTime = 1;

    bool released = false;
};
