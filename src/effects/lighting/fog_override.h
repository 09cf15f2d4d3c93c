#pragma once

#include "platform/graphics/render_settings.h"
#include "platform/scripting.h"

/// Draws the camera beside it with its own fog flag, and optionally with the game's flat ambient light, and puts the
/// scene's settings back once that camera has drawn.
class FogOverride : public Script {
public:
    /// Shaders light every face alike while it is on.
    static constexpr std::string_view flatAmbientKeyword = "FLAT_AMBIENT";

    void Describe(Schema& schema) override;

    void Apply();
    void Restore();

    void OnPreRender() override { Apply(); }
    void OnPostRender() override { Restore(); }

private:
    bool enableFog = false;
    bool overrideAmbient = false;

    bool savedFog = false;
    AmbientMode savedAmbientMode = AmbientMode::Flat;
    Color savedAmbientLight;
};
