// The light of a flash from a blurred view: everything takes some of it, and what is bright glows most.
// Its alpha is the flash's strength in this frame; the result is added to the picture.
#include "flat_vertex.inc"

uniform vec4 color;
uniform float intensity = 0.1;

#ifdef FRAGMENT
void main() {
    vec3 view = SampleMain(uv).rgb;
    float brightness = dot(view, vec3(0.3, 0.6, 0.1));
    float glow = 0.15 + smoothstep(0.2, 0.9, brightness) * 0.85;
    fragmentColor = vec4(color.rgb * glow * intensity * color.a, 1.0);
}
#endif
