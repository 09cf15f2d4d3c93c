#pragma once

#include "platform/scripting.h"

class Renderer;
class Texture2D;

/// Makes the lookup picture of the `ramp_lit` shader: across, the light's angle on a surface; up, how nearly it faces
/// the half-way direction of sun and eye. Each texel holds a diffuse colour blended from three with a wrap and a
/// falloff, a tinted rim, and a normalised highlight in its alpha. In sphere mode it draws a lit ball instead, to
/// look at or to use as a matcap. The listed renderers get it under `property`.
class FalloffTexture : public Script {
public:
    void Describe(Schema& schema) override;

    /// Reuses the texture when it has this size already.
    void Generate(int width, int height);
    /// After an edit.
    void Regenerate() { Generate(width, height); }
    void GenerateSmall() { Generate(32, 64); }
    /// Brings the values into their ranges.
    void Validate();
    /// One texel, for u and v in 0..1.
    Color Evaluate(float u, float v) const;

    /// 0..255 for each channel, with an alpha of 0, as the colours here have.
    static Color FromRgb(int r, int g, int b);

    const Shared<Texture2D>& GetTexture() const { return texture; }

    /// At least 0. The diffuse part is scaled by it twice.
    float intensity = 1;
    /// At least 0: how far the diffuse light reaches round the dark side.
    float wrap = 1;
    Color lightColour = FromRgb(188, 158, 118);
    Color midColour = FromRgb(86, 91, 108);
    Color shadowColour = FromRgb(44, 54, 57);
    /// -1..1: moves the border between light and shadow.
    float terminatorShift = 0;
    /// 0..12.
    float falloffPower = 0;
    /// At least 0.
    float specularIntensity = 1;
    /// 0.01..1; times 128 it is the highlight's exponent.
    float glossiness = 0.078125f;
    /// 0..1.
    float rimAmount = 0;
    Color rimColour = FromRgb(255, 82, 82);
    int width = 128;
    int height = 128;
    bool sphereMode = false;
    List<Ref<Renderer>> renderers;
    std::string property = "falloffTexture";

protected:
    void Start() override;

private:
    void FillRamp(Texture2D& target) const;
    void FillSphere(Texture2D& target) const;

    Shared<Texture2D> texture;
};
