#pragma once

#include <optional>

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QORRepChildren.h"

/// A group of reps under one matrix. 2D children lie in its plane z = 0.
class QOR_PLATFORM_API QOR3DBagRep : public QOR3DRep {
    QOR_DECLARE_CLASS(QOR3DBagRep)

public:
    using QOR3DRep::QOR3DRep;

    /// Null until one is set.
    const QOR4x4Matrix* GetMatrix() const { return m_matrix ? &*m_matrix : nullptr; }
    void SetMatrix(const QOR4x4Matrix& matrix);
    bool GetPlacement(QOR4x4Matrix& placement) const override;

    void DrawShading(QORRender& render, int inside) override;

protected:
    const QORRepChildren& GetMembers() const { return m_members; }
    /// Called with the matrix pushed.
    virtual void DrawChildren(QORRender& render, int inside);
    QOR3DBoundingSphere ComputeSphere(int showSpace) const override;
    QORExtent ComputeExtent() const override;

private:
    /// The matrix fills the end of the members, where their alignment would leave a gap.
    [[no_unique_address]] QORRepChildren m_members{*this};
    std::optional<QOR4x4Matrix> m_matrix;
};

/// Shows 2D reps in a 3D scene, in the plane z = 0 of its matrix.
class QOR_PLATFORM_API QOR2DTo3DRep : public QOR3DBagRep {
    QOR_DECLARE_CLASS(QOR2DTo3DRep)

public:
    explicit QOR2DTo3DRep(QORRep* child = nullptr) { AddChild(child); }
};
