// Two layers of texture that slide over each other, as a LayerSurface sets them: the main texture, and
// `secondTexture` laid over it by its alpha, each with its own offset and scale. With LIGHT_WATER, which a lighter
// quality preset sets, the main texture alone is drawn: a river's current, which covers much of the screen, then
// costs a software renderer one texture read less in each pixel.
#include "common.inc"
// Set as the game starts.
#pragma fixed LIGHT_WATER

uniform sampler2D secondTexture;
uniform vec4 secondTextureTransform;
// How much of the second layer shows over the first.
uniform float secondAmount = 1;
uniform float fogAmount;
uniform bool LIGHT_WATER;

varying vec2 uv;
varying vec2 secondUv;
varying vec4 tint;
varying float fogDepth;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    uv = MainUv();
    secondUv = vertexUv * secondTextureTransform.xy + secondTextureTransform.zw;
    tint = TintedColor();
    fogDepth = FogDepth(world);
    gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 first = SampleMain(uv);
    vec4 second = LIGHT_WATER ? vec4(0.0) : texture(secondTexture, secondUv);
    // The second over the first, in straight alpha.
    float cover = second.a * secondAmount;
    float alpha = cover + first.a * (1.0 - cover);
    vec3 rgb = (second.rgb * cover + first.rgb * first.a * (1.0 - cover)) / max(alpha, 1e-4);
    vec4 layered = vec4(rgb, alpha) * tint;
    fragmentColor = vec4(Fogged(layered.rgb, fogDepth, fogAmount), layered.a);
}
#endif
