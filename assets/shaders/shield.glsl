// The ship's shield, on a sphere of radius 1: a bright rim, a glow where vertex alpha marks a hit, and a dial that
// shows the time left. The dial is full at a texture offset of 0.5 and empty at -0.5.
#include "common.inc"

varying vec4 tint;
varying float glow;
varying vec3 fromCentre;
varying float timeLeft;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 toCamera = ToCamera(world);
    float facing = dot(normal, toCamera);
    float edge = 1.0 - abs(facing);
    tint = objectTint;
    glow = vertexColor.a + edge * edge * 1.1;
    fromCentre = normal - toCamera * facing;
    timeLeft = mainTextureTransform.z + 0.5;
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    float turn = fract(atan(fromCentre.x, fromCentre.z) / 6.2831853);
    float band = 1.0 - smoothstep(0.025, 0.045, abs(length(fromCentre) - 0.86));
    float dial = band * step(turn, timeLeft);
    fragmentColor = vec4(mix(tint.rgb, vec3(1.0), max(dial, glow - 1.0)), min(glow + dial, 1.0) * tint.a);
}
#endif
