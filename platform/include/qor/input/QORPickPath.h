#pragma once

#include "qor/maths/QOR3x3Matrix.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORRepPath.h"

/// A rep path with where it was hit. It starts at a rep that was added to the viewpoint, its sub-element is the
/// primitive that was hit, and its cursor stands before the top. It holds no primitive, and what it says of the hit
/// stays as it was at the pick. Assigning a plain rep path to it keeps all that.
class QOR_PLATFORM_API QORPickPath : public QORRepPath {
public:
    explicit QORPickPath(QORViewpoint* viewpoint = nullptr) : QORRepPath(viewpoint) {}
    explicit QORPickPath(const QORRepPath& path) : QORRepPath(path) {}
    using QORRepPath::operator=;

    /// From the leaf's coordinates to the scene's.
    const QOR4x4Matrix& GetMatrix() const { return m_matrix; }
    QOR3x3Matrix Get2DMatrix() const;
    void SetMatrix(const QOR4x4Matrix& matrix) { m_matrix = matrix; }

    /// In the leaf's coordinates; z is 0 on a 2D rep.
    const QORMathPointf& GetIntersection() const { return m_intersection; }
    void SetIntersection(const QORMathPointf& point) { m_intersection = point; }
    QORMathPointf GetGlobalIntersection() const { return m_matrix * m_intersection; }

    /// In the leaf's coordinates: the normal of the face, or towards the eye on what has none.
    const QORMathDirectionf& GetNormal() const { return m_normal; }
    void SetNormal(const QORMathDirectionf& normal) { m_normal = normal; }
    QORMathDirectionf GetGlobalNormal() const { return m_matrix.TransformNormal(m_normal); }

    /// Of the primitive that was hit: 0 for a point, 1 for a curve, 2 for a surface. -1 when there is none.
    int GetDimension() const;

    /// The drawing priority of what was hit.
    unsigned GetPriority() const { return m_priority; }
    void SetPriority(unsigned priority) { m_priority = priority; }

    /// The rep through which the path elected its manipulator; null when there is none or it has died.
    QORRep* GetManipulatedRep() const { return m_manipulatedRep ? m_manipulatedRep->GetRep() : nullptr; }
    void SetManipulatedRep(QORRep* rep);

private:
    QOR4x4Matrix m_matrix;
    QORMathPointf m_intersection;
    QORMathDirectionf m_normal;
    QORRef<QORRepWeakRef> m_manipulatedRep;
    unsigned m_priority = 0;
};
