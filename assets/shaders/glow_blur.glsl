// A soft blur in two passes: across with pass 0 and down with pass 1, three texels to each side.
#pragma passes 2
#include "flat_vertex.inc"

// One, two and three texels, in texture coordinates.
uniform float stepX1;
uniform float stepX2;
uniform float stepX3;
uniform float stepY1;
uniform float stepY2;
uniform float stepY3;

#ifdef FRAGMENT
vec3 Tap(vec2 offset) { return SampleMain(uv + offset).rgb + SampleMain(uv - offset).rgb; }

void main() {
    vec2 one = PASS == 0 ? vec2(stepX1, 0.0) : vec2(0.0, stepY1);
    vec2 two = PASS == 0 ? vec2(stepX2, 0.0) : vec2(0.0, stepY2);
    vec2 three = PASS == 0 ? vec2(stepX3, 0.0) : vec2(0.0, stepY3);
    vec3 sum = SampleMain(uv).rgb * 0.26 + Tap(one) * 0.21 + Tap(two) * 0.1 + Tap(three) * 0.06;
    fragmentColor = vec4(sum, 1.0);
}
#endif
