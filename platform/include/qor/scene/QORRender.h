#pragma once

#include <span>

#include "qor/scene/QORGraphicAttributeSet.h"
#include "qor/scene/QORVizBaseIUnknown.h"

class QOR2DAnnotationTextGP;
class QOR2DArcCircleGP;
class QOR2DBoundingBox;
class QOR2DImagePixelGP;
class QOR2DLineGP;
class QOR2DMarkerGP;
class QOR2DPolygonGP;
class QOR2DPolylineGP;
class QOR2DQuadStripGP;
class QOR2DRectangleGP;
class QOR3DBoundingSphere;
class QOR3DCurvedPipeGP;
class QOR3DCylinderGP;
class QOR3DEdgeGP;
class QOR3DFaceGP;
class QOR3DLightSourceRep;
class QOR3DLineGP;
class QOR3DMarkerGP;
class QOR3DPlanarFaceGP;
class QOR3DPolylineGP;
class QOR3x3Matrix;
class QOR4x4Matrix;
class QORDynamicGP;
class QORExtentFilter;
class QORGraphicMaterial;
class QORGraphicPrimitive;
class QORMarkerGP;
class QORRep;
class QORSupport;
class QORViewpoint;

/// A visitor of the scene graph. This base visits everything and does nothing. `QORRep::Draw` calls, for each rep:
///
///     DrawRepresentation                               0 skips to the last line
///       PushReference
///         IsDrawable(set, bounds, rep), SetCurrentAttribute, IsToSmall          either may skip the next two lines
///           a bag:   PushMatrix if it has a matrix, its children, PopMatrix
///           a leaf:  for each primitive IsDrawable(set), then the Draw operation of its kind
///       PopReference
///     EndDrawRepresentation
class QOR_PLATFORM_API QORRender : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORRender)

