/*
 * Holds the GLSL for the three kinds of drawing in WorldRenderer.cpp: instanced meshes, round
 * ground shadows and the backdrop. Input locations are repeated there as enums and uniforms are
 * set there by name, so both sides must change together. The backdrop sits at depth 0.9999, just
 * in front of a depth buffer cleared to 1, so it fills only the pixels that no nearer solid has
 * covered.
 */
#pragma once

/// GLSL without its version line, valid as both 330 core and 300 es.
struct ShaderSource {
    // Both strings are bodies only: Build puts the version line in front, and GLSL allows nothing
    // but comments and blank space before that line.
    const char* Vertex;
    const char* Fragment;
};

/// Faces are flat, so all the colouring is done per vertex and a software rasteriser has only to fill.
inline constexpr ShaderSource MESH_SHADER{.Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec2 tintedAndGlow;
layout(location = 4) in vec3 right;
layout(location = 5) in vec3 up;
layout(location = 6) in vec3 forward;
layout(location = 7) in vec3 origin;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec3 emission;

uniform mat4 viewProjection;
uniform vec3 toSun;
uniform vec3 shade;
uniform vec3 halfLight;
uniform vec3 fullLight;
uniform vec4 bandEdges;
uniform float relief;

flat out vec4 color;

vec3 lightOn(vec3 direction)
{
    float facing = dot(direction, toSun);
    vec3 light = mix(shade, halfLight, smoothstep(bandEdges.x, bandEdges.y, facing));
    light = mix(light, fullLight, smoothstep(bandEdges.z, bandEdges.w, facing));
    return light * (1.0 + relief * (facing - toSun.y));
}

// Emission drains a colour as much as it lightens it.
vec3 washedOut(vec3 rgb)
{
    float grey = dot(rgb, vec3(0.3, 0.59, 0.11));
    rgb = mix(rgb, vec3(grey), max(emission.r, max(emission.g, emission.b)));
    return rgb + emission * (1.0 - rgb);
}

void main()
{
    // The cofactors keep a normal upright on a face that is stretched unevenly.
    vec3 direction = normalize(mat3(cross(up, forward), cross(forward, right), cross(right, up)) * normal);
    vec3 rgb = paint.rgb * mix(vec3(1.0), tint.rgb, tintedAndGlow.x);
    color = vec4(washedOut(rgb) * mix(lightOn(direction), vec3(1.0), tintedAndGlow.y), paint.a * tint.a);
    gl_Position = viewProjection * vec4(mat3(right, up, forward) * position + origin, 1.0);
}
)",
                                          .Fragment = R"(
flat in vec4 color;
out vec4 pixel;

void main()
{
    pixel = color;
}
)"};

// Lays a square flat on the ground, with corners from -1 to 1 scaled by the radius in w. Negating
// corner.y keeps the strip counter-clockwise seen from above, otherwise back-face culling would
// remove it. The fade works on the squared distance: full up to 0.15, about 0.39 of the radius,
// and gone at 1, so the square's corners stay clear. An opacity of 0.5 gives 0.18 at the centre.
inline constexpr ShaderSource SHADOW_SHADER{.Vertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 centerAndRadius;
layout(location = 2) in float opacity;

uniform mat4 viewProjection;

out vec2 offset;
flat out float darkness;

void main()
{
    offset = corner;
    darkness = 0.36 * opacity;
    gl_Position = viewProjection * vec4(centerAndRadius.xyz + vec3(corner.x, 0.0, -corner.y) * centerAndRadius.w, 1.0);
}
)",
                                            .Fragment = R"(
in vec2 offset;
flat in float darkness;
out vec4 pixel;

void main()
{
    pixel = vec4(0.08, 0.11, 0.26, darkness * (1.0 - smoothstep(0.15, 1.0, dot(offset, offset))));
}
)"};

/// A pool of light above the middle of the screen, deepening towards its edges.
inline constexpr ShaderSource BACKDROP_SHADER{.Vertex = R"(
layout(location = 0) in vec2 corner;

out vec2 offset;

void main()
{
    offset = (corner - vec2(0.0, 0.3)) * vec2(0.5, 0.7);
    gl_Position = vec4(corner, 0.9999, 1.0);
}
)",
                                              .Fragment = R"(
uniform vec3 backdrop;

in vec2 offset;
out vec4 pixel;

void main()
{
    pixel = vec4(backdrop * mix(vec3(1.16, 1.13, 1.06), vec3(0.60, 0.66, 0.78), dot(offset, offset)), 1.0);
}
)"};
