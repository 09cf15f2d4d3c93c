// What every shader starts with. docs/content/shaders.md describes it.

// Mirrors FrameUniforms in gl_painter.cpp.
layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToView;
    vec3 cameraPosition;
    float isOrthographic;
    vec3 toLight;
    float time;
    vec3 lightColor;
    float unscaledTime;
    vec3 ambientAbove;
    float fogScale;
    vec3 ambientBelow;
    float fogOffset;
    vec4 fogColor;
    vec4 viewport;
};

#ifdef VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexNormal;
layout(location = 4) in vec2 vertexUv2;
layout(location = 5) in vec4 objectTint;
layout(location = 6) in vec4 objectRowX;
layout(location = 7) in vec4 objectRowY;
layout(location = 8) in vec4 objectRowZ;

uniform vec4 mainTextureTransform;

vec3 WorldPosition() {
    vec4 position = vec4(vertexPosition, 1.0);
    return vec3(dot(objectRowX, position), dot(objectRowY, position), dot(objectRowZ, position));
}

// Goes by the cofactors, which keep a normal upright under uneven scale.
vec3 WorldNormal() {
    vec3 x = objectRowX.xyz, y = objectRowY.xyz, z = objectRowZ.xyz;
    vec3 normal = vertexNormal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
    return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

vec4 ClipPosition(vec3 world) { return worldToClip * vec4(world, 1.0); }
vec4 TintedColor() { return vertexColor * objectTint; }
vec2 MainUv() { return vertexUv * mainTextureTransform.xy + mainTextureTransform.zw; }

// 0 where the fog starts and 1 where it ends. It is left unclamped so that it can be interpolated.
float FogDepth(vec3 world) { return -(worldToView * vec4(world, 1.0)).z * fogScale + fogOffset; }
#endif

#ifdef FRAGMENT
out vec4 fragmentColor;

uniform sampler2D mainTexture;
uniform float mainTextureBias;

vec4 SampleMain(vec2 uv) {
#ifdef HAS_MAIN_TEXTURE
    return texture(mainTexture, uv, mainTextureBias);
#else
    return vec4(1.0);
#endif
}

vec3 Fogged(vec3 color, float fogDepth, float amount) {
    return mix(color, fogColor.rgb, clamp(fogDepth, 0.0, 1.0) * amount);
}

vec2 ScreenUv() { return (gl_FragCoord.xy - viewport.xy) / viewport.zw; }
#endif

vec3 ToCamera(vec3 world) {
    vec3 backward = vec3(worldToView[0].z, worldToView[1].z, worldToView[2].z);
    return normalize(mix(cameraPosition - world, backward, isOrthographic));
}

vec3 Daylight(vec3 normal) {
    return mix(ambientBelow, ambientAbove, normal.y * 0.5 + 0.5) + lightColor * max(dot(normal, toLight), 0.0);
}
