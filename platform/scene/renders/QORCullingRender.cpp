/*
 * Judges spheres by the size of a pixel where they stand, for culling and for the allowed sag.
 * BeginDraw must run first, as it fetches the projection.
 */
#include "qor/scene/QORCullingRender.h"

#include <algorithm>

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/scene/QORSupport.h"
#include "qor/scene/QORViewpoint.h"

QOR_IMPLEMENT_CLASS(QORCullingRender, QORRepRender)

void QORCullingRender::BeginDraw(QORViewpoint& viewpoint) {
    QORRepRender::BeginDraw(viewpoint);
    m_projection = viewpoint.GetProjection(GetSupport());
}

int QORCullingRender::IsToSmall(const QOR3DBoundingSphere& sphere) {
    // A sphere with a millimetre radius is not culled, since its model radius does not tell its
    // size on screen.
    if (!sphere.IsProper() || sphere.GetRadiusMM() > 0)
        return 0;
    // A precision below 1 counts as 1 pixel of diameter.
    return 2 * sphere.GetRadius() <
           std::max(GetSupport().GetCullingPrecision(), 1.f) * PixelSizeAt(sphere, m_projection);
}

float QORCullingRender::Get3DModelSag(const QOR3DBoundingSphere& sphere) {
    return sphere.IsProper() ? float(GetSupport().GetLODPrecision() * PixelSizeAt(sphere, m_projection)) : 0;
}
