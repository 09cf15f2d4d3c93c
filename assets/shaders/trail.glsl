// A ribbon whose texture slides along it. Once `cutPosition` is set, what the texture has carried past one length
// beyond it is hidden, so a trail that has lost its shot dissolves from the end where the shot was.
#include "flat_vertex.inc"
#pragma fades with tint

uniform float cutPosition = 1000000.0;
uniform float cutSoftness = 0.2;
uniform float fogAmount;

#ifdef FRAGMENT
void main() {
    fragmentColor = SampleMain(uv) * tint;
    fragmentColor.a *= clamp((cutPosition + 1.0 - uv.x) / cutSoftness, 0.0, 1.0);
    fragmentColor.a *= 1.0 - clamp(fogDepth, 0.0, 1.0) * fogAmount;
}
#endif
