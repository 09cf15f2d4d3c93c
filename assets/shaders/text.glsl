// Glyphs from a distance field that reads 0.5 on their edge, over an outline, over a shadow. With LIGHT_WATER, which a
// lighter quality preset sets, the pixels take the uniforms they read from the vertices, as the particles' do.
#define HAND_ON
#include "flat_vertex.inc"
#pragma fades with tint
// Set as the game starts.
#pragma fixed LIGHT_WATER

uniform vec4 outlineColor;
uniform float outlineWidth;
uniform vec4 shadowColor;
uniform vec4 shadowOffset;
uniform bool LIGHT_WATER;

flat varying vec4 outlineAtVertex;
flat varying vec4 shadowAtVertex;
// The outline's width and the shadow's offset.
flat varying vec3 amountsAtVertex;

#ifdef VERTEX
void HandOn() {
    outlineAtVertex = outlineColor;
    shadowAtVertex = shadowColor;
    amountsAtVertex = vec3(outlineWidth, shadowOffset.xy);
}
#endif

#ifdef FRAGMENT
// The field is flat at 0 far from a glyph, and must not count as covered there however small the text is.
float Coverage(float field, float edge, float pixel) {
    float from = max(edge - pixel * 0.5, 0.0);
    return clamp((field - from) / pixel, 0.0, 1.0);
}

// The result, like `below`, is premultiplied.
vec4 Over(vec4 color, float coverage, vec4 below) { return mix(below, vec4(color.rgb, 1.0), color.a * coverage); }

void main() {
    vec4 outline = LIGHT_WATER ? outlineAtVertex : outlineColor;
    vec4 shadow = LIGHT_WATER ? shadowAtVertex : shadowColor;
    float width = LIGHT_WATER ? amountsAtVertex.x : outlineWidth;
    vec2 offset = LIGHT_WATER ? amountsAtVertex.yz : shadowOffset.xy;

    float field = texture(mainTexture, uv).r;
    float pixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-3);
    float outerEdge = 0.5 - width;

    vec4 sum = vec4(0.0);
    if (shadow.a > 0.0) {
        float shadowField = texture(mainTexture, uv - offset).r;
        sum = Over(shadow, Coverage(shadowField, outerEdge, max(pixel, 0.15)), sum);
    }
    if (width > 0.0) sum = Over(outline, Coverage(field, outerEdge, pixel), sum);
    sum = Over(vec4(tint.rgb, 1.0), Coverage(field, 0.5, pixel), sum);
    fragmentColor = vec4(sum.rgb / max(sum.a, 1e-4), sum.a * tint.a);
}
#endif
