// Writes how strongly a caster shades, for a ProjectedShadow's camera: less the further it lies beyond the near
// plane, as the falloff texture says across its width.
#include "common.inc"

uniform mat4 falloffMatrix;

varying float falloff;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    falloff = (falloffMatrix * vec4(world, 1.0)).x;
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    float strength = SampleMain(vec2(clamp(falloff, 0.0, 1.0), 0.5)).r;
    fragmentColor = vec4(vec3(strength), 1.0);
}
#endif
