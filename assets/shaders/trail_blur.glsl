// Blurs a picture in two passes, across and then up, over three texels on each side; the offsets are in uv.
#pragma passes 2
#include "flat_vertex.inc"

uniform float offsetX1;
uniform float offsetX2;
uniform float offsetX3;
uniform float offsetY1;
uniform float offsetY2;
uniform float offsetY3;

#ifdef FRAGMENT
void main() {
    vec2 step1 = PASS == 0 ? vec2(offsetX1, 0.0) : vec2(0.0, offsetY1);
    vec2 step2 = PASS == 0 ? vec2(offsetX2, 0.0) : vec2(0.0, offsetY2);
    vec2 step3 = PASS == 0 ? vec2(offsetX3, 0.0) : vec2(0.0, offsetY3);
    vec3 sum = SampleMain(uv).rgb * 0.28;
    sum += (SampleMain(uv + step1).rgb + SampleMain(uv - step1).rgb) * 0.22;
    sum += (SampleMain(uv + step2).rgb + SampleMain(uv - step2).rgb) * 0.10;
    sum += (SampleMain(uv + step3).rgb + SampleMain(uv - step3).rgb) * 0.04;
    fragmentColor = vec4(sum, 1.0);
}
#endif
