// Texture x vertex colour x colour, in the four ways of blending that BlendModeSetter sets up. A cutout drops what is
// less opaque than `cutoff`; a premultiplied one gives its colour already multiplied by its alpha, as its blend expects.
#include "flat_vertex.inc"

uniform float cutoff = 0.5;
uniform bool ALPHA_TEST;
uniform bool ALPHA_PREMULTIPLY;

#ifdef FRAGMENT
void main() {
    vec4 base = SampleMain(uv) * tint;
    if (ALPHA_TEST && base.a < cutoff) discard;
    if (ALPHA_PREMULTIPLY) base.rgb *= base.a;
    fragmentColor = base;
}
#endif
