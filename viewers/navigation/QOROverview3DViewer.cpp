/*
 * Shows the main viewer's 3D scene through a reframed copy of its camera, with a frame around the
 * part the main window covers. An update of the main viewer copies contents and camera, projects
 * two corners of the main window into the flat plane where the frame lies, and places the frame
 * there. Drags take the opposite path: ManipulateOverview moves or zooms the main camera, starting
 * from the copy in m_startCamera. While a drag lasts m_mainView is not recomputed, so it keeps the
 * extent from before the drag.
 */
#include "qor/viewers/QOROverview3DViewer.h"

#include <algorithm>

#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "viewers/navigation/Overview.h"
#include "viewers/pictures/OffScreen.h"

using qor::OverviewFrame;

namespace {

constexpr int kFramePriority = 15;
constexpr float kLeastFramePixels = 30;

bool IsPerspective(const QOR3DViewpoint& camera) {
    return camera.GetProjectionType() == QOR3DViewpoint::Perspective;
}

/// Unlike std::clamp it takes crossed limits, as in a tiny window: `most` then wins.
float Limited(float value, float least, float most) {
    // With least 8 and most 6, a value of 5 becomes 8 and then 6.
    return std::min(std::max(value, least), most);
}

QORMathPoint2Df Inside(const QOR2DBoundingBox& box, const QORMathPoint2Df& point) {
    return {Limited(point.x, box.GetMin().x, box.GetMax().x), Limited(point.y, box.GetMin().y, box.GetMax().y)};
}

QOR2DBoundingBox Around(const QORMathPoint2Df& center, float halfWidth, float halfHeight) {
    return {center.x - halfWidth, center.x + halfWidth, center.y - halfHeight, center.y + halfHeight};
}

/// A point on the ray through a pixel of `viewer`; in perspective, as far from the eye as the target is.
QORMathPointf PointSeenAt(const QORViewer& viewer, float x, float y) {
    const QOR3DViewpoint& camera = viewer.GetMain3DViewpoint();
    const QORMathPointf point(camera.GetProjection(viewer.GetSupport()).RayThrough(x, y).At(camera.GetFocusDistance()));
    if (!IsPerspective(camera))
        return point;
    return camera.GetOrigin() + (point - camera.GetOrigin()).Normalized() * camera.GetFocusDistance();
}

}  // namespace

QOROverview3DViewer::QOROverview3DViewer(QORDialog* parent, QORViewer* mainViewer, const QORString& name,
                                         unsigned long frameStyle, int width, int height, unsigned long viewerStyle)
    : QOR3DViewer(parent, name, frameStyle, width, height, viewerStyle | QORViewerNoViewpointEditing),
      m_main(mainViewer),
      m_frame(std::make_unique<OverviewFrame>(*this, kFramePriority,
                                              [this](int grip, int step) { ManipulateOverview(grip, step); })) {
    if (!mainViewer)
        return;
    qor::ShareMaximumZoom(*mainViewer, *this);
    AddRep(m_frame->GetRep());
    AddCallback(mainViewer, VIEWER_UPDATE(), &QOROverview3DViewer::UpdateViewer);
    AddCallback(&GetSupport(), QORGraphicWindow::GRAPHICWINDOW_RESIZE(), &QOROverview3DViewer::UpdateGP);
    UpdateViewer();
}

QOROverview3DViewer::~QOROverview3DViewer() {
    StopListening();
}

// Following the main viewer

void QOROverview3DViewer::UpdateViewer() {
    // A drag changes the main camera itself; following the resulting updates would reframe the
    // overview in the middle of the gesture.
    if (!m_main || m_frame->IsDragged())
        return;
    qor::MirrorReps(m_main->GetMain3DViewpoint(), GetMain3DViewpoint());
    ViewerCopy(*m_main.Get(), *this);
    UpdateGP();
}

