/*
 * Measures primitives instead of drawing them: their points are placed by the world matrix and an
 * extra transformation, then gathered in one box that GetBoundingBox reports.
 */
#include "qor/scene/QOR3DBoundingBoxRender.h"

#include "qor/scene/QORPointsGP.h"

QOR_IMPLEMENT_CLASS(QOR3DBoundingBoxRender, QORRepRender)

QOR3DBoundingBoxRender::QOR3DBoundingBoxRender(const QORSupport& support, const QORMathTransformation& transformation)
    : QORRepRender(support), m_transformation(transformation) {
    // This changes the root level, which BeginDraw keeps.
    SetViewMode(QORViewMode::Shading | QORViewMode::Edges, 1);
}

void QOR3DBoundingBoxRender::GetBoundingBox(QORMathPointf& min, QORMathPointf& max) const {
    // An empty box reports QORMathOf for both corners.
    min = m_box.IsEmpty() ? QORMathOf : m_box.min;
    max = m_box.IsEmpty() ? QORMathOf : m_box.max;
}

void QOR3DBoundingBoxRender::DrawTessellated(QORGraphicPrimitive& primitive) {
    const QOR4x4Matrix matrix = GetWorldMatrix() * m_transformation;
    const QORTessellation shape = primitive.Tessellate();
    // Goes through the indices so that a vertex used by no triangle or segment cannot stretch the
    // box.
    for (const auto* indices : {&shape.triangles, &shape.segments}) {
        for (const std::size_t vertex : *indices)
            m_box += matrix * QORMathPointf(&shape.vertices[3 * vertex]);
    }
}

void QOR3DBoundingBoxRender::DrawMarkers(QORMarkerGP& markers) {
    const QOR4x4Matrix matrix = GetWorldMatrix() * m_transformation;
    // Only the marker positions count, not the size of the symbols.
    for (const QORMathPointf& point : markers.GetPoints())
        m_box += matrix * point;
}
