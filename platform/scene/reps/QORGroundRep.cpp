#include "qor/scene/QORGroundRep.h"

#include <array>
#include <vector>

#include "platform/scene/primitives/Coordinates.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QORGroundRep, QOR3DCustomRep)

namespace {

constexpr int kCellsPerSide = 10;
/// A floor reaches beyond its model; the walls of a box meet.
constexpr float kFloorScale = 2;

struct Colors {
    unsigned floor;
    unsigned grid;
};
constexpr Colors kTints[] = {
    {0x8C8C99FF, 0x50505AFF}, {0xB38080FF, 0xB35050FF}, {0x80B380FF, 0x50B350FF}, {0x8080B3FF, 0x5050B3FF}};

QORGraphicAttributeSet InColor(unsigned rgba) {
    QORGraphicAttributeSet attributes;
    attributes.SetColor(QORGraphicAttributeSet::kTrueColor);
    attributes.SetColorRGBA(rgba);
    return attributes;
}

/// `u` and `v` lead from the centre to the middles of two sides.
QORGraphicPrimitive* NewSquare(const QORMathPointf& center, const QORMathVectorf& u, const QORMathVectorf& v) {
    const auto corners = qor::ToCoordinates(std::array{center - u - v, center + u - v, center + u + v, center - u + v});
    const auto normal = qor::ToCoordinates(std::array{Cross(u, v).Normalized()});
    constexpr int kTriangles[] = {0, 3, 6, 0, 6, 9};
    return new QOR3DPlanarFaceGP({.vertices = corners, .normals = normal, .triangles = kTriangles});
}

QORGraphicPrimitive* NewGrid(const QORMathPointf& center, const QORMathVectorf& u, const QORMathVectorf& v) {
    std::vector<QORMathPointf> ends;
    for (int line = 0; line <= kCellsPerSide; ++line) {
        const float at = 2.f * line / kCellsPerSide - 1;
        ends.insert(ends.end(), {center + u * at - v, center + u * at + v, center - u + v * at, center + u + v * at});
    }
    return new QOR3DLineGP(qor::ToCoordinates(ends).data(), static_cast<int>(ends.size()));
}

}  // namespace

QORGroundRep::QORGroundRep(const QORMathPointf& origin, const QORMathDirectionf& vertical, float size, int filled,
                           int grid, int tint, int oneSided, int pickable)
    : m_origin(origin),
      m_vertical(vertical),
      m_size(size),
      m_tint(tint >= Grey && tint <= Blue ? static_cast<Tint>(tint) : Grey),
      m_filled(filled),
      m_grid(grid),
      m_oneSided(oneSided) {
    SetPickMode(pickable ? QORRepPickable : QORRepUnpickable);
    SetShowFreeMode(1);
    Build();
}

void QORGroundRep::SetOrigin(const QORMathPointf& origin) {
    m_origin = origin;
    Translate(0);
}

void QORGroundRep::SetVertical(const QORMathDirectionf& vertical) {
    m_vertical = vertical;
    Build();
}

void QORGroundRep::Translate(float height) {
    m_height = height;
    Build();
}

void QORGroundRep::Build() {
    const QORMathVectorf u = m_vertical.Perpendicular() * (m_oneSided ? m_size : m_size * kFloorScale);
    const QORMathVectorf v = Cross(m_vertical, u);
    if (m_filled)
        Modify(NewSquare(GetNewOrigin(), u, v), InColor(kTints[m_tint].floor), 0);
    if (m_grid)
        Modify(NewGrid(GetNewOrigin(), u, v), InColor(kTints[m_tint].grid), m_filled ? 1 : 0);
}

void QORGroundRep::DrawShading(QORRender& render, int inside) {
    const auto* const viewpoint = m_oneSided ? QORKindCast<QOR3DViewpoint>(render.GetViewpoint()) : nullptr;
    if (viewpoint && Dot(QORMathVector(viewpoint->GetSightDirection()), QORMathVector(m_vertical)) >= 0)
        return;
    // A ground that is being dragged is drawn over the model, and must not hide it.
    if (!GetHighlightMode() || !m_grid)
        QOR3DCustomRep::DrawShading(render, inside);
    else if (OkToDraw(render, &inside))
        DrawGeomElement(render, GetGPSize() - 1);
}
