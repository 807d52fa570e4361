/*
 * Holds the GLSL for three kinds of program: lit meshes, flat drawings in pixels, and the laying
 * of one see-through layer onto others. The model sources are cut to size by the macros that
 * Programs.cpp puts before them, and both of their stages share `Shade`, so that lighting runs
 * either at the vertices or at the pixels. What the vertex stage hands on and what the fragment
 * stage takes in hang on the same macros and must be changed together.
 */
#include "platform/gl/device/Shaders.h"

namespace qor::gl {
namespace {

constexpr const char* kLighting = R"(
#define NEEDS_EYE (FOG == 1 || LINEAR_DEPTH == 1 || PER_PIXEL == 1 && (LOCAL_VIEWER == 1 || PLACED_LIGHTS == 1))

#if LIT
uniform vec3 u_ambient;
uniform vec3 u_glow;
uniform vec4 u_gloss;  // The specular colour, and the exponent.
uniform vec3 u_sky;
uniform vec3 u_ground;
#if LIGHTS > 0
uniform vec4 u_lightPlace[LIGHTS];  // With w = 0, the direction towards the light.
uniform vec4 u_lightCone[LIGHTS];   // The axis towards the light, and the cosine of the opening.
uniform vec3 u_lightHalfway[LIGHTS];
uniform vec3 u_lightDiffuse[LIGHTS];
uniform vec3 u_lightSpecular[LIGHTS];
#endif

vec3 Shade(vec3 colour, vec3 normal, vec3 eye) {
#if LOCAL_VIEWER
    vec3 toViewer = normalize(-eye);
#else
    vec3 toViewer = vec3(0.0, 0.0, 1.0);
#endif
    // Ambient light fades a little towards the rim, so that shapes read even where no lamp reaches.
    vec3 light = u_ambient * (0.7 + 0.3 * abs(normal.z));
    vec3 shine = vec3(0.0);
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
#if PLACED_LIGHTS
        vec3 toLight = normalize(u_lightPlace[i].xyz - eye * u_lightPlace[i].w);
        float reached = step(u_lightCone[i].w, dot(toLight, u_lightCone[i].xyz));
#else
        vec3 toLight = u_lightPlace[i].xyz;
        float reached = 1.0;
#endif
#if PLACED_LIGHTS || LOCAL_VIEWER
        vec3 halfway = normalize(toLight + toViewer);
#else
        vec3 halfway = u_lightHalfway[i];
#endif
        float facing = reached * max(dot(normal, toLight), 0.0);
        light += u_lightDiffuse[i] * facing;
        shine += u_lightSpecular[i] * min(4.0 * facing, 1.0) * pow(max(dot(normal, halfway), 1e-4), u_gloss.w);
    }
#endif
#if SURROUNDINGS
    light += 0.6 * mix(u_ground, u_sky, 0.5 + 0.5 * normal.y);
#endif
#if NEON
    vec3 mirrored = reflect(-toViewer, normal);
    light += vec3(0.25 * abs(normal.z));
    shine += vec3(1.2 * smoothstep(0.5, 0.9, cos(9.0 * atan(mirrored.y, mirrored.z + 1e-4) - 2.0)));
#endif
#if TOON
    light = floor(4.0 * light + 0.5) / 4.0;
    shine = step(0.4, shine);
#endif
    return colour * light + shine * u_gloss.rgb + u_glow;
}
#endif
)";

// Each instance brings its own axes and origin, which lead straight into eye space, where the
// clipping planes are too. Doubling x makes the cofactors (1, 2, 2), so a normal along (1, 1, 0)
// turns to (1, 2, 0) and stays square to the stretched face. Lighting at the vertices turns the
// normal against the line of sight, so backs are lit as well. Without `VERTEX_COLOURS` the colour
// is flat: a triangle takes that of one vertex.
constexpr const char* kModelVertex = R"(
in vec3 a_position;
in vec3 a_normal;
in vec3 a_colour;
in vec2 a_texture;
in vec4 a_instanceColour;
in vec3 a_origin;
in mat3 a_axes;

