#pragma once

#include <optional>

#include "qor/maths/QOR3x3Matrix.h"
#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QORRepChildren.h"

/// A group of 2D reps under one matrix. Later children are drawn over earlier ones.
class QOR_PLATFORM_API QOR2DBagRep : public QOR2DRep {
    QOR_DECLARE_CLASS(QOR2DBagRep)

public:
    using QOR2DRep::QOR2DRep;

    /// Null until one is set.
    const QOR3x3Matrix* GetMatrix() const { return m_matrix ? &*m_matrix : nullptr; }
    void SetMatrix(const QOR3x3Matrix& matrix);
    bool GetPlacement(QOR4x4Matrix& placement) const override;

    void DrawShading(QORRender& render, int inside) override;

protected:
    QOR2DBoundingBox ComputeBox(int showSpace) const override;
    QORExtent ComputeExtent() const override;

private:
    /// The matrix fills the end of the members, where their alignment would leave a gap.
    [[no_unique_address]] QORRepChildren m_members{*this};
    std::optional<QOR3x3Matrix> m_matrix;
};
