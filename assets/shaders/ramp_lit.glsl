// Models lit through a falloff picture, for a drawn look. Across the picture runs the sun's angle on the surface,
// from facing away to facing it; up it, how nearly the surface faces the half-way direction of sun and eye. The
// picture's colour is the light, and its alpha the highlight, so it decides the bands, the terminator and the shine.
// A FalloffTexture makes one. As with `lit`, a vertex whose alpha is 0 shines by itself.
#include "common.inc"

uniform sampler2D falloffTexture;
// The picture's light is doubled, so that its middle grey is the surface's own colour.
uniform float rampScale = 2;
uniform float fogAmount = 1;

varying vec2 uv;
varying vec4 surface;
varying vec3 normal;
varying vec3 toCamera;
varying float selfLit;
varying float fogDepth;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    normal = WorldNormal();
    toCamera = ToCamera(world);
    surface = vec4(vertexColor.rgb, 1.0) * objectTint;
    selfLit = 1.0 - vertexColor.a;
    uv = MainUv();
    fogDepth = FogDepth(world);
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    vec3 n = normalize(normal);
    vec3 halfway = normalize(toLight + normalize(toCamera));
    vec2 lookup = clamp(vec2(dot(n, toLight) * 0.5 + 0.5, dot(n, halfway)), 0.0, 1.0);
    vec4 ramp = texture(falloffTexture, lookup);
    vec3 light = mix(ramp.rgb * rampScale, vec3(1.0), selfLit);
    vec4 base = SampleMain(uv) * surface;
    vec3 color = base.rgb * light + lightColor * ramp.a * (1.0 - selfLit);
    fragmentColor = vec4(Fogged(color, fogDepth, fogAmount), base.a);
}
#endif
