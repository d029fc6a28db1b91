/*
 * Holds the GLSL text of six programs as vertex and fragment pairs, which the ShaderSource
 * constants at the end tie to the names used in error messages. The texts carry no #version line,
 * so they don't compile until the dialect's first lines are put before them. Within a pair, each
 * "in" of the fragment stage must match an "out" of the vertex stage by name and type. Attribute
 * locations are an agreement with the C++ side that fills the buffers, and changing one here means
 * changing it there too.
 */
#include "frontend/gl/Shaders.h"

namespace frontend::shaders {
namespace {

// Attribute locations shared by the mesh and instance buffers (GlMeshes.cpp binds them).
constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUvAxes;
layout(location = 4) in vec4 iWorld0;
layout(location = 5) in vec4 iWorld1;
layout(location = 6) in vec4 iWorld2;
layout(location = 7) in vec4 iWorld3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec2 iUvOffset;
uniform mat4 uViewProjection;
uniform mat4 uSunViewProjection;
uniform vec3 uToSun;
uniform float uNormalOffset;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vSunPosition;
void main() {
    mat4 world = mat4(iWorld0, iWorld1, iWorld2, iWorld3);
    vec4 position = world * vec4(aPosition, 1.0);
    mat3 m = mat3(world);
    // The cofactor matrix keeps normals upright under any scale of the node.
    mat3 normalMatrix = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = normalize(normalMatrix * aNormal);
    vec3 scale = vec3(length(m[0]), length(m[1]), length(m[2]));
    vUv = aUv * vec2(scale[int(aUvAxes.x)], scale[int(aUvAxes.y)]) + iUvOffset;
    vNormal = normal;
    vColor = iColor;
    // The lookup moves off the surface, more where the sun grazes it: the soft lookup's taps
    // reach across the map, and a surface turned from the sun changes depth fast across them.
    float grazing = 1.0 - clamp(dot(normal, uToSun), 0.0, 1.0);
    vSunPosition = uSunViewProjection * vec4(position.xyz + normal * uNormalOffset * (0.7 + grazing), 1.0);
    gl_Position = uViewProjection * position;
}
)";

// Colours are decoded with a power of 2.2, lit as linear values and encoded again at the end,
// while alpha passes through untouched. uWrap lets sunlight reach past the right angle: at 0.5, a
// surface edge-on to the sun gets (0 + 0.5) / 1.5 = 0.33. A point outside the shadow map counts as
// lit, and one fully in shadow keeps the share uShadowFloor of its sun. Back faces flip their
// normal, so both sides of a thin surface are lit correctly. The ambient light runs from ground
// colour, facing down, to sky colour, facing up.
constexpr const char* kSceneFragment = R"(
uniform sampler2D uTexture;
uniform float uTextured;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowRadius;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uWrap;
uniform float uShadowFloor;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vSunPosition;
layout(location = 0) out vec4 oColor;

vec3 toLinear(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(2.2)); }

// Twelve taps over a disc, each a filtered comparison of four texels: the shadow's edge fades
// over the disc's width instead of stepping from texel to texel.
const vec2 kDisc[12] = vec2[12](
    vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
    vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
    vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

float sunVisibility() {
    vec3 p = vSunPosition.xyz / vSunPosition.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float sum = 0.0;
    for (int i = 0; i < 12; ++i) sum += texture(uShadowMap, vec3(p.xy + kDisc[i] * uShadowRadius, p.z));
    return sum / 12.0;
}

void main() {
    vec3 albedo = toLinear(vColor.rgb);
    if (uTextured > 0.5) albedo *= toLinear(texture(uTexture, vUv).rgb);
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = clamp((dot(n, uToSun) + uWrap) / (1.0 + uWrap), 0.0, 1.0);
    float sun = facing > 0.0 ? facing * mix(uShadowFloor, 1.0, sunVisibility()) : 0.0;
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 c = albedo * (ambient + uSunColor * sun);
    oColor = vec4(pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)), vColor.a);
}
)";

// Uses the same locations for position and world matrix as the scene's vertex stage, so the same
// vertex arrays can feed both programs. The normal offset is applied only in the scene's lookup,
// not to the depths drawn here.
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iWorld0;
layout(location = 5) in vec4 iWorld1;
layout(location = 6) in vec4 iWorld2;
layout(location = 7) in vec4 iWorld3;
uniform mat4 uSunViewProjection;
void main() {
    gl_Position = uSunViewProjection * (mat4(iWorld0, iWorld1, iWorld2, iWorld3) * vec4(aPosition, 1.0));
}
)";

// Depth is written without any help from this stage, but OpenGL ES doesn't link a program that has
// no fragment shader.
constexpr const char* kShadowFragment = R"(
void main() {}
)";

