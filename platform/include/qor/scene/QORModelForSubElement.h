#pragma once

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/system/QORRef.h"

/// Stands for one element of a rep at the end of a model path, with where it was picked.
class QOR_PLATFORM_API QORModelForSubElement : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORModelForSubElement)

public:
    /// The same index and the same primitive, wherever they were picked.
    int IsEqual(const QORBaseUnknown* other) const override;

    /// -1 at first.
    void SetIndex(int index) { m_index = index; }
    int GetIndex() const { return m_index; }

    /// Keeps a reference; null is allowed.
    void SetGraphicalObject(QORGraphicPrimitive* primitive) { m_primitive = QORRef(primitive); }
    /// With one reference for the caller, or null.
    QORGraphicPrimitive* GetGraphicalObject() const { return QORRef(m_primitive).Detach(); }

    void SetMatrix(const QOR4x4Matrix& matrix) { m_matrix = matrix; }
    const QOR4x4Matrix& GetMatrix() const { return m_matrix; }
    void SetIntersection(const QORMathPointf& point) { m_intersection = point; }
    const QORMathPointf& GetIntersection() const { return m_intersection; }
    void SetNormal(const QORMathDirectionf& normal) { m_normal = normal; }
    const QORMathDirectionf& GetNormal() const { return m_normal; }

private:
    QORRef<QORGraphicPrimitive> m_primitive;
    QOR4x4Matrix m_matrix;
    QORMathPointf m_intersection;
    QORMathDirectionf m_normal;
    int m_index = -1;
};
