// Plating that glows where it is hot and burns away when destroyed. The vertex alpha is the heat, from 0 (cold) to
// 1 (white hot); the plating's own colour is the texture, the vertex colour and `color`, lit by the sun and the sky.
// As `dissolve` runs from 0 to 1 the plating is eaten away, first where `noiseTexture` is darkest, behind an edge of
// embers. Without a noise texture it all goes at once at the end.
#include "common.inc"

uniform float dissolve;
uniform float heatIntensity = 1;
// In noise values.
uniform float edgeWidth = 0.08;
uniform float fogAmount = 1;
uniform sampler2D noiseTexture;

varying vec2 uv;
varying vec4 surface;
varying float heat;
varying float fogDepth;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    surface = vec4(vertexColor.rgb * Daylight(WorldNormal()), 1.0) * objectTint;
    heat = vertexColor.a;
    uv = MainUv();
    fogDepth = FogDepth(world);
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
const vec3 ember = vec3(1.0, 0.3, 0.04);

// Dark red, then orange, then yellow white; nothing at the resting heat of about 0.1.
vec3 Glow(float h) { return clamp(vec3(h * 2.2 - 0.2, h * 2.0 - 0.9, h * 2.0 - 1.55), 0.0, 1.0); }

void main() {
    // A little beyond 1, so that the brightest noise burns too.
    float left = texture(noiseTexture, uv).r - dissolve * (1.0 + edgeWidth);
    if (left < 0.0) discard;
    float edge = dissolve > 0.0 ? 1.0 - smoothstep(0.0, edgeWidth, left) : 0.0;
    vec4 base = SampleMain(uv);
    vec3 color = mix(base.rgb * surface.rgb + Glow(heat) * heatIntensity, ember, edge);
    fragmentColor = vec4(Fogged(color, fogDepth, fogAmount), base.a * surface.a);
}
#endif
