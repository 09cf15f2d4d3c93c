// Fades into the fog instead of taking its colour, which would make additive particles glow.
#include "flat_vertex.inc"
#pragma fades with tint

uniform vec4 tintColor = vec4(1, 1, 1, 1);
uniform float intensity = 1;
uniform float fogAmount;
uniform bool FLASH;
uniform vec4 flashColor;

#ifdef FRAGMENT
void main() {
    fragmentColor = SampleMain(uv) * tint * tintColor;
    fragmentColor.rgb *= intensity;
    if (FLASH) fragmentColor.rgb += flashColor.rgb;
    fragmentColor.a *= 1.0 - clamp(fogDepth, 0.0, 1.0) * fogAmount;
}
#endif
