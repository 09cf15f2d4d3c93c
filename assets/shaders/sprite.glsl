// A tinted picture that fog never touches.
#include "flat_vertex.inc"
#pragma fades with tint
#pragma plain picture

uniform bool FLASH;
uniform vec4 flashColor;

#ifdef FRAGMENT
void main() {
    fragmentColor = SampleMain(uv) * tint;
    if (FLASH) fragmentColor.rgb += flashColor.rgb;
}
#endif
