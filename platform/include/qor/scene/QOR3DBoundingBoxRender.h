#pragma once

#include "qor/maths/QOR3DBoundingBox.h"
#include "qor/maths/QORMathTransformation.h"
#include "qor/scene/QORRepRender.h"

/// Measures the tight box of what is drawn into it. Only the primitive operations enlarge the box, so a subclass leaves
/// a kind of primitive out by overriding its operation.
class QOR_PLATFORM_API QOR3DBoundingBoxRender : public QORRepRender {
    QOR_DECLARE_CLASS(QOR3DBoundingBoxRender)

public:
    /// The scene is measured after `transformation`, in shading with edges whatever the support's view mode.
    explicit QOR3DBoundingBoxRender(const QORSupport& support, const QORMathTransformation& transformation = {});

    const QOR3DBoundingBox& GetBoundingBox() const { return m_box; }
    /// Both are the origin when nothing was drawn.
    void GetBoundingBox(QORMathPointf& min, QORMathPointf& max) const;

    void DrawTessellated(QORGraphicPrimitive& primitive) override;
    void DrawMarkers(QORMarkerGP& markers) override;

private:
    QOR4x4Matrix m_transformation;
    QOR3DBoundingBox m_box;
};
