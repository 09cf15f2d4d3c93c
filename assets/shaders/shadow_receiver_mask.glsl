// Draws a receiver into a ProjectedShadow's texture as casting nothing, so that what lies below it casts no shadow
// on it.
#include "common.inc"

#ifdef VERTEX
void main() { gl_Position = ClipPosition(WorldPosition()); }
#endif

#ifdef FRAGMENT
void main() { fragmentColor = vec4(0.0, 0.0, 0.0, 1.0); }
#endif
