// The vertex stage of shaders that need no light.
#include "include/common.glsl"

varying vec2 uv;
varying vec4 tint;
varying float fogDepth;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    uv = MainUv();
    tint = TintedColor();
    fogDepth = FogDepth(world);
    gl_Position = ClipPosition(world);
}
#endif
