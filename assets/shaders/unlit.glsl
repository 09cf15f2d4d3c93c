// Texture x vertex colour x colour. Menus use it too, so fog has to be asked for. With LIGHT_WATER, which a lighter
// quality preset sets, the pixels take the uniforms they read from the vertices, as the particles' do.
#define HAND_ON
#include "flat_vertex.inc"
#pragma fades with tint
#pragma plain picture
// Set as the game starts.
#pragma fixed LIGHT_WATER

uniform float fogAmount;
uniform bool EMISSION;
uniform vec4 emissionColor;
uniform bool LIGHT_WATER;

// The fog's colour and share.
flat varying vec4 fogAtVertex;
// The emission's colour, black without EMISSION, and the main texture's bias.
flat varying vec4 emissionAtVertex;

#ifdef VERTEX
uniform float mainTextureBias;

void HandOn() {
    fogAtVertex = vec4(fogColor.rgb, fogAmount);
    emissionAtVertex = vec4(EMISSION ? emissionColor.rgb : vec3(0.0), mainTextureBias);
}
#endif

#ifdef FRAGMENT
void main() {
#ifdef HAS_MAIN_TEXTURE
    vec4 base = texture(mainTexture, uv, LIGHT_WATER ? emissionAtVertex.a : mainTextureBias) * tint;
#else
    vec4 base = tint;
#endif
    if (LIGHT_WATER) {
        base.rgb += emissionAtVertex.rgb;
        base.rgb = mix(base.rgb, fogAtVertex.rgb, clamp(fogDepth, 0.0, 1.0) * fogAtVertex.a);
    } else {
        if (EMISSION) base.rgb += emissionColor.rgb;
        base.rgb = Fogged(base.rgb, fogDepth, fogAmount);
    }
    fragmentColor = base;
}
#endif
