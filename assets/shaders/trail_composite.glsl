// Lays the new frame, with a tinted glow of its blurred copy, over the pictures kept from earlier frames. The
// colour's alpha is the strength of the after-image: at 0 the new frame replaces the kept one, at 1 a quarter of it
// shows through what was kept.
#include "flat_vertex.inc"

uniform sampler2D blurTexture;

#ifdef FRAGMENT
void main() {
    vec3 frame = SampleMain(uv).rgb;
    vec3 glow = texture(blurTexture, uv).rgb * tint.rgb;
    fragmentColor = vec4(frame + glow * tint.a * 0.6, 1.0 - tint.a * 0.75);
}
#endif
