#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/gl/device/OpenGL.h"

namespace qor::gl {

/// What a program does. Each combination is compiled by itself, so that a software driver pays only for what is used.
struct Feature {
    enum : std::uint32_t {
        Lit = 1 << 0,
        PerPixel = 1 << 1,  ///< Otherwise lighting is worked out at the vertices.
        LocalViewer = 1 << 2,
        PlacedLights = 1 << 3,  ///< Otherwise all lights are directional.
        Neon = 1 << 4,
        Surroundings = 1 << 5,
        Toon = 1 << 6,
        Fog = 1 << 7,
        Clipped = 1 << 8,
        Dashed = 1 << 9,
        ScreenDoor = 1 << 10,
        Blended = 1 << 11,
        Textured = 1 << 12,
        VertexColours = 1 << 13,
        LinearDepth = 1 << 14,   ///< Writes the eye depth instead of a colour.
        Sketch = 1 << 15,        ///< The program for things laid out in pixels; it has no other feature.
        Peeled = 1 << 16,        ///< Draws only what lies behind the layer of see-through faces drawn last.
        Multisampled = 1 << 17,  ///< Those depths have several samples to a pixel.
        Layer = 1 << 18,         ///< The program that lays a layer of see-through faces onto others; no other feature.
    };

    static constexpr int kLightCountShift = 19;
    static constexpr std::uint32_t Lights(std::size_t count) { return std::uint32_t(count) << kLightCountShift; }
};

/// The locations of the vertex attributes.
enum Attribute : GLuint {
    PositionAttribute,
    NormalAttribute,
    ColourAttribute,
    TextureAttribute,
    InstanceColourAttribute,
    InstanceOriginAttribute,
    InstanceAxesAttribute,  ///< The first of three.
    AttributeCount = InstanceAxesAttribute + 3,
};

void DisableAttributes();

class Program {
public:
    explicit Program(std::uint32_t features);

    void Use() const { glUseProgram(m_name); }
    /// -1, which OpenGL ignores, for a uniform that this program does without.
    GLint operator[](const char* uniform) const { return glGetUniformLocation(m_name, uniform); }

private:
    GLuint m_name;
};

class Programs {
public:
    const Program& Get(std::uint32_t features) { return m_programs.try_emplace(features, features).first->second; }

private:
    std::unordered_map<std::uint32_t, Program> m_programs;
};

}  // namespace qor::gl
