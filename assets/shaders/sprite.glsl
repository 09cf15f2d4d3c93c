// A tinted picture that fog never touches. With LIGHT_WATER, which a lighter quality preset sets, the pixels take the
// uniforms they read from the vertices, as the particles' do.
#define HAND_ON
#include "flat_vertex.inc"
#pragma fades with tint
#pragma plain picture
// Set as the game starts.
#pragma fixed LIGHT_WATER

uniform bool FLASH;
uniform vec4 flashColor;
uniform bool LIGHT_WATER;

// The flash's colour, black without FLASH, and the main texture's bias.
flat varying vec4 flashAtVertex;

#ifdef VERTEX
uniform float mainTextureBias;

void HandOn() { flashAtVertex = vec4(FLASH ? flashColor.rgb : vec3(0.0), mainTextureBias); }
#endif

#ifdef FRAGMENT
void main() {
#ifdef HAS_MAIN_TEXTURE
    fragmentColor = texture(mainTexture, uv, LIGHT_WATER ? flashAtVertex.a : mainTextureBias) * tint;
#else
    fragmentColor = tint;
#endif
    if (LIGHT_WATER) {
        fragmentColor.rgb += flashAtVertex.rgb;
    } else if (FLASH) {
        fragmentColor.rgb += flashColor.rgb;
    }
}
#endif
