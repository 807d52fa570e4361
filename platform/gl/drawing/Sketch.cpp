/*
 * Turns every request into coloured triangles in one vertex list, and draws them in order when
 * flushed. Lines, rectangles, rings, pictures and glyphs all pass through Quad. m_runs notes where
 * the texture changes, so Flush can upload the list once and make one draw call for each run. Line
 * also remembers where the last line ended and how long the chain is, which lets dashes continue
 * round corners.
 */
#include "platform/gl/drawing/Sketch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "platform/gl/device/Context.h"
#include "qor/maths/QORMathConstants.h"

namespace qor::gl {
namespace {

/// Places that differ by less than this many pixels differ only by rounding.
constexpr float kSlack = 1.f / 64;

/// To the bottom left corner of the pixel that it lies in.
Spot ToPixelCorner(Spot spot) {
    // Without the slack, 9.99 and 10.01 would land a pixel apart; with it both give 10.
    return {std::floor(spot.x + kSlack), std::floor(spot.y + kSlack), spot.z};
}

/// Where a line of that width covers whole pixels.
Spot ToCrisp(Spot spot, int width) {
    // An odd width is centred on a pixel and an even one on a pixel edge. At 10.3, width 1 moves
    // to 10.5 and covers 10 to 11; width 2 moves to 10 and covers 9 to 11.
    return width % 2 ? ToPixelCorner(spot).Moved(0.5f, 0.5f) : ToPixelCorner(spot.Moved(0.5f, 0.5f));
}

// Ends in pixels from the centre of the symbol.
struct Stroke {
    float fromX, fromY, toX, toY;
};

// A part that is empty or zero is not drawn; the others are combined.
struct SymbolShape {
    std::span<const Stroke> strokes = {};
    float ringRadius = 0;
    float discRadius = 0;
    float halfSquare = 0;
};

// The order matters: kCross takes the first two strokes, the diagonals, and kPlus the last two.
constexpr Stroke kStar[] = {{-4, -4, 4, 4}, {-4, 4, 4, -4}, {-5, 0, 5, 0}, {0, -5, 0, 5}};
constexpr Stroke kDiamond[] = {{-5, 0, 0, 5}, {0, 5, 5, 0}, {5, 0, 0, -5}, {0, -5, -5, 0}};
constexpr Stroke kSquare[] = {{-4, -4, 4, -4}, {4, -4, 4, 4}, {4, 4, -4, 4}, {-4, 4, -4, -4}};
constexpr auto kCross = std::span(kStar).first(2);
constexpr auto kPlus = std::span(kStar).last(2);

SymbolShape ShapeOf(QORSymbolType symbol) {
    switch (symbol) {
        case QORSymbolNone: return {};
        case QORSymbolPlus: return {.strokes = kPlus};
        case QORSymbolConcentric: return {.ringRadius = 5, .discRadius = 2};
        case QORSymbolCoincident: return {.strokes = kPlus, .ringRadius = 5};
        case QORSymbolFullCircle: return {.discRadius = 4.5f};
        case QORSymbolFullSquare: return {.halfSquare = 3.5f};
        case QORSymbolStar: return {.strokes = kStar};
        case QORSymbolDot: return {.halfSquare = 1.5f};
        case QORSymbolSmallDot: return {.halfSquare = 0.5f};
        case QORSymbolDiamond: return {.strokes = kDiamond};
        case QORSymbolSquare: return {.strokes = kSquare};
        case QORSymbolCircle: return {.ringRadius = 5};
        default: return {.strokes = kCross};
    }
}

}  // namespace

void Sketch::Triangle(const std::array<Spot, 3>& corners, const std::array<QORRgba, 3>& colours) {
    for (int i = 0; i < 3; ++i)
        m_vertices.push_back({corners[i], colours[i]});
}

void Sketch::Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The corners must go round the outline, since both triangles share the diagonal from a to c.
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

void Sketch::Rectangle(Spot low, Spot high, QORRgba bottomColour, QORRgba topColour) {
    Quad({low, bottomColour}, {{high.x, low.y, low.z}, bottomColour}, {high, topColour},
         {{low.x, high.y, high.z}, topColour});
}

void Sketch::Line(Spot from, Spot to, const Pen& pen) {
    // An exact comparison: a line that starts elsewhere begins its dashes afresh.
    if (from.x != m_lineEnd.x || from.y != m_lineEnd.y)
        m_lineLength = 0;
    // Kept before the move onto whole pixels, because the next caller passes the unmoved place.
    m_lineEnd = to;

    // Level and upright lines are moved onto whole pixels; a curve would wobble.
    if (std::abs(to.x - from.x) < kSlack || std::abs(to.y - from.y) < kSlack) {
        from = ToCrisp(from, pen.width);
        to = ToCrisp(to, pen.width);
    }
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const float half = float(pen.width) / 2;
    // Half a pen width along the line. A line without length points right, so it becomes a square
    // as wide as the pen.
    const float alongX = length > 0 ? (to.x - from.x) / length * half : half;
    const float alongY = length > 0 ? (to.y - from.y) / length * half : 0;
    // At least 1, so that the distance is never divided by zero.
    const float dotLength = std::max<float>(pen.dashes.repeat, 1);
    auto corner = [&](Spot end, float forward, float sideways, float distance) {
        // Sideways is the same step turned by a quarter.
        const Spot spot = end.Moved(forward * alongX - sideways * alongY, forward * alongY + sideways * alongX);
        return Vertex{spot, pen.colour, kNoTexture, kNoTexture, distance / dotLength, float(pen.dashes.pattern)};
    };
    const float start = m_lineLength;
    // Both ends stick out by half a width, but the chain grows by the bare length. With length 10
    // and width 2 this line ends at 12 and the next starts at 10, which matches the dashes where
    // the two overlap.
    const float end = start + length + 2 * half;
    Quad(corner(from, -1, -1, start), corner(to, 1, -1, end), corner(to, 1, 1, end), corner(from, -1, 1, start));
    m_lineLength += length;
}

void Sketch::Ring(Spot centre, float inner, float outer, QORRgba colour) {
    constexpr int kSides = 12;
    auto at = [&](int side, float radius) {
        const auto angle = float(QOR2PI * side / kSides);
        return Vertex{centre.Moved(radius * std::cos(angle), radius * std::sin(angle)), colour};
    };
    // With an inner radius of zero the quads shrink to triangles, which makes a disc.
    for (int side = 0; side < kSides; ++side)
        Quad(at(side, inner), at(side, outer), at(side + 1, outer), at(side + 1, inner));
}

void Sketch::Symbol(Spot centre, QORSymbolType symbol, QORRgba colour) {
    const SymbolShape shape = ShapeOf(symbol);
    // From the centre of a pixel, a half square of 0.5 covers exactly that pixel, and 3.5 covers
    // seven each way.
    centre = ToCrisp(centre, 1);
    for (const Stroke& stroke : shape.strokes)
        Line(centre.Moved(stroke.fromX, stroke.fromY), centre.Moved(stroke.toX, stroke.toY), {colour});
    if (shape.ringRadius > 0)
        Ring(centre, shape.ringRadius - 0.5f, shape.ringRadius + 0.6f, colour);
    if (shape.discRadius > 0)
        Ring(centre, 0, shape.discRadius, colour);
    if (const float half = shape.halfSquare; half > 0)
        Rectangle(centre.Moved(-half, -half), centre.Moved(half, half), colour, colour);
}

void Sketch::Image(const std::array<Spot, 4>& corners, const Sprite& sprite, QORRgba tint) {
    // Plain shapes never start a run: their texture coordinates of -1 mark them as untextured, so
    // they can sit in any run. There is always a last run to compare with, from the constructor or
    // from Flush.
    if (m_runs.back().texture != sprite.texture)
        m_runs.push_back({sprite.texture, m_vertices.size()});
    Quad({corners[0], tint, sprite.left, sprite.bottom}, {corners[1], tint, sprite.right, sprite.bottom},
         {corners[2], tint, sprite.right, sprite.top}, {corners[3], tint, sprite.left, sprite.top});
}

void Sketch::Text(Spot bottomLeft, std::string_view text, float height, QORRgba colour) {
    const QORFont* font = QORFont::GetDefault();
    if (!font)
        return;
    for (const auto& [glyph, x, y] : font->LayOut(text, QORFont::GetFontIndex(height))) {
        // The quad has the size of the glyph's bitmap, so starting on a pixel corner maps its
        // pixels one to one.
        const Spot low = ToPixelCorner(bottomLeft).Moved(float(x), float(y));
        const auto right = float(glyph->width);
        const auto up = float(glyph->height);
        Image({low, low.Moved(right, 0), low.Moved(right, up), low.Moved(0, up)}, m_context.GetTextures().Get(*glyph),
              colour);
    }
}

void Sketch::Flush(int width, int height, bool testsDepth) {
    if (m_vertices.empty())
        return;
    const Program& program = m_context.GetPrograms().Get(Feature::Sketch);
    program.Use();
    glUniform2f(program["u_size"], float(width), float(height));
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    Enable(GL_DEPTH_TEST, testsDepth);
    // Sketches may be hidden by the scene's depths but leave none of their own, so an earlier one
    // cannot hide a later one.
    glDepthMask(GL_FALSE);

    // Must come before the attribute pointers, which are offsets into the bound buffer.
    m_context.BindStreamBuffer(m_vertices.size() * sizeof(Vertex), m_vertices.data());
    auto point = [](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Bytes are normalised, so that a colour channel of 255 arrives as 1.
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
    };
    point(PositionAttribute, 3, GL_FLOAT, offsetof(Vertex, spot));
    point(ColourAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    // Four floats in a row: u, v, dot and pattern. Their order in Vertex must stay.
    point(TextureAttribute, 4, GL_FLOAT, offsetof(Vertex, u));

    // An end mark that gives the last run its length. Runs starting at 0 and 6 in a list of 18
    // vertices draw 6 and then 12.
    m_runs.push_back({0, m_vertices.size()});
    for (std::size_t i = 0; i + 1 < m_runs.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, m_runs[i].texture);
        glDrawArrays(GL_TRIANGLES, GLint(m_runs[i].first), GLsizei(m_runs[i + 1].first - m_runs[i].first));
    }

    DisableAttributes();
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask too, so it must not stay off.
    glDepthMask(GL_TRUE);
    m_vertices.clear();
    m_runs = {{0, 0}};
}

}  // namespace qor::gl
