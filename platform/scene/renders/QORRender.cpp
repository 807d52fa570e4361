/*
 * Supplies the default behaviour of a render. A primitive's Draw calls the render operation for
 * its kind, which passes it on to a general one such as DrawTessellated or DrawMarkers, so a
 * render can override one kind or a whole group. The IsDrawable overloads likewise all come down
 * to the one that takes only attributes.
 */
#include "qor/scene/QORRender.h"

#include <algorithm>

#include "qor/scene/QOR2DArcCircleGP.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DPolygonGP.h"
#include "qor/scene/QOR2DPolylineGP.h"
#include "qor/scene/QOR2DQuadStripGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR3DCurvedPipeGP.h"
#include "qor/scene/QOR3DCylinderGP.h"
#include "qor/scene/QOR3DEdgeGP.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QOR3DPlanarFaceGP.h"
#include "qor/scene/QOR3DPolylineGP.h"
#include "qor/scene/QORDynamicGP.h"

QOR_IMPLEMENT_CLASS(QORRender, QORVizBaseIUnknown)

int QORRender::DrawRepresentation(QORRep& rep, int /*inside*/, void*& /*context*/) {
    // The inside flag and the context are dropped here; a render that needs them overrides this
    // overload.
    return DrawRepresentation(rep);
}

// Accepts everything, and as a side effect makes the attributes current. A render that overrides
// this overload also changes the answer of the others it leaves alone.
int QORRender::IsDrawable(const QORGraphicAttributeSet& attributes) {
    SetCurrentAttribute(attributes);
    return 1;
}

int QORRender::IsDrawable(const QORGraphicAttributeSet& attributes, const QORGraphicMaterial*) {
    return IsDrawable(attributes);
}

int QORRender::IsDrawable(const QORGraphicAttributeSet& attributes, const QORRep&, const QORGraphicMaterial*) {
    return IsDrawable(attributes);
}

int QORRender::IsDrawable(const QORGraphicAttributeSet& attributes, const QOR3DBoundingSphere&, const QORRep&,
                          const QORGraphicMaterial*) {
    return IsDrawable(attributes);
}

int QORRender::IsDrawable(const QORGraphicAttributeSet& attributes, const QOR2DBoundingBox&, const QORRep&) {
    return IsDrawable(attributes);
}

// Counts the sags that do not exceed the allowed one, so they must be in ascending order. With
// 0.1, 0.5 and 2, an allowed sag of 0.5 gives 2. If no sag is allowed, the result is 0.
int QORRender::Get3DLODNumber(std::span<const float> sags, const QOR3DBoundingSphere& sphere) {
    const float allowed = Get3DModelSag(sphere);
    return allowed > 0 ? static_cast<int>(std::ranges::upper_bound(sags, allowed) - sags.begin()) : 0;
}

void QORRender::DrawDynamicGP(QORDynamicGP& primitive) {
    primitive.DrawDynamic(*this, m_viewpoint, nullptr);
}

// Each kind of primitive calls its own operation, which comes to a general one unless a render overrides it.

#define QOR_ROUTE_PRIMITIVE(Kind, General)                 \
    void QOR##Kind##GP::Draw(QORRender& render) {          \
        render.Draw##Kind(*this);                          \
    }                                                      \
    void QORRender::Draw##Kind(QOR##Kind##GP& primitive) { \
        General(primitive);                                \
    }

// Each row defines both the primitive's Draw and the matching render operation. A planar face goes
// through Draw3DFace, so a render that overrides that one catches planar faces too. The cylinder
// has no row because its operation also takes a level of detail.
QOR_ROUTE_PRIMITIVE(3DFace, DrawTessellated)
QOR_ROUTE_PRIMITIVE(3DPlanarFace, Draw3DFace)
QOR_ROUTE_PRIMITIVE(3DCurvedPipe, DrawTessellated)
QOR_ROUTE_PRIMITIVE(3DEdge, DrawTessellated)
QOR_ROUTE_PRIMITIVE(3DLine, DrawTessellated)
QOR_ROUTE_PRIMITIVE(3DPolyline, DrawTessellated)
QOR_ROUTE_PRIMITIVE(3DMarker, DrawMarkers)
QOR_ROUTE_PRIMITIVE(2DLine, DrawTessellated)
QOR_ROUTE_PRIMITIVE(2DPolyline, DrawTessellated)
QOR_ROUTE_PRIMITIVE(2DPolygon, DrawTessellated)
QOR_ROUTE_PRIMITIVE(2DRectangle, DrawTessellated)
QOR_ROUTE_PRIMITIVE(2DArcCircle, DrawTessellated)
QOR_ROUTE_PRIMITIVE(2DQuadStrip, DrawTessellated)
QOR_ROUTE_PRIMITIVE(2DMarker, DrawMarkers)

void QORRender::Draw3DCylinder(QOR3DCylinderGP& cylinder, int /*levelOfDetail*/) {
    // The level is ignored, as the cylinder tessellates with its own sag factor.
    DrawTessellated(cylinder);
}
