/*
 * Fills a texture texel by texel with the result of Evaluate and hands it to the materials of the
 * listed renderers. Generate is the one path to a new picture: it reuses or allocates the texture,
 * brings the fields into range, fills a ramp or a ball, uploads the texels and assigns the
 * texture. Evaluate reads the fields as they stand, so an edit shows only after the next Generate.
 */
#include "effects/textures/falloff_texture.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(FalloffTexture);

namespace {

/// 8π, which with the exponent's terms normalises the highlight.
constexpr float eightPi = 25.132742f;
constexpr float greatestFalloff = 12;
constexpr float leastGlossiness = 0.01f;
constexpr float exponentPerGlossiness = 128;

}  // namespace

void FalloffTexture::Describe(Schema& schema) {
    schema.Field("intensity", intensity);
    schema.Field("wrap", wrap);
    schema.Field("lightColour", lightColour);
    schema.Field("midColour", midColour);
    schema.Field("shadowColour", shadowColour);
    schema.Field("terminatorShift", terminatorShift);
    schema.Field("falloffPower", falloffPower);
    schema.Field("specularIntensity", specularIntensity);
    schema.Field("glossiness", glossiness);
    schema.Field("rimAmount", rimAmount);
    schema.Field("rimColour", rimColour);
    schema.Field("width", width);
    schema.Field("height", height);
    schema.Field("sphereMode", sphereMode);
    schema.Field("renderers", renderers);
    schema.Field("property", property);
    schema.Method("Regenerate", &FalloffTexture::Regenerate);
}

Color FalloffTexture::FromRgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 0};
}

void FalloffTexture::Start() {
    // A picture generated before Start is kept, whatever its size.
    if (!texture) Generate(width, height);
}

void FalloffTexture::Validate() {
    intensity = std::max(intensity, 0.0f);
    wrap = std::max(wrap, 0.0f);
    specularIntensity = std::max(specularIntensity, 0.0f);
    terminatorShift = Mathf::Clamp(terminatorShift, -1, 1);
    falloffPower = Mathf::Clamp(falloffPower, 0, greatestFalloff);
    glossiness = Mathf::Clamp(glossiness, leastGlossiness, 1);
    rimAmount = Mathf::Clamp01(rimAmount);
}

// The size passed here is not stored in the width and height fields, so a later Regenerate goes
// back to those.
void FalloffTexture::Generate(int newWidth, int newHeight) {
    const bool fits = texture && texture->GetWidth() == newWidth && texture->GetHeight() == newHeight;
    const Shared<Texture2D> target =
        fits ? texture : std::make_shared<Texture2D>(newWidth, newHeight, TextureFormat::RGBA32, false);
    // This must come before the fill, because Evaluate does not check the ranges itself.
    Validate();
    if (sphereMode) {
        FillSphere(*target);
    } else {
        FillRamp(*target);
    }
    target->Apply();
    target->wrapMode = TextureWrapMode::Clamp;
    texture = target;
    // The texture is assigned even when it was reused, so a renderer added to the list since the
    // last call gets it too.
    for (const Ref<Renderer>& renderer : renderers) renderer->GetMaterial()->SetTexture(property, texture);
}

void FalloffTexture::FillRamp(Texture2D& target) const {
    const float across = static_cast<float>(target.GetWidth()), up = static_cast<float>(target.GetHeight());
    for (int y = 0; y < target.GetHeight(); ++y) {
        for (int x = 0; x < target.GetWidth(); ++x) {
            // The coordinates start at 0 and stop one texel short of 1: at a width of 128 the last
            // is 127 / 128, about 0.992.
            target.SetPixel(x, y, Evaluate(static_cast<float>(x) / across, static_cast<float>(y) / up));
        }
    }
}

void FalloffTexture::FillSphere(Texture2D& target) const {
    const float across = static_cast<float>(target.GetWidth()), up = static_cast<float>(target.GetHeight());
    for (int y = 0; y < target.GetHeight(); ++y) {
        for (int x = 0; x < target.GetWidth(); ++x) {
            const float px = (static_cast<float>(x) / across - 0.5f) * 2, py = (static_cast<float>(y) / up - 0.5f) * 2;
            const float squared = px * px + py * py;
            // Height of a unit ball above this texel: 1 at the centre and 0 at the rim. Texels
            // outside the disc also take 0, which keeps the square root real and continues the
            // rim's colour into the corners.
            const float facing = squared < 1 ? std::sqrt(1 - squared) : 0;
            target.SetPixel(x, y, Evaluate(facing, facing));
        }
    }
}

Color FalloffTexture::Evaluate(float u, float v) const {
    const float power = falloffPower;
    // With a falloff of 0 the power is 1 for every v, so the light depends on u alone.
    const float lit = u * std::pow(v, power);
    // A falloff of 2 with a wrap of 1 gives 1.5 at v = 1 and 0 at v = 0.5 and below.
    const float reach = (1 + 0.25f * power) * std::max(0.0f, wrap - (1 - v) * power);

    const float t = 2 * lit - 1;
    const float toLight = Mathf::Clamp01(Mathf::InverseLerp(-terminatorShift, 1, t));
    // The floor of -0.99 keeps this range from shrinking to nothing when terminatorShift is 1.
    // With a shift of 0, t = -0.5 gives 0.5, half way from shadow to mid colour.
    const float toMid = Mathf::Clamp01(Mathf::InverseLerp(-1, std::max(-0.99f, -terminatorShift), t));
    const Color band = Color::Lerp(shadowColour, Color::Lerp(midColour, lightColour, toLight), toMid);
    // The shadow colour fills what the reach leaves. Where the reach exceeds 1 this term turns
    // negative and takes some shadow colour away.
    const Color diffuse = band * reach + shadowColour * (Mathf::Clamp01(wrap) * (1 - reach));

    const float exponent = glossiness * exponentPerGlossiness;
    // The default glossiness gives an exponent of 10, and so 12 * 14 / (10.03 * 25.13), about
    // 0.67, as the highlight's peak before the intensities.
    const float norm = (exponent + 2) * (exponent + 4) / ((std::pow(2.0f, -exponent / 2) + exponent) * eightPi);
    const float highlight = std::pow(v, exponent) * specularIntensity * norm;

    // The rim is strongest where both lit and v are near 0, at half of rimAmount, and vanishes
    // where lit reaches 1.
    const float rim = rimAmount * 0.5f * Mathf::Clamp01(1 - (lit + 0.1f) * v) * Mathf::Clamp01(1 - lit);
    return (diffuse * intensity + rimColour * rim + Color{0, 0, 0, highlight}) * intensity;
}