uniform mat4 u_clip;
uniform vec4 u_planes[7];
uniform vec4 u_viewport;  // The centre and the half sizes.
uniform float u_perspective;

#if VERTEX_COLOURS
out vec4 v_colour;
#else
flat out vec4 v_colour;
#endif
#if PER_PIXEL
out vec3 v_normal;
#endif
#if NEEDS_EYE
out vec3 v_eye;
#endif
#if TEXTURED
out vec2 v_texture;
#endif
#if DASHED
flat out vec2 v_lineEnd;
#endif
#if CLIPPED
out float gl_ClipDistance[7];
#endif

void main() {
    vec4 eye = vec4(a_axes * a_position + a_origin, 1.0);
    gl_Position = u_clip * eye;
    v_colour = a_instanceColour;
#if VERTEX_COLOURS
    v_colour.rgb = a_colour;
#endif
#if LIT
    // By the cofactors, which keep a normal square to its triangle, and on its front, under any matrix.
    mat3 cofactors = mat3(cross(a_axes[1], a_axes[2]), cross(a_axes[2], a_axes[0]), cross(a_axes[0], a_axes[1]));
    vec3 normal = normalize(cofactors * a_normal);
#if PER_PIXEL
    v_normal = normal;
#else
    vec3 sight = mix(vec3(0.0, 0.0, -1.0), eye.xyz, u_perspective);
    v_colour.rgb = Shade(v_colour.rgb, faceforward(normal, sight, normal), eye.xyz);
#endif
#endif
#if NEEDS_EYE
    v_eye = eye.xyz;
#endif
#if TEXTURED
    v_texture = a_texture;
#endif
#if DASHED
    v_lineEnd = u_viewport.xy + u_viewport.zw * gl_Position.xy / gl_Position.w;
#endif
#if CLIPPED
    for (int i = 0; i < 7; ++i)
        gl_ClipDistance[i] = dot(u_planes[i], eye);
#endif
}
)";

// The dash pattern has 16 dots: with 2 pixels to a dot, pixel 34 is dot 17, which reads bit 1. The
// screen door ranks the pixels of each 4 by 4 cell from 0 to 15; alpha 0.5 keeps ranks 0 to 7,
// alpha 0 none and alpha 1 all. `PER_PIXEL` lights after texturing, so highlights are not tinted
// by the texture. `v_eye` may be a constant zero because the features that use `depth`, `FOG` and
// `LINEAR_DEPTH`, both switch on `NEEDS_EYE`.
constexpr const char* kModelFragment = R"(
#if VERTEX_COLOURS
in vec4 v_colour;
#else
flat in vec4 v_colour;
#endif
#if PER_PIXEL
in vec3 v_normal;
#endif
#if NEEDS_EYE
in vec3 v_eye;
#else
const vec3 v_eye = vec3(0.0);
#endif
#if TEXTURED
in vec2 v_texture;
uniform sampler2D u_texture;
#endif
#if DASHED
flat in vec2 v_lineEnd;
#endif
#if PEELED && MULTISAMPLED
uniform sampler2DMS u_peeled;  // The depths of the layer in front.
#elif PEELED
uniform sampler2D u_peeled;
#endif

uniform ivec2 u_dashes;  // The pattern, and the pixels in each of its dots.
uniform vec2 u_depths;   // The near plane, and 1 over the distance to the far one.
uniform vec3 u_fog;

out vec4 o_colour;

