// The ship's shield, on a sphere of radius 1: a bright rim, a glow where vertex alpha marks a hit, and a dial that
// shows the time left. The dial is full at a texture offset of 0.5 and empty at -0.5.
#include "common.inc"

varying vec4 tint;
varying float glow;
varying vec2 fromAbove;
varying float timeLeft;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    float edge = 1.0 - abs(dot(WorldNormal(), ToCamera(world)));
    tint = objectTint;
    glow = vertexColor.a + edge * edge * 1.1;
    fromAbove = vertexPosition.xz;
    timeLeft = mainTextureTransform.z + 0.5;
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    float turn = fract(atan(fromAbove.x, fromAbove.y) / 6.2831853);
    float band = 1.0 - smoothstep(0.025, 0.045, abs(length(fromAbove) - 0.86));
    float dial = band * step(turn, timeLeft);
    fragmentColor = vec4(mix(tint.rgb, vec3(1.0), max(dial, glow - 1.0)), min(glow + dial, 1.0) * tint.a);
}
#endif
