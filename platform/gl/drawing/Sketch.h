#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/gl/device/Textures.h"
#include "qor/scene/QORRgba.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/scene/QORSupport.h"

namespace qor::gl {

class Context;

/// A place on a support: pixels from the bottom left, and a depth from -1 (in front of everything) to 1.
struct Spot {
    float x = 0;
    float y = 0;
    float z = -1;

    Spot Moved(float right, float up) const { return {x + right, y + up, z}; }
};

struct Pen {
    QORRgba colour;
    int width = 1;
    QORLineType dashes = {};
};

/// Things that are laid out in pixels, to be drawn in the order they came: all of a 2D viewpoint, and the markers,
/// texts and images of a 3D one.
class Sketch {
public:
    explicit Sketch(Context& context) : m_context(context) {}

    void Triangle(const std::array<Spot, 3>& corners, const std::array<QORRgba, 3>& colours);
    void Rectangle(Spot low, Spot high, QORRgba bottomColour, QORRgba topColour);
    /// Dashes run on from a line that ended at `from`.
    void Line(Spot from, Spot to, const Pen& pen);
    void Symbol(Spot centre, QORSymbolType symbol, QORRgba colour);
    /// `corners` go anticlockwise from the bottom left of the sprite.
    void Image(const std::array<Spot, 4>& corners, const Sprite& sprite, QORRgba tint);
    void Text(Spot bottomLeft, std::string_view text, float height, QORRgba colour);

    /// Draws into the bound framebuffer, of that size, and forgets everything.
    void Flush(int width, int height, bool testsDepth);

private:
    static constexpr float kNoTexture = -1;
    static constexpr float kSolid = 0xFFFF;

    struct Vertex {
        Spot spot;
        QORRgba colour;
        float u = kNoTexture;
        float v = kNoTexture;
        float dot = 0;
        float pattern = kSolid;
    };

    /// The vertices from `first` on use `texture`, if they use any.
    struct Run {
        GLuint texture;
        std::size_t first;
    };

    void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Ring(Spot centre, float inner, float outer, QORRgba colour);

    Context& m_context;
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs{{0, 0}};
    Spot m_lineEnd;
    float m_lineLength = 0;
};

}  // namespace qor::gl
