// Texture x vertex colour x colour. Menus use it too, so fog has to be asked for.
#include "flat_vertex.inc"
#pragma fades with tint
#pragma plain picture

uniform float fogAmount;
uniform bool EMISSION;
uniform vec4 emissionColor;

#ifdef FRAGMENT
void main() {
    vec4 base = SampleMain(uv) * tint;
    if (EMISSION) base.rgb += emissionColor.rgb;
    fragmentColor = vec4(Fogged(base.rgb, fogDepth, fogAmount), base.a);
}
#endif
