/*
 * Groups reps under an optional 3x3 matrix. Drawing pushes the matrix around the members, and the
 * box and extent gathered from them are transformed by the same matrix, so bounds and picture
 * agree.
 */
#include "qor/scene/QOR2DBagRep.h"

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QOR2DBagRep, QOR2DRep)

void QOR2DBagRep::SetMatrix(const QOR3x3Matrix& matrix) {
    m_matrix = matrix;
    // Box and extent depend on the matrix, so a new one has to invalidate the rep.
    SetInvalid();
}

bool QOR2DBagRep::GetPlacement(QOR4x4Matrix& placement) const {
    if (m_matrix)
        placement = m_matrix->To4x4();
    return m_matrix.has_value();
}

void QOR2DBagRep::DrawShading(QORRender& render, int inside) {
    if (!OkToDraw(render, &inside))
        return;
    if (!m_matrix)
        return m_members.Draw(render, inside);
    // The members draw with the render that PushMatrix returns, and the pop must match the push.
    m_members.Draw(*render.PushMatrix(*m_matrix), inside);
    render.PopMatrix();
}

QOR2DBoundingBox QOR2DBagRep::ComputeBox(int showSpace) const {
    QOR2DBoundingBox box;
    m_members.ForEach([&](const QORRep& child) {
        // A 3D child has to be skipped before the cast below, which is valid only for a QOR2DRep.
        if (child.IsA3DRep())
            return;
        const QOR2DBoundingBox childBox = static_cast<const QOR2DRep&>(child).GetVisibleBox(showSpace);
        if (childBox.IsProper())
            box += childBox;
    });
    return m_matrix ? box *= *m_matrix : box;
}

QORExtent QOR2DBagRep::ComputeExtent() const {
    QORExtent extent = m_members.ComputeExtent();
    if (m_matrix)
        extent.box *= m_matrix->To4x4();
    return extent;
}
