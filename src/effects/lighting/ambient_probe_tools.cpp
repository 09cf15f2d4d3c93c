/*
 * Projects a directional light onto nine basis functions and adds the result to coefficients that
 * the caller owns. Because it adds, several lights can be gathered in one set, which must hold
 * meaningful values, such as zeros, beforehand.
 */
#include "effects/lighting/ambient_probe_tools.h"

VELTRANE_COMPONENT(AmbientProbeTools);

namespace {

/// 16 pi / 17: what makes the light of a direction, smoothed over the hemisphere, come out as its own strength.
constexpr float windowedScale = 2.956793f;

}  // namespace

void AmbientProbeTools::Describe(Schema& schema) { schema.Field("strength", strength); }

AmbientProbeTools::Basis AmbientProbeTools::AddDirectionalLight(std::span<float> coefficients, int offset, Color colour,
                                                                Vector3 direction, float intensity) {
    // Tested before anything is written, so a throw leaves the coefficients as they were. A set at
    // offset 27 needs a span of at least 54.
    if (offset < 0 || offset + 3 * std::ssize(Basis{}) > std::ssize(coefficients)) {
        throw std::out_of_range("The coefficients end before the light's nine sets of three");
    }
    // The direction is not normalised here; the basis constants expect a unit vector.
    const float x = direction.x, y = direction.y, z = direction.z;
    const Basis basis{0.2820948f,
                      -0.48860252f * y,
                      0.48860252f * z,
                      -0.48860252f * x,
                      1.0925485f * x * y,
                      -1.0925485f * y * z,
                      0.9461747f * (z * z - 0.33333334f),
                      -1.0925485f * x * z,
                      0.54627424f * (x * x - y * y)};
    const float scale = 2 * intensity * windowedScale;
    for (std::size_t i = 0; i < basis.size(); ++i) {
        // Three colour channels lie together: with offset 0, basis value 2 goes to places 6, 7 and
        // 8.
        const std::size_t at = offset + 3 * i;
        coefficients[at] += colour.r * scale * basis[i];
        coefficients[at + 1] += colour.g * scale * basis[i];
        coefficients[at + 2] += colour.b * scale * basis[i];
    }
    return basis;
}
