#pragma once

#include "qor/scene/QORProjection.h"
#include "qor/scene/QORRepRender.h"

/// The base of renders that decide which reps matter to a picture, without drawing it. It knows where things fall on
/// its support, and chooses levels of detail as a frame would.
class QOR_PLATFORM_API QORCullingRender : public QORRepRender {
    QOR_DECLARE_CLASS(QORCullingRender)

public:
    using QORRepRender::QORRepRender;

    void BeginDraw(QORViewpoint& viewpoint) override;

    using QORRepRender::IsToSmall;
    /// What is less than a pixel across, or less than the support's culling precision.
    int IsToSmall(const QOR3DBoundingSphere& sphere) override;
    float Get3DModelSag(const QOR3DBoundingSphere& sphere) override;

protected:
    /// Of the viewpoint being drawn, from the coordinates of its scene: see `GetWorldMatrix`.
    const QORProjection& GetProjection() const { return m_projection; }

private:
    QORProjection m_projection;
};