void QOROverview3DViewer::ViewerCopy(const QORViewer& from, QORViewer& to) {
    qor::CopyAppearance(from, to);
    // The camera is taken over whole; UpdateGP, called next by UpdateViewer, then reframes it to
    // the contents.
    to.GetMain3DViewpoint() = from.GetMain3DViewpoint();
}

void QOROverview3DViewer::UpdateViewport() {
    if (m_frame->IsDragged())
        return;
    Reframe();
    // In a parallel view the focus would change the scale, and depth makes no difference there.
    if (QOR3DViewpoint& camera = GetMain3DViewpoint(); IsPerspective(camera))
        camera.SetFocus(camera.GetOrigin().DistanceTo(m_main->GetMain3DViewpoint().GetTarget()));

    const QORSupportMetrics metrics = m_main->GetSupport().GetMetrics();
    // Pixel rows count downwards, so (0, height) is the lower left corner of the main window and
    // (width, 0) the upper right one.
    const QORMathPoint2Df low = ToFlat(PointSeenAt(*m_main.Get(), 0, metrics.height));
    const QORMathPoint2Df high = ToFlat(PointSeenAt(*m_main.Get(), metrics.width, 0));
    m_mainView = {low.x, high.x, low.y, high.y};
}

void QOROverview3DViewer::UpdateGP() {
    if (!m_main)
        return;
    UpdateViewport();
    ModifyGP(VerifyGP(m_mainView.GetCenter(), m_mainView.GetHeight() / 2));
}

// Fits the frame for display without touching m_mainView. With a least half height of 5 and a main
// window twice as wide as high, a half height of 3 is shown as 5 and the half width as 10. The
// centre is kept inside the overview window, though the edges may reach beyond it.
QOR2DBoundingBox QOROverview3DViewer::VerifyGP(const QORMathPoint2Df& center, float halfHeight) const {
    const QOR2DBoundingBox window = qor::FlatWindowOf(*this);
    const float shown = Limited(halfHeight, GetLeastHalfHeight(), window.GetHeight() / 2);
    return Around(Inside(window, center), GetAspect() * shown, shown);
}

// The frame's position is its centre and the handles sit at its minimum and maximum corners. All
// three are set together, so the other grips follow whichever one is dragged.
void QOROverview3DViewer::ModifyGP(const QOR2DBoundingBox& frame) {
    m_frame->SetPosition(OverviewFrame::Frame, frame.GetCenter());
    m_frame->SetPosition(OverviewFrame::FirstHandle, frame.GetMin());
    m_frame->SetPosition(OverviewFrame::SecondHandle, frame.GetMax());
    m_frame->Show(frame);
}

float QOROverview3DViewer::GetLeastHalfHeight() const {
    // Flat y grows upwards while pixel rows grow downwards, so row 0 minus row 30 is positive.
    // Half of it corresponds to 15 pixels, expressed in the units of the flat plane.
    return (qor::FlatPointAt(*this, {0, 0}).y - qor::FlatPointAt(*this, {0, kLeastFramePixels}).y) / 2;
}

/// That of the main window: a frame that is tiny in the overview has lost its own to rounding.
float QOROverview3DViewer::GetAspect() const {
    const QORSupportMetrics metrics = m_main->GetSupport().GetMetrics();
    return metrics.width / metrics.height;
}

// Goes through the overview's pixels: the 3D camera gives the pixel, which is then read as a point
// of the flat plane. ToScene goes the other way.
QORMathPoint2Df QOROverview3DViewer::ToFlat(const QORMathPointf& point) const {
    return qor::FlatPointAt(*this, GetVizViewer()->ComputePixelFromModel(GetMain3DViewpoint(), point));
}

// A pixel fixes only a ray, so the depth comes from the overview's focus distance. In perspective
// UpdateViewport has set that to the distance of the main camera's target, which makes shifts come
// out at the target's scale.
QORMathPointf QOROverview3DViewer::ToScene(const QORMathPoint2Df& point) const {
    const QORMathPoint2Df pixel = GetVizViewer()->ComputePixelFromModel(GetMain2DViewpoint(), {point.x, point.y, 0});
    const QOR3DViewpoint& camera = GetMain3DViewpoint();
    return QORMathPointf(camera.GetProjection(GetSupport()).RayThrough(pixel.x, pixel.y).At(camera.GetFocusDistance()));
}

