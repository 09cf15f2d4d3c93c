// Shows a low-resolution picture enlarged with hard edges, and shades each of its pixels as a cell of an old screen.
#include "flat_vertex.inc"

uniform sampler2D cellTexture;
// The picture's size in pixels, which is how often the cell repeats across it.
uniform float pictureWidth = 1;
uniform float pictureHeight = 1;

#ifdef FRAGMENT
void main() {
    vec3 picture = SampleMain(uv).rgb;
    float cell = texture(cellTexture, uv * vec2(pictureWidth, pictureHeight)).r;
    fragmentColor = vec4(picture * cell * tint.rgb, 1.0);
}
#endif
