/*
 * Shows a 2D scene and, once a plane is set, keeps the 3D camera facing that plane so that both
 * views match. GetShownBox works out the visible part of the model from the 2D projection;
 * GetViewport returns it and FacePlane derives the camera from it. Since PrepareFrame repeats this
 * for each frame, the 3D view follows every pan and zoom.
 */
#include "qor/input/QORViz2DViewer.h"

#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"

QOR_IMPLEMENT_CLASS(QORViz2DViewer, QORVizViewer)

QORViz2DViewer::QORViz2DViewer(const QORString& name, int width, int height, unsigned long style)
    : QORVizViewer(name, width, height, style, Dimension::Two) {}

void QORViz2DViewer::ReframeOn(float xMin, float xMax, float yMin, float yMax) {
    const QORSupportMetrics metrics = GetSupport().GetMetrics();
    // An animation still under way would go on moving the viewpoint after the reframing.
    StopViewpointAnimation();
    GetMain2DViewpoint().ReframeOn(xMin, xMax, yMin, yMax, metrics.width, metrics.height, metrics.mmInSupportUnit,
                                   metrics.ratioWH);
    Draw();
}

void QORViz2DViewer::GetViewport(float& xMin, float& xMax, float& yMin, float& yMax) const {
    GetShownBox().GetParameter(xMin, xMax, yMin, yMax);
}

QOR2DBoundingBox QORViz2DViewer::GetShownBox() const {
    const QORProjection projection = GetMain2DViewpoint().GetProjection(GetSupport());
    // The limits of the projection are in eye coordinates; two opposite corners, brought back to
    // the model, are enough for the box.
    const QORMathPointf low(projection.FromEye({projection.left, projection.bottom, 0}));
    const QORMathPointf high(projection.FromEye({projection.right, projection.top, 0}));
    return QOR2DBoundingBox(low.x, high.x, low.y, high.y);
}

QOR2DBoundingBox QORViz2DViewer::GetGlobal2DBoundingBox() const {
    return GetMain2DViewpoint().GetBoundingBox();
}

QORMathPoint2Df QORViz2DViewer::GetPixelCoordinates(const QORMathPoint2Df& model) const {
    return ComputePixelFromModel(GetMain2DViewpoint(), QORMathPointf(model.x, model.y, 0));
}

QORMathPoint2Df QORViz2DViewer::GetModelCoordinates(const QORMathPoint2Df& pixel) const {
    QORMathPoint2Df model;
    // The conversion works on device events, so the pixel is wrapped in a mouse event made for the
    // purpose.
    ComputeModelFromDeviceEvent(model, GetMain2DViewpoint(), QORMouseEvent(pixel.x, pixel.y));
    return model;
}

void QORViz2DViewer::SetPlane(const QORMathPlane& plane) {
    m_plane = plane;
    FacePlane();
}

void QORViz2DViewer::PrepareFrame() {
    // The base class fits its viewpoints first, so that the camera is derived from their final
    // state.
    QORVizViewer::PrepareFrame();
    if (m_plane)
        FacePlane();
}

// Needs m_plane to be set, which both callers ensure.
void QORViz2DViewer::FacePlane() {
    const QOR2DBoundingBox shown = GetShownBox();
    // The centre of the shown box is read as coordinates in the plane: with origin (0, 0, 10),
    // directions along x and y and a centre at (5, 2), the camera aims at (5, 2, 10).
    const QORMathPointf centre(m_plane->GetOrigin() + m_plane->GetFirstDirection() * double{shown.GetCenter().x} +
                               m_plane->GetSecondDirection() * double{shown.GetCenter().y});
    const QORMathVectorf normal(m_plane->GetNormal());

    QOR3DViewpoint& camera = GetMain3DViewpoint();
    camera.BeginModification();
    camera.SetProjectionType(QOR3DViewpoint::Parallel);
    camera.Set(centre + normal * camera.GetFocusDistance(), -normal, QORMathVectorf(m_plane->GetSecondDirection()));
    // The zoom is the inverse of half the shown height: a height of 50 gives 0.04.
    camera.SetZoom(2 / shown.GetHeight());
    camera.EndModification();
}
