// Fades into the fog instead of taking its colour, which would make additive particles glow. With LIGHT_WATER, which a
// lighter quality preset sets, the pixels take the uniforms they read from the vertices: a software renderer loads a
// uniform anew in each block of pixels, for more than a value that a triangle hands on costs it.
#define HAND_ON
#include "flat_vertex.inc"
#pragma fades with tint
// Set as the game starts.
#pragma fixed LIGHT_WATER

uniform vec4 tintColor = vec4(1, 1, 1, 1);
uniform float intensity = 1;
uniform float fogAmount;
uniform bool FLASH;
uniform vec4 flashColor;
uniform bool LIGHT_WATER;

flat varying vec4 tintAtVertex;
// The flash's colour, black without FLASH, and the intensity.
flat varying vec4 flashAtVertex;
flat varying vec2 amountsAtVertex;

#ifdef VERTEX
uniform float mainTextureBias;

void HandOn() {
    tintAtVertex = tintColor;
    flashAtVertex = vec4(FLASH ? flashColor.rgb : vec3(0.0), intensity);
    amountsAtVertex = vec2(fogAmount, mainTextureBias);
}
#endif

#ifdef FRAGMENT
void main() {
#ifdef HAS_MAIN_TEXTURE
    vec4 picture = texture(mainTexture, uv, LIGHT_WATER ? amountsAtVertex.y : mainTextureBias);
#else
    vec4 picture = vec4(1.0);
#endif
    fragmentColor = picture * tint * (LIGHT_WATER ? tintAtVertex : tintColor);
    fragmentColor.rgb *= LIGHT_WATER ? flashAtVertex.a : intensity;
    if (LIGHT_WATER) {
        fragmentColor.rgb += flashAtVertex.rgb;
    } else if (FLASH) {
        fragmentColor.rgb += flashColor.rgb;
    }
    fragmentColor.a *= 1.0 - clamp(fogDepth, 0.0, 1.0) * (LIGHT_WATER ? amountsAtVertex.x : fogAmount);
}
#endif
