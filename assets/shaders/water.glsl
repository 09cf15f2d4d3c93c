// The sea. Two layers of waves, laid in world space so that the surface may travel with the camera, slide by the
// camera's progress; crests catch the light; and with REFRACTION what lies below the surface shows through, bent by
// the waves. A WaterSurface sets the wave values, LightDirectionPublisher the glints' sun. With SHADOWED a
// ProjectedShadow's blurred shade darkens it here, as its receivers' darkening pass would, without drawing the sea again.
// With LIGHT_WATER, which a lighter quality preset sets, one layer of crests stands for both and the glints' light is
// worked out for each vertex: a software renderer then reads one texture less in each pixel. Its glints keep the power
// of 60 whatever glintPower says.
#include "common.inc"
// Each is set as a stage starts, and the sea covers most of the screen.
#pragma fixed REFRACTION SHADOWED LIGHT_WATER

uniform sampler2D crestTexture;
uniform sampler2D refractionTexture;
uniform bool REFRACTION;
// Per world unit for the two layers, and how far they have slid, in tiles.
uniform vec4 waveScales = 0.15;
uniform vec4 waveOffset;
// Where the waves roll to, across the surface.
uniform vec4 waveDirection;
uniform float aspect = 1;
uniform vec4 glintDirection;
uniform vec4 crestColor;
uniform vec4 deepColor;
// How clearly what lies below shows, and how far the waves bend it, in screen widths.
uniform float refractionAmount = 0.6;
uniform float distortion = 0.015;
uniform float glintPower = 60;
uniform float glintStrength = 0.8;
uniform float fogAmount = 1;
uniform bool SHADOWED;
uniform bool LIGHT_WATER;
uniform sampler2D shadowTexture;
uniform mat4 shadowMatrix;

varying vec2 waveA;
varying vec2 waveB;
varying vec2 waveC;
// Neither is normalised here: both are linear across the surface, so they arrive in each pixel exact.
varying vec3 toCamera;
varying vec3 sun;
varying float fogDepth;
varying vec4 tint;
// The same tint from one vertex: a sea's meshes have no colours of their own, so it is the same at every vertex, and
// the lighter sea spares a software renderer working it out again for each pixel.
flat varying vec4 flatTint;
varying vec4 shadowPosition;
// Between the sun and the camera, for LIGHT_WATER; shortened between vertices, so normalised again.
varying vec3 halfwayAtVertex;
// The uniforms that the lighter sea's pixels read, the viewport's too, handed on from a vertex: a software renderer
// loads a uniform anew in each block of pixels, for more than a value that a triangle hands on costs it.
flat varying vec4 deepAtVertex;
flat varying vec4 crestAtVertex;
flat varying vec4 lightAtVertex;
flat varying vec4 fogAtVertex;
flat varying vec2 amountsAtVertex;
flat varying vec4 viewportAtVertex;

#ifdef VERTEX
uniform float mainTextureBias;

void main() {
    vec3 worldPosition = WorldPosition();
    vec2 along = dot(waveDirection.xz, waveDirection.xz) > 1e-6 ? normalize(waveDirection.xz) : vec2(0.0, 1.0);
    vec2 rolled = vec2(dot(worldPosition.xz, vec2(along.y, -along.x)), dot(worldPosition.xz, along));
    waveA = rolled * waveScales.xy + waveOffset.xy;
    waveB = rolled * waveScales.zw + waveOffset.zw;
    waveC = waveA * 1.37 + vec2(0.31, 0.17);
    vec3 backward = vec3(worldToView[0].z, worldToView[1].z, worldToView[2].z);
    toCamera = mix(cameraPosition - worldPosition, backward, isOrthographic);
    sun = dot(glintDirection.xyz, glintDirection.xyz) > 1e-6 ? normalize(glintDirection.xyz) : toLight;
    tint = TintedColor();
    flatTint = tint;
    fogDepth = FogDepth(worldPosition);
    shadowPosition = shadowMatrix * vec4(worldPosition, 1.0);
    halfwayAtVertex = LIGHT_WATER ? normalize(sun + normalize(toCamera)) : vec3(0.0);
    gl_Position = ClipPosition(worldPosition);
    deepAtVertex = vec4(deepColor.rgb, refractionAmount);
    crestAtVertex = vec4(crestColor.rgb * crestColor.a, distortion);
    lightAtVertex = vec4(lightColor, aspect);
    fogAtVertex = vec4(fogColor.rgb, glintStrength);
    amountsAtVertex = vec2(fogAmount, mainTextureBias);
    viewportAtVertex = viewport;
}
#endif

