// Lays a glow over the picture; its material adds it.
#include "flat_vertex.inc"

#ifdef FRAGMENT
void main() { fragmentColor = vec4(SampleMain(uv).rgb * tint.rgb, 1.0); }
#endif
