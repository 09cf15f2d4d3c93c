// Darkens a receiver by a ProjectedShadow's blurred texture, which holds the shade to take away, projected onto it
// through the shadow matrix. Its material multiplies; fog fades the shadow with what it covers.
#include "common.inc"

uniform mat4 shadowMatrix;

varying vec4 shadowPosition;
varying float fogDepth;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    shadowPosition = shadowMatrix * vec4(world, 1.0);
    fogDepth = FogDepth(world);
    gl_Position = ClipPosition(world);
    // Drawn on the receiver's own faces, so it must win the depth test against them.
    gl_Position.z -= 0.00001 * gl_Position.w;
}
#endif

#ifdef FRAGMENT
void main() {
    vec2 place = shadowPosition.xy / shadowPosition.w;
    bool inside = shadowPosition.w > 0.0 && all(greaterThan(place, vec2(0.0))) && all(lessThan(place, vec2(1.0)));
    vec3 shade = inside ? SampleMain(place).rgb : vec3(0.0);
    vec3 left = vec3(1.0) - shade;
    fragmentColor = vec4(mix(left, vec3(1.0), clamp(fogDepth, 0.0, 1.0)), 1.0);
}
#endif