#ifdef FRAGMENT
// What LIGHT_WATER takes for the second layer: the crests' picture is nearly all clear, and this is its mean.
const float meanFar = 0.023;

// The lighter sea's glints keep the default power of 60, by squaring: a software renderer's pow is a logarithm and an
// exponential in every pixel.
float PowerOfSixty(float x) {
    float x4 = x * x;
    x4 *= x4;
    float x8 = x4 * x4;
    float x16 = x8 * x8;
    return x16 * x16 * x16 * x8 * x4;
}

void main() {
    vec4 deep = LIGHT_WATER ? deepAtVertex : vec4(deepColor.rgb, refractionAmount);
    vec3 crestLight = LIGHT_WATER ? crestAtVertex.rgb : crestColor.rgb * crestColor.a;
    float bendAmount = LIGHT_WATER ? crestAtVertex.a : distortion;
    vec3 light = LIGHT_WATER ? lightAtVertex.rgb : lightColor;
    float screenAspect = LIGHT_WATER ? lightAtVertex.a : aspect;
    vec3 fog = LIGHT_WATER ? fogAtVertex.rgb : fogColor.rgb;
    float glintAmount = LIGHT_WATER ? fogAtVertex.a : glintStrength;
    float fogShare = LIGHT_WATER ? amountsAtVertex.x : fogAmount;
#ifdef HAS_MAIN_TEXTURE
    vec3 picture = texture(mainTexture, waveA, LIGHT_WATER ? amountsAtVertex.y : mainTextureBias).rgb;
#else
    vec3 picture = vec3(1.0);
#endif

    vec3 color = picture * (LIGHT_WATER ? flatTint : tint).rgb;
    float near = texture(crestTexture, waveB).a;
    float far = LIGHT_WATER ? meanFar : texture(crestTexture, waveC).a;
    float crest = near * (0.4 + 0.6 * far);

    if (REFRACTION) {
        vec2 bend = (vec2(near, far) - 0.5) * bendAmount * vec2(1.0, screenAspect);
        vec2 screen = LIGHT_WATER ? (gl_FragCoord.xy - viewportAtVertex.xy) / viewportAtVertex.zw : ScreenUv();
        vec4 below = texture(refractionTexture, screen + bend);
        color = mix(color, below.rgb * deep.rgb, below.a * deep.a);
    }
    color += crestLight * crest;

    vec3 normal = normalize(vec3((near - far) * 0.5, 1.0, (far - 0.5) * 0.5));
    vec3 halfway = normalize(LIGHT_WATER ? halfwayAtVertex : sun + normalize(toCamera));
    float facing = max(dot(normal, halfway), 0.0);
    float glint = (LIGHT_WATER ? PowerOfSixty(facing) : pow(facing, glintPower)) * glintAmount * (0.25 + crest);
    color += light * glint;

    color = mix(color, fog, clamp(fogDepth, 0.0, 1.0) * fogShare);

    if (SHADOWED) {
        vec2 place = shadowPosition.xy / shadowPosition.w;
        bool inside = shadowPosition.w > 0.0 && all(greaterThan(place, vec2(0.0))) && all(lessThan(place, vec2(1.0)));
        vec3 shade = inside ? texture(shadowTexture, place).rgb : vec3(0.0);
        color *= mix(vec3(1.0) - shade, vec3(1.0), clamp(fogDepth, 0.0, 1.0));
    }
    fragmentColor = vec4(color, 1.0);
}
#endif