// Moving the main view

void QOROverview3DViewer::ManipulateOverview(int grip, int step) {
    if (!m_main)
        return;
    // End is tested before the grip, because both kinds of drag finish by bringing the overview
    // back in step with the main camera.
    if (step == OverviewFrame::Begin)
        BeginManipulateCB(grip);
    else if (step == OverviewFrame::End)
        UpdateViewer();
    else if (grip == OverviewFrame::Frame)
        TransManipulateCB();
    else
        ZoomManipulateCB(grip);
}

void QOROverview3DViewer::BeginManipulateCB(int grip) {
    m_frame->AnimateDuringDrag(m_main->GetMain3DViewpoint());
    SetCursor(grip == OverviewFrame::Frame ? PointingCursor : MoveCursor);
    // Later steps start from this copy and not from the current camera, so each one replaces the
    // step before it.
    m_startCamera = m_main->GetMain3DViewpoint();
}

void QOROverview3DViewer::TransManipulateCB() {
    const QORMathPoint2Df center = Inside(qor::FlatWindowOf(*this), m_frame->GetPosition(OverviewFrame::Frame));
    ModifyGP(Around(center, m_mainView.GetWidth() / 2, m_mainView.GetHeight() / 2));
    // Both points are taken at the same focus distance. Their difference is the whole way since
    // the start of the drag, which is why it is added to the starting origin.
    const QORMathVectorf shift = ToScene(center) - ToScene(m_mainView.GetCenter());
    m_main->GetMain3DViewpoint().SetOrigin(m_startCamera.GetOrigin() + shift);
}

// Resizes the frame around a fixed centre. Width and height are limited separately for the
// display, but only the height decides how far the main camera zooms.
void QOROverview3DViewer::ZoomManipulateCB(int grip) {
    const QOR2DBoundingBox window = qor::FlatWindowOf(*this);
    const QORMathPoint2Df center = m_mainView.GetCenter();
    const QORMathPoint2Df handle = m_frame->GetPosition(OverviewFrame::Grip(grip));
    // Either handle gives a positive reach on its own side of the centre; past the centre the
    // reach turns negative and the lower limits take over.
    const QORMathVector2Df reach = grip == OverviewFrame::FirstHandle ? center - handle : handle - center;
    const float halfHeight = Limited(reach.y, GetLeastHalfHeight(), window.GetHeight() / 2);
    ModifyGP(Around(center, Limited(reach.x, GetLeastHalfHeight() * GetAspect(), window.GetWidth() / 2), halfHeight));
    // Growth is a ratio to the starting height, so without a positive one the camera stays as it
    // is.
    if (!(m_mainView.GetHeight() > 0))
        return;

    // A half height of 10 against a starting height of 10 gives a growth of 2, and a parallel view
    // then goes from zoom 4 to zoom 2.
    const float growth = 2 * halfHeight / m_mainView.GetHeight();
    QOR3DViewpoint& camera = m_main->GetMain3DViewpoint();
    if (!IsPerspective(m_startCamera))
        return camera.SetZoom(m_startCamera.GetZoom() / growth);
    // In perspective the eye moves along the sight line and the target stays. With focus 50 and
    // growth 2 the origin goes back by 50 and the focus becomes 100, so both cameras look at the
    // same point.
    const float focus = m_startCamera.GetFocusDistance();
    // Origin and focus keep the target in place only when both are set, so the two changes are
    // bracketed as one modification.
    camera.BeginModification();
    camera.SetOrigin(m_startCamera.GetOrigin() + m_startCamera.GetSightDirection() * ((1 - growth) * focus));
    camera.SetFocus(focus * growth);
    camera.EndModification();
}