public:
    /// `support` must outlive the render.
    explicit QORRender(const QORSupport& support) : m_support(support) {}

    const QORSupport& GetSupport() const { return m_support; }

    virtual void BeginDraw(QORViewpoint& viewpoint) { m_viewpoint = &viewpoint; }
    virtual void EndDraw(QORViewpoint& /*viewpoint*/) { m_viewpoint = nullptr; }
    /// Null outside `BeginDraw` and `EndDraw`.
    QORViewpoint* GetViewpoint() const { return m_viewpoint; }

    // Reps

    /// `context` starts null and comes back in `EndDrawRepresentation`. The default asks the one-argument form.
    virtual int DrawRepresentation(QORRep& rep, int inside, void*& context);
    virtual int DrawRepresentation(QORRep& /*rep*/) { return 1; }
    virtual int EndDrawRepresentation(QORRep& /*rep*/, void* /*context*/) { return 1; }

    /// Bracket what is drawn below `rep`.
    virtual void PushReference(QORRep& /*rep*/) {}
    virtual void PopReference() {}

    /// Answers the render that draws what lies under the matrix; never null. `PopMatrix` comes to this render.
    virtual QORRender* PushMatrix(const QOR4x4Matrix& /*matrix*/) { return this; }
    virtual QORRender* PushMatrix(const QOR3x3Matrix& /*matrix*/) { return this; }
    virtual void PopMatrix() {}

    /// When there is one, bags skip the children that it rejects, a large bag without looking at most of them.
    QORExtentFilter* GetExtentFilter() const { return m_extentFilter; }

    // Questions

    /// Asked before each primitive. The default makes the set current and answers 1. Every other form that takes a set
    /// comes here by default, so a subclass need override only this one.
    virtual int IsDrawable(const QORGraphicAttributeSet& attributes);
    virtual int IsDrawable(const QORGraphicAttributeSet& attributes, const QORGraphicMaterial* material);
    virtual int IsDrawable(const QORGraphicAttributeSet& attributes, const QORRep& rep,
                           const QORGraphicMaterial* material);
    /// Asked on entering a 3D rep, and a 2D rep.
    virtual int IsDrawable(const QORGraphicAttributeSet& attributes, const QOR3DBoundingSphere& sphere,
                           const QORRep& rep, const QORGraphicMaterial* material);
    virtual int IsDrawable(const QORGraphicAttributeSet& attributes, const QOR2DBoundingBox& box, const QORRep& rep);

    /// 1 skips the rep. The bounding element may be empty or infinite.
    virtual int IsToSmall(const QOR3DBoundingSphere& /*sphere*/) { return 0; }
    virtual int IsToSmall(const QOR2DBoundingBox& /*box*/) { return 0; }

    /// The largest sag that would not be noticed on something within `sphere`, in current coordinates.
    virtual float Get3DModelSag(const QOR3DBoundingSphere& /*sphere*/) { return m_modelSag; }
    /// Which level to draw of those with the given rising sags: 0 is the full geometry, 1 the first level. The default
    /// takes the coarsest that `Get3DModelSag` allows.
    virtual int Get3DLODNumber(std::span<const float> sags, const QOR3DBoundingSphere& sphere);

    // State

    virtual void SetCurrentAttribute(const QORGraphicAttributeSet& attributes) { m_currentAttribute = attributes; }
    const QORGraphicAttributeSet& GetCurrentAttribute() const { return m_currentAttribute; }

    /// The number of the element being drawn in its rep; -1 for a primitive that is no element.
    int GetCurrentElement() const { return m_currentElement; }
    void SetCurrentElement(int index) { m_currentElement = index; }

    /// The `QORViewMode` bits of `mask` that are on. Here they start as shading and edges.
    virtual int ViewMode(int mask) const { return m_viewMode & mask; }
    virtual void SetViewMode(int mask, int on) { m_viewMode = on ? m_viewMode | mask : m_viewMode & ~mask; }

    /// 0 exempts what is drawn next from the clipping planes.
    virtual void SetClippingMode(int on) { m_clipping = on; }
    int GetClippingMode() const { return m_clipping; }

    // Primitives. One may be destroyed right after the call.

    /// Where each of the operations for faces, curves and flat shapes comes by default: all that
    /// `QORGraphicPrimitive::Tessellate` describes.
    virtual void DrawTessellated(QORGraphicPrimitive& /*primitive*/) {}
    /// Where both marker operations come by default.
    virtual void DrawMarkers(QORMarkerGP& /*markers*/) {}

    virtual void Draw3DFace(QOR3DFaceGP& face);
    virtual void Draw3DPlanarFace(QOR3DPlanarFaceGP& face);
    virtual void Draw3DCylinder(QOR3DCylinderGP& cylinder, int levelOfDetail);
    virtual void Draw3DCurvedPipe(QOR3DCurvedPipeGP& pipe);
    virtual void Draw3DEdge(QOR3DEdgeGP& edge);
    virtual void Draw3DLine(QOR3DLineGP& line);
    virtual void Draw3DPolyline(QOR3DPolylineGP& polyline);
    virtual void Draw3DMarker(QOR3DMarkerGP& marker);

    virtual void Draw2DLine(QOR2DLineGP& line);
    virtual void Draw2DPolyline(QOR2DPolylineGP& polyline);
    virtual void Draw2DPolygon(QOR2DPolygonGP& polygon);
    virtual void Draw2DRectangle(QOR2DRectangleGP& rectangle);
    virtual void Draw2DArcCircle(QOR2DArcCircleGP& arc);
    virtual void Draw2DQuadStrip(QOR2DQuadStripGP& strip);
    virtual void Draw2DMarker(QOR2DMarkerGP& marker);
    virtual void Draw2DAnnotationText(QOR2DAnnotationTextGP& /*text*/) {}
    virtual void Draw2DImagePixel(QOR2DImagePixelGP& /*image*/) {}

    /// The default lets the primitive draw itself into this render.
    virtual void DrawDynamicGP(QORDynamicGP& primitive);
    virtual void DrawLightSource(QOR3DLightSourceRep& /*light*/) {}

protected:
    void SetExtentFilter(QORExtentFilter* filter) { m_extentFilter = filter; }
    void SetModelSag(float sag) { m_modelSag = sag; }

private:
    const QORSupport& m_support;
    QORViewpoint* m_viewpoint = nullptr;
    QORExtentFilter* m_extentFilter = nullptr;
    QORGraphicAttributeSet m_currentAttribute;
    int m_currentElement = -1;
    int m_viewMode = QORViewMode::Shading | QORViewMode::Edges;
    float m_modelSag = 0;
    bool m_clipping = true;
};
