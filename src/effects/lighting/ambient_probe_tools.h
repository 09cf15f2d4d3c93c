#pragma once

#include "platform/scripting.h"

/// Works on ambient light stored as spherical harmonics: nine coefficients of red, green and blue, interleaved.
class AmbientProbeTools : public Script {
public:
    using Basis = std::array<float, 9>;

    void Describe(Schema& schema) override;

    /// Adds a light shining along `direction` into `coefficients` from `offset` on, and gives the basis values of
    /// the direction. Throws std::out_of_range when the 27 values do not fit.
    static Basis AddDirectionalLight(std::span<float> coefficients, int offset, Color colour, Vector3 direction,
                                     float intensity);

    float strength = 1;
};
