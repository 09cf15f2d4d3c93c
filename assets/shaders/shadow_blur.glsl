// Softens a ProjectedShadow's texture in two passes, across and then down, and tints it by `color`, which is white
// less the shadow's colour, in the second.
#pragma passes 2
#include "flat_vertex.inc"

uniform vec4 color;
// In texture coordinates: one texel across and down times the blur size, and twice and three times that.
uniform float stepAcross;
uniform float stepDown;
uniform float stepTwo;
uniform float stepThree;

#ifdef FRAGMENT
void main() {
    vec2 direction = PASS == 0 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    float one = PASS == 0 ? stepAcross : stepDown;
    vec3 sum = SampleMain(uv).rgb * 0.26;
    sum += (SampleMain(uv + direction * one).rgb + SampleMain(uv - direction * one).rgb) * 0.21;
    sum += (SampleMain(uv + direction * stepTwo).rgb + SampleMain(uv - direction * stepTwo).rgb) * 0.1;
    sum += (SampleMain(uv + direction * stepThree).rgb + SampleMain(uv - direction * stepThree).rgb) * 0.06;
    fragmentColor = vec4(PASS == 0 ? sum : sum * color.rgb, 1.0);
}
#endif