// The corner is turned by the spin angle first and then laid along the camera's right and up axes,
// which keeps the particle facing the viewer. vCorner passes on the unturned corner, so shading by
// it turns along with the particle. Corners at 0.5 either side of the centre make the size in w
// the full width and bring vCorner to the range -1 to 1.
constexpr const char* kParticlesVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec2 iSpinRound;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
out float vRound;
void main() {
    float c = cos(iSpinRound.x), s = sin(iSpinRound.x);
    vec2 corner = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y);
    vec3 world = iPositionSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * iPositionSize.w;
    vCorner = aCorner * 2.0;
    vColor = iColor;
    vRound = iSpinRound.y;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kParticlesFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vRound;
layout(location = 0) out vec4 oColor;
void main() {
    float d = length(vCorner);
    float alpha = vRound > 0.5 ? clamp((1.0 - d) * 2.5, 0.0, 1.0) : 1.0;
    if (alpha <= 0.0) discard;
    // A square of confetti catches the light on one side.
    float shade = vRound > 0.5 ? 1.0 : 0.85 + 0.15 * vCorner.y;
    oColor = vec4(vColor.rgb * shade, vColor.a * alpha);
}
)";

// The points are scaled by w and moved to the centre, so w is the radius when the points lie at
// distance 1 from the origin.
constexpr const char* kWireVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 iCentreRadius;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = iColor;
    gl_Position = uViewProjection * vec4(iCentreRadius.xyz + aPosition * iCentreRadius.w, 1.0);
}
)";

constexpr const char* kWireFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() { oColor = vColor; }
)";

// Three vertices without any attributes make one triangle larger than the screen: IDs 0, 1 and 2
// give (-1, -1), (3, -1) and (-1, 3). Its depth is the far plane's, 1.0, so against a depth buffer
// cleared to 1 it shows only if the depth test accepts equal values or is off.
constexpr const char* kBackdropVertex = R"(
out float vHeight;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kBackdropFragment = R"(
uniform vec3 uTop;
uniform vec3 uBottom;
in float vHeight;
layout(location = 0) out vec4 oColor;
void main() { oColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 1.0, vHeight)), 1.0); }
)";

// iRect holds two opposite corners in pixels, with y growing upward from the bottom: on a screen
// 1000 wide, x = 250 lands at -0.5. Depth arrives as 0 to 1 and is stretched to -1 to 1 to match.
// The values marked flat are equal at all corners of a label, so they need no interpolation;
// vLocal does vary, and gives the pixel's offset from the centre.
constexpr const char* kLabelsVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iRect;
layout(location = 2) in vec4 iUv;
layout(location = 3) in vec4 iColor;
layout(location = 4) in vec4 iDepthPlateRadius;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out float vPlate;
flat out float vRadius;
void main() {
    vec2 size = iRect.zw - iRect.xy;
    vec2 p = iRect.xy + aCorner * size;
    // The rectangle's bottom edge takes the glyph's bottom row, which the atlas keeps lower down.
    vUv = vec2(mix(iUv.x, iUv.z, aCorner.x), mix(iUv.w, iUv.y, aCorner.y));
    vColor = iColor;
    vLocal = (aCorner - 0.5) * size;
    vHalfSize = size * 0.5;
    vPlate = iDepthPlateRadius.y;
    vRadius = iDepthPlateRadius.z;
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, iDepthPlateRadius.x * 2.0 - 1.0, 1.0);
}
)";

// A plate 40 by 20 pixels with radius 4 has, at 20 pixels right of its centre, q = (4, -6) and d =
// 0, which gives a coverage of 0.5; half a pixel further in it is 1, half a pixel further out 0.
// Glyphs take their coverage from the atlas's red channel instead.
constexpr const char* kLabelsFragment = R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalfSize;
flat in float vPlate;
flat in float vRadius;
layout(location = 0) out vec4 oColor;
void main() {
    float coverage;
    if (vPlate > 0.5) {
        // The distance to a rounded rectangle's edge, in pixels: a one-pixel soft border.
        vec2 q = abs(vLocal) - (vHalfSize - vec2(vRadius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
        coverage = clamp(0.5 - d, 0.0, 1.0);
    } else {
        coverage = texture(uAtlas, vUv).r;
    }
    if (coverage <= 0.0) discard;
    oColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace

// The header's extern declarations give these constants external linkage, which a const at
// namespace scope wouldn't have otherwise. The views point into string literals, so they stay
// valid for the whole run.
const ShaderSource kScene{"scene", kSceneVertex, kSceneFragment};
const ShaderSource kShadow{"shadow", kShadowVertex, kShadowFragment};
const ShaderSource kParticles{"particles", kParticlesVertex, kParticlesFragment};
const ShaderSource kWire{"wire", kWireVertex, kWireFragment};
const ShaderSource kBackdrop{"backdrop", kBackdropVertex, kBackdropFragment};
const ShaderSource kLabels{"labels", kLabelsVertex, kLabelsFragment};

}  // namespace frontend::shaders
