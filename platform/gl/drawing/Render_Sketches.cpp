/*
 * Turns shapes, markers, texts and pictures into places on the support and hands them to m_sketch
 * in the order of the calls. ToSpot carries a point through the world matrix and the projection to
 * pixels. ToVisibleSpot builds on it for things that hang on a single point: it leaves out those
 * that must not show and gives the rest a depth in 3D. SketchShape uses ToSpot directly, so its
 * vertices keep the front depth of a new Spot.
 */
#include <algorithm>
#include <cmath>

#include "platform/gl/device/Context.h"
#include "platform/gl/drawing/Render.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DImagePixelGP.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/scene/QORPointsGP.h"

namespace qor::gl {

Spot Render::ToSpot(const QORMathPointf& point) const {
    const QORProjection::Pixel pixel = m_view.projection.ToPixel(GetWorldMatrix() * point);
    // Projection pixels count down from the top and spots count up from the bottom: in a support
    // 600 high, y 590 becomes 10.
    return {float(pixel.x), float(m_view.projection.supportHeight - pixel.y)};
}

std::optional<Spot> Render::ToVisibleSpot(const QORMathPointf& point) const {
    if (m_goal == Goal::Depths)
        return std::nullopt;
    Spot spot = ToSpot(point);
    if (!m_view.is3D)
        return spot;

    const QORProjection& projection = m_view.projection;
    const QORMathPoint inScene = GetWorldMatrix() * point;
    // The eye looks along negative z, so a point in front of it gets a positive depth.
    const double depth = -projection.ToEye(inScene).z;
    auto cutsAway = [&inScene](const QORHalfSpace& plane) { return plane.Side(inScene) < 0; };
    if (!projection.ShowsDepth(depth) || (GetClippingMode() && std::ranges::any_of(m_view.cuttingPlanes, cutsAway)))
        return std::nullopt;

    // Brought forward by its own size, a symbol does not sink into the face that it lies on.
    const double forward =
        std::max(depth - QORMarkerGP::kReach * projection.UnitsPerPixel(depth), projection.nearPlane);
    // Depth alone is wanted, so x and y are zero. The clamp keeps a point that rounding puts just
    // past the near plane from being clipped.
    spot.z = std::clamp(m_clipMatrix.Project({0, 0, float(-forward)}).z, -1.f, 1.f);
    return spot;
}

void Render::SketchShape(const QORTessellation& shape) {
    const Paint paint = GetPaint();
    auto spotOf = [&](std::size_t vertex) { return ToSpot(QORMathPointf(&shape.vertices[3 * vertex])); };
    auto colourOf = [&](std::size_t vertex) {
        QORRgba colour = paint.colour;
        // Vertex colours count only when there is one for each vertex, and a signal colour
        // overrides them.
        if (shape.colors.size() == shape.vertices.size() && !paint.isSignal)
            colour = QORRgba::FromFloats(shape.colors[3 * vertex], shape.colors[3 * vertex + 1],
                                         shape.colors[3 * vertex + 2]);
        colour.a = std::uint8_t(paint.colour.a * shape.opacity);
        return colour;
    };
    // An opacity of zero drops the faces but not the segments, which are added later and so lie on
    // top.
    for (std::size_t i = 0; shape.opacity > 0 && i < shape.triangles.size(); i += 3) {
        const std::uint32_t* corners = &shape.triangles[i];
        m_sketch.Triangle({spotOf(corners[0]), spotOf(corners[1]), spotOf(corners[2])},
                          {colourOf(corners[0]), colourOf(corners[1]), colourOf(corners[2])});
    }
    const Pen pen = GetPen(paint);
    for (std::size_t i = 0; i < shape.segments.size(); i += 2)
        m_sketch.Line(spotOf(shape.segments[i]), spotOf(shape.segments[i + 1]), pen);
}

void Render::DrawMarkers(QORMarkerGP& markers) {
    const QORRgba colour = GetPaint().colour;
    for (const QORMathPointf& point : markers.GetPoints())
        if (const std::optional<Spot> spot = ToVisibleSpot(point))
            m_sketch.Symbol(*spot, markers.GetSymbol(), colour);
}

void Render::Draw2DAnnotationText(QOR2DAnnotationTextGP& text) {
    const std::optional<Spot> spot = ToVisibleSpot({text.GetPosition().x, text.GetPosition().y, 0});
    if (!spot)
        return;
    const QORTextExtent size = QORMeasureText(text.GetText(), text.GetHeight());
    const QORMathVector2Df offset = text.GetCornerOffset(size.width, size.height);
    // The spot's depth is not passed on, so the text gets -1, the front.
    m_sketch.Text({spot->x + offset.x, spot->y + offset.y}, text.GetText(), text.GetHeight(), GetPaint().colour);
}

void Render::Draw2DImagePixel(QOR2DImagePixelGP& image) {
    const QORMathPointf position(image.GetPosition().x, image.GetPosition().y, 0);
    const std::optional<Spot> spot = ToVisibleSpot(position);
    if (!spot || !image.GetImage() || image.GetImage()->GetWidth() == 0)
        return;
    // `right` and `up` are 0 or 1. A zoomable picture has its offset and size in model units, so
    // it goes through the projection. Otherwise they are pixels and are rounded: spot 100.4,
    // offset 2 and size 10 give edges at 102 and 112.
    auto corner = [&](float right, float up) {
        const float x = image.GetOffset().x + right * image.GetSize().x;
        const float y = image.GetOffset().y + up * image.GetSize().y;
        return image.IsZoomable() ? ToSpot(position + QORMathVectorf(x, y, 0))
                                  : Spot{std::round(spot->x + x), std::round(spot->y + y)};
    };
    const Textures::Use use = image.GetAlphaMode() ? Textures::Use::AlphaPicture : Textures::Use::Picture;
    const Paint paint = GetPaint();
    m_sketch.Image({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                   {m_context.GetTextures().Get(*image.GetImage(), use)},
                   paint.isSignal ? paint.colour : QORRgba{255, 255, 255, paint.colour.a});
}

}  // namespace qor::gl
