// A flash of light. Pass 0 keeps the brightness of the picture at a low resolution; pass 1 lights the picture by it,
// most of all at the rim, so that the action in the middle stays readable.
#pragma passes 2
#include "flat_vertex.inc"

uniform sampler2D glowTexture;
uniform vec4 flashColor;  // Its alpha is the flash's strength in this frame.
uniform float intensity;

#ifdef FRAGMENT
void main() {
    vec3 picture = SampleMain(uv).rgb;
    if (PASS == 0) {
        fragmentColor = vec4(vec3(dot(picture, vec3(0.3, 0.6, 0.1))), 1.0);
        return;
    }
    float rim = smoothstep(0.15, 0.7, distance(uv, vec2(0.5)));
    float light = (0.25 + rim + texture(glowTexture, uv).r * 0.5) * intensity * flashColor.a;
    fragmentColor = vec4(mix(picture, flashColor.rgb, min(light, 1.0)), 1.0);
}
#endif
