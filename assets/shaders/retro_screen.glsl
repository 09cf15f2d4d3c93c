// A camera's small picture as shown on a screen within the game: its edges fall dark through a square mask that is
// laid over the middle at the screen's proportions, and `color` washes over it by its alpha.
#include "flat_vertex.inc"

uniform vec4 color;
uniform sampler2D maskTexture;
uniform vec4 maskTextureTransform;

#ifdef FRAGMENT
void main() {
    vec4 picture = SampleMain(uv);
    float mask = texture(maskTexture, uv * maskTextureTransform.xy + maskTextureTransform.zw).r;
    fragmentColor = vec4(mix(picture.rgb, color.rgb, color.a) * mask, picture.a);
}
#endif