void main() {
#if PEELED
    // The depths of the layer are rounded to their 24 bits, and kept for the first sample, away from the middle of the
    // pixel; so much more keeps a face from showing in two layers.
    const float kDepthStep = 1.0 / 16777215.0;
    float margin = kDepthStep + float(MULTISAMPLED) * fwidth(gl_FragCoord.z);
    if (gl_FragCoord.z <= texelFetch(u_peeled, ivec2(gl_FragCoord.xy), 0).r + margin)
        discard;
#endif
    vec4 colour = v_colour;
#if DASHED
    // Dots are counted along the nearer axis of the screen, so that they run on over the short segments of a curve.
    vec2 run = abs(gl_FragCoord.xy - v_lineEnd);
    int place = int(run.x > run.y ? gl_FragCoord.x : gl_FragCoord.y) / u_dashes.y;
    if (((u_dashes.x >> (place & 15)) & 1) == 0)
        discard;
#endif
#if TEXTURED
    colour *= texture(u_texture, v_texture);
#endif
#if SCREEN_DOOR
    ivec2 cell = ivec2(gl_FragCoord.xy);
    ivec2 dither = ivec2(cell.x ^ cell.y, cell.y);
    int rank = (dither.x & 1) * 8 + (dither.y & 1) * 4 + (dither.x & 2) + (dither.y & 2) / 2;
    if (colour.a * 16.0 <= float(rank) + 0.5)
        discard;
#endif
#if PER_PIXEL
    colour.rgb = Shade(colour.rgb, normalize(gl_FrontFacing ? v_normal : -v_normal), v_eye);
#endif
    float depth = clamp((-v_eye.z - u_depths.x) * u_depths.y, 0.0, 1.0);
#if FOG
    colour.rgb = mix(colour.rgb, u_fog, 0.9 * depth);
#endif
#if LINEAR_DEPTH
    o_colour = vec4(depth);
#elif BLENDED
    o_colour = colour;
#else
    o_colour = vec4(colour.rgb, 1.0);
#endif
}
)";

// Pixels count from the lower left corner: in a width of 800, x = 0 becomes -1 and x = 400 becomes
// 0. The depth passes unchanged, so it must already lie between -1 and 1. The pattern is flat,
// while the place in it runs on along the line.
constexpr const char* kSketchVertex = R"(
in vec3 a_position;
in vec4 a_colour;
in vec4 a_texture;  // Texture coordinates, negative for none; the place in the dash pattern; the pattern.

uniform vec2 u_size;

out vec4 v_colour;
out vec3 v_texture;
flat out int v_pattern;

void main() {
    gl_Position = vec4(2.0 * a_position.xy / u_size - 1.0, a_position.z, 1.0);
    v_colour = a_colour;
    v_texture = a_texture.xyz;
    v_pattern = int(a_texture.w);
}
)";

// Place 18 reads bit 2 of the pattern, so undashed things need all 16 bits set. The texture is
// read at a stated level because derivatives are undefined inside a branch that depends on the
// pixel.
constexpr const char* kSketchFragment = R"(
in vec4 v_colour;
in vec3 v_texture;
flat in int v_pattern;

uniform sampler2D u_texture;

out vec4 o_colour;

void main() {
    if (((v_pattern >> (int(v_texture.z) & 15)) & 1) == 0)
        discard;
    o_colour = v_colour;
    if (v_texture.x > -0.5)
        o_colour *= textureLod(u_texture, v_texture.xy, 0.0);
}
)";

// Needs no attributes, only a draw of three vertices. They land on (-1, -1), (3, -1) and (-1, 3),
// a triangle that covers the whole viewport without an inner edge.
constexpr const char* kLayerVertex = R"(
void main() {
    gl_Position = vec4(4.0 * vec2(gl_VertexID & 1, gl_VertexID >> 1) - 1.0, 0.0, 1.0);
}
)";

// Reads the texel under each pixel without filtering. As alpha is already multiplied in, blending
// has to take this colour with a factor of one.
constexpr const char* kLayerFragment = R"(
uniform sampler2D u_layer;  // Its colours are multiplied by their alphas.

out vec4 o_colour;

void main() {
    o_colour = texelFetch(u_layer, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace

// The `extern` declarations in the header let other files link to these; a `const` object would
// otherwise be local to this one.
const Shader kModelShader{kLighting, kModelVertex, kModelFragment};
const Shader kSketchShader{"", kSketchVertex, kSketchFragment};
const Shader kLayerShader{"", kLayerVertex, kLayerFragment};

}  // namespace qor::gl
