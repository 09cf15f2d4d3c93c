// Smears the picture along lines from its centre, and parts the colours a little toward the rim.
#include "flat_vertex.inc"

uniform float strength;

#ifdef FRAGMENT
void main() {
    vec2 stride = (0.5 - uv) * strength * 0.025;
    vec3 sum = SampleMain(uv).rgb * vec3(0.1, 0.25, 0.4);
    sum += SampleMain(uv + stride).rgb * vec3(0.2, 0.25, 0.3);
    sum += SampleMain(uv + stride * 2.0).rgb * vec3(0.3, 0.25, 0.2);
    sum += SampleMain(uv + stride * 3.0).rgb * vec3(0.4, 0.25, 0.1);
    fragmentColor = vec4(sum, 1.0);
}
#endif
