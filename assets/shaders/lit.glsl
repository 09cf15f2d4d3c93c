// Models under the sun and the sky. A vertex whose alpha is 0 shines by itself.
// The light is worked out for each vertex: the models are faceted, and a software renderer pays for every pixel.
// Without a texture, the fog is too, and a pixel only takes its colour: each value that goes from the vertices to the
// pixels costs a software renderer work for every triangle, and scenery has many small ones.
#include "common.inc"

uniform float specular = 0.18;
uniform float shininess = 24;
uniform float rim = 0.15;
uniform float fogAmount = 1;
uniform float damage;
uniform bool EMISSION;
uniform vec4 emissionColor;
uniform bool GLOW;
uniform vec4 glowColor;
// A KeywordLightPublisher gives the rim light a side to come from.
uniform bool RIM_DIRECTION;
uniform vec4 rimDirection;
// Below this detail, as on weak devices and while a WaterSurface draws what lies under it, the highlights are left out.
const int highlightsLod = 1000;
uniform int maximumLOD;

varying vec4 surface;
#ifdef HAS_MAIN_TEXTURE
varying vec2 uv;
varying vec3 shine;
varying float fogDepth;
#endif

#ifdef VERTEX
const vec3 scorched = vec3(0.5, 0.42, 0.38);

vec3 Highlights(vec3 normal, vec3 toCamera) {
    float glint = pow(max(dot(normal, normalize(toCamera + toLight)), 1e-4), shininess);
    float edge = 1.0 - abs(dot(normal, toCamera));
    float rimLight = edge * edge * edge * rim;
    if (RIM_DIRECTION) rimLight *= 2.0 * max(dot(normal, rimDirection.xyz), 0.0);
    return lightColor * glint * specular + ambientAbove * rimLight;
}

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 light = Daylight(normal) * mix(vec3(1.0), scorched, damage);
    surface = vec4(vertexColor.rgb * mix(vec3(1.0), light, vertexColor.a), 1.0) * objectTint;
    vec3 added = maximumLOD >= highlightsLod ? Highlights(normal, ToCamera(world)) * vertexColor.a : vec3(0.0);
    if (EMISSION) added += emissionColor.rgb;
    if (GLOW) added += glowColor.rgb;
#ifdef HAS_MAIN_TEXTURE
    shine = added;
    uv = MainUv();
    fogDepth = FogDepth(world);
#else
    surface.rgb = Fogged(surface.rgb + added, FogDepth(world), fogAmount);
#endif
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
#ifdef HAS_MAIN_TEXTURE
    vec4 base = SampleMain(uv) * surface;
    fragmentColor = vec4(Fogged(base.rgb + shine, fogDepth, fogAmount), base.a);
#else
    fragmentColor = surface;
#endif
}
#endif
