/*
 * Groups reps under an optional 4x4 matrix. Members are drawn, and their spheres and extents
 * gathered, in the bag's own coordinates; the matrix is applied around the drawing or to the
 * gathered result.
 */
#include "qor/scene/QOR3DBagRep.h"

#include "platform/scene/reps/SphereCollector.h"
#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QOR3DBagRep, QOR3DRep)
QOR_IMPLEMENT_CLASS(QOR2DTo3DRep, QOR3DBagRep)

void QOR3DBagRep::SetMatrix(const QOR4x4Matrix& matrix) {
    m_matrix = matrix;
    SetInvalid();
}

bool QOR3DBagRep::GetPlacement(QOR4x4Matrix& placement) const {
    if (m_matrix)
        placement = *m_matrix;
    return m_matrix.has_value();
}

void QOR3DBagRep::DrawShading(QORRender& render, int inside) {
    if (!OkToDraw(render, &inside))
        return;
    if (!m_matrix)
        return DrawChildren(render, inside);
    // The pop runs only on the path that pushed, which keeps the render's stack balanced for the
    // next sibling.
    DrawChildren(*render.PushMatrix(*m_matrix), inside);
    render.PopMatrix();
}

void QOR3DBagRep::DrawChildren(QORRender& render, int inside) {
    m_members.Draw(render, inside);
}

QOR3DBoundingSphere QOR3DBagRep::ComputeSphere(int showSpace) const {
    qor::SphereCollector spheres;
    // The children answer for the requested space, so hidden ones count when showSpace is 0.
    m_members.ForEach([&](const QORRep& child) { spheres.Add(child.GetVisibleSphere(showSpace)); });
    QOR3DBoundingSphere sphere = spheres.GetSphere();
    return m_matrix ? sphere *= *m_matrix : sphere;
}

QORExtent QOR3DBagRep::ComputeExtent() const {
    QORExtent extent = m_members.ComputeExtent();
    // Only the box is transformed; the reach is in pixels and does not scale with the model.
    if (m_matrix)
        extent.box *= *m_matrix;
    return extent;
}
