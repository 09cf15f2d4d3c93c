// A tinted copy, and the model for image effects.
#include "flat_vertex.inc"

#ifdef FRAGMENT
void main() { fragmentColor = SampleMain(uv) * tint; }
#endif
