// Blends each new frame into a kept picture, which the material's alpha blending fades: what moves leaves ghosts.
// The detail texture bends the new frame a little, and the overlay scrolls down over it in soft bands.
#include "flat_vertex.inc"

uniform sampler2D overlayTexture;
uniform vec4 overlayTextureTransform;
uniform sampler2D detailTexture;
uniform float effectAmount;

#ifdef FRAGMENT
void main() {
    vec2 bend = (texture(detailTexture, uv + vec2(0.0, unscaledTime * 0.05)).rg - 0.5) * effectAmount;
    vec3 picture = SampleMain(uv + bend).rgb;
    float band = texture(overlayTexture, uv * overlayTextureTransform.xy + overlayTextureTransform.zw).r;
    fragmentColor = vec4(picture * tint.rgb * (0.9 + band * 0.1), tint.a);
}
#endif
