// A tinted copy, and the model for image effects.
#include "include/flat_vertex.glsl"

#ifdef FRAGMENT
void main() { fragmentColor = SampleMain(uv) * tint; }
#endif
