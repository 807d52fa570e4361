#pragma once

#include <memory>
#include <optional>

#include "qor/input/QORPicking.h"
#include "qor/maths/QORMathLine.h"
#include "qor/scene/QORExtent.h"
#include "qor/scene/QORRepRender.h"

namespace qor {
class PickVolume;
}

/// The render that picks. At each `EndDraw` it puts what it has met in that viewpoint at the FRONT of its list, so the
/// viewpoint drawn last comes first. Outside `BeginDraw` and `EndDraw` it meets nothing.
class QOR_PLATFORM_API QORPickingRender : public QORRepRender, private QORExtentFilter {
    QOR_DECLARE_CLASS(QORPickingRender)

public:
    /// Picks in the window of that centre, in pixels from the top left, and those half sizes. `paths` must outlive the
    /// render, and is not emptied.
    QORPickingRender(const QORSupport& support, float x, float y, float halfWidth, float halfHeight,
                     QORPickPathList& paths, QORPickingStyle style = QORPickAll);
    ~QORPickingRender() override;

    /// Picks along a ray in place of the window's centre, and then in 3D viewpoints only.
    void SetRay(const QORMathLine& ray, float nearDistance, float farDistance);
    /// Lists only what lies under the reps of `within`, which is not referenced and may be null.
    void SetWithin(const QORRepPath* within) { m_within = within; }

    /// Draws the ordinary reps of `viewpoint` and then the furtive ones.
    void Pick(QORViewpoint& viewpoint);

    void BeginDraw(QORViewpoint& viewpoint) override;
    void EndDraw(QORViewpoint& viewpoint) override;
    using QORRepRender::DrawRepresentation;
    int DrawRepresentation(QORRep& rep) override;
    void PushReference(QORRep& rep) override;
    void PopReference() override;
    using QORRepRender::PushMatrix;
    QORRender* PushMatrix(const QOR4x4Matrix& matrix) override;
    void PopMatrix() override;

    void DrawTessellated(QORGraphicPrimitive& primitive) override;
    void DrawMarkers(QORMarkerGP& markers) override;
    void Draw2DAnnotationText(QOR2DAnnotationTextGP& text) override;
    void Draw2DImagePixel(QOR2DImagePixelGP& image) override;

private:
    struct Ray {
        QORMathLine line;
        float nearDistance;
        float farDistance;
    };
    struct Pass;

    bool Accepts(const QORExtent& extent) override;
    void Begin(QORViewpoint& viewpoint, bool cut);
    std::optional<qor::PickVolume> MakeVolume(const QORViewpoint& viewpoint) const;
    void FollowMatrix();
    bool Approaches(const QORGraphicPrimitive& primitive);

    QORPickPathList& m_paths;
    const QORRepPath* m_within = nullptr;
    std::optional<Ray> m_ray;
    std::unique_ptr<Pass> m_pass;
    float m_x;
    float m_y;
    float m_halfWidth;
    float m_halfHeight;
    QORPickingStyle m_style;
};
