/*
 * Shows an enlarged copy of a square region of the father viewer and marks that region in the
 * father with a frame and draggable handles. The region is held in m_centre and m_halfSize, in
 * father pixels from the bottom left. Drags change these two, then UpdateGP moves the frame and
 * the handles, and UpdateView aims the 3D and 2D cameras of the panel. Frames drawn by the father
 * and changes of its main viewpoint arrive in Modify. Once the father is destroyed, LeaveFather
 * cuts the ties and m_father is null.
 */
#include "qor/panels/QORMagnifierPanel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "panels/viewer/MagnifierFrame.h"
#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/input/QOR2DManipulator.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/viewers/QOR3DViewer.h"
#include "viewers/pictures/OffScreen.h"

QOR_IMPLEMENT_CLASS(QORMagnifierPanel, QORDlgDialog)

namespace {

constexpr QORDlgStyle kStyle = 0x40000 | QORDlgWithoutButtons;
/// Half the side of the panel's viewer, and so of the largest region.
constexpr int kViewerHalfSide = 175;
// A drag stops shrinking the region here, though a tight cell in a split viewer can force it
// smaller still.
constexpr int kSmallestHalfSize = 10;

/// The data of the subscriptions to the father.
enum Change : int { FrameDrawn = 0, MainViewpointChanged = 1, FatherDestroyed = 2 };

/// A part of a viewer's window, in pixels from the bottom left.
struct Area {
    float left, bottom, right, top;

    QORMathPoint2Df Middle() const { return {(left + right) / 2, (bottom + top) / 2}; }
    bool Contains(const QORMathPoint2Df& p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    /// The nearest point that keeps `margin` from the sides; where there is no room, from the left and the bottom.
    QORMathPoint2Df Confine(const QORMathPoint2Df& p, float margin = 0) const {
        // The outer max decides when the bounds cross: a width of 100 with a margin of 60 gives
        // the bounds 60 and 40, and the result is 60. std::clamp would not allow such bounds.
        return {std::max(left + margin, std::min(p.x, right - margin)),
                std::max(bottom + margin, std::min(p.y, top - margin))};
    }
    // Distance to the nearest side, negative for a point outside. In an area of 400 by 300
    // starting at zero, the point (350, 100) has 50.
    float RoomAround(const QORMathPoint2Df& p) const {
        return std::min({p.x - left, right - p.x, p.y - bottom, top - p.y});
    }
};

Area WindowOf(const QORViewer& viewer) {
    // Left and bottom stay zero, so right and top also serve as the width and height of the
    // window.
    Area window{};
    viewer.GetGraphicSize(&window.right, &window.top);
    return window;
}

/// The cell of the main viewpoint; nothing unless the viewer is split.
std::optional<Area> MainCellOf(const QORViewer& viewer) {
    const auto layout = Query<QORI3DMultiViewpointViewer>(viewer);
    QORPixelRect cell;
    viewer.GetMain3DViewpoint().GetGLViewport(cell.x, cell.y, cell.width, cell.height);
    if (!layout || !layout->IsMultiViewpointMode() || cell.IsEmpty())
        return std::nullopt;
    // Turns origin and size into corners: x 100 with width 300 becomes left 100 and right 400.
    return Area{float(cell.x), float(cell.y), float(cell.x + cell.width), float(cell.y + cell.height)};
}

Area MainViewOf(const QORViewer& viewer) {
    return MainCellOf(viewer).value_or(WindowOf(viewer));
}

/// Where the ray through a pixel, counted from the bottom left, meets the near and the far plane.
std::pair<QORMathPointf, QORMathPointf> RayThrough(const QORViewer& viewer, const QORMathPoint2Df& pixel) {
    const Area window = WindowOf(viewer);
    std::pair<QORMathPointf, QORMathPointf> ray;
    // The viewpoint counts pixel rows from the top, so y is flipped: 150 from the bottom of a
    // window 600 high is passed as 450.
    viewer.GetMain3DViewpoint().ComputeModelFromPixel(pixel.x, window.top - pixel.y, ray.first, ray.second,
                                                      window.right, window.top, viewer.GetMMInSupportUnit(),
                                                      viewer.GetSupport().GetRatioWH());
    return ray;
}

QORMathPoint2Df OriginOf(const QOR2DManipulator& handle) {
    const QORMathPoint2D origin = handle.GetPosition().GetOrigin();
    return {float(origin.x), float(origin.y)};
}

}  // namespace

// The father must not be null, since the initialisers already dereference it. The region starts in
// the middle of the main cell, or of the window when the viewer is not split.
QORMagnifierPanel::QORMagnifierPanel(QORDialog* parent, QORViewer* father, const QORString& name, QORDlgStyle style)
    : QORDlgDialog(parent, name, style | kStyle),
      m_father(father),
      m_frame(std::make_unique<qor::MagnifierFrame>(*father)),
      m_centre(MainViewOf(*father).Middle()) {
    SetTitle(QORMsgCatalog(ClassName()).BuildMessage("Title"));
    m_viewer = Add<QOR3DViewer>("ModelView", QORDlgFramePlain, 2 * kViewerHalfSide, 2 * kViewerHalfSide, 0);
    m_viewer->AttachToFourSides();
    CopyLook();
    DuplicateModel();

    // The kind of change travels as callback data, which is how the single handler Modify tells
    // the three events apart.
    const auto follow = [this](QORBaseUnknown* publisher, const char* event, Change change) {
        AddCallback(publisher, event, &QORMagnifierPanel::Modify, QORCommandData(change).Get());
    };
    follow(&father->GetSupport(), QORGraphicWindow::GRAPHICWINDOW_SWAP(), FrameDrawn);
    follow(father->GetVizViewer(), QORVizViewer::VIEWER_MAINVIEWPOINT_CHANGED(), MainViewpointChanged);
    follow(father, QORViewer::VIEWER_DESTROYED(), FatherDestroyed);

    // The handles have to exist before UpdateGP, which places them without a null check.
    CreateHandles();
    UpdateGP();
    UpdateView();
}

QORMagnifierPanel::~QORMagnifierPanel() {
    CleanPanel();
}

// May run again after a first call: LeaveFather returns early without a father, and the exchanges
// leave null viewpoints behind, so nothing is detached twice.
void QORMagnifierPanel::CleanPanel() {
    LeaveFather();
    m_viewer = nullptr;
    l_QORVisManager* manager = l_QORVisManager::GetLetterVisManager();
    for (const auto& viewpoint : {std::exchange(m_attached2D, nullptr), std::exchange(m_attached3D, nullptr)})
        if (manager && viewpoint)
            manager->DetachFrom(viewpoint.Get(), 1);
}

void QORMagnifierPanel::LeaveFather() {
    if (!m_father)
        return;
    // Has to come before m_father is cleared, because the cursor is restored on the father.
    RestoreCursor();
    QORViewer* father = std::exchange(m_father, nullptr);
    RemoveSubscriberCallbacks(&father->GetSupport());
    RemoveCallbacksOn(father->GetVizViewer(), QORVizViewer::VIEWER_MAINVIEWPOINT_CHANGED());
    RemoveCallbacksOn(father, QORViewer::VIEWER_DESTROYED());
    // They send nothing more, not even the end of a drag under way.
    for (QOR2DManipulator** handle : {&m_translationHandle, &m_lowerHandle, &m_upperHandle})
        std::exchange(*handle, nullptr)->Destroy();
    // The frame goes after the handles, which were created with its square and corners as their
    // representations.
    m_frame.reset();
}

void QORMagnifierPanel::CopyLook() {
    qor::CopyAppearance(*m_father, *m_viewer);

    // Three floats for each plane, with room for the largest number of planes a support can have.
    float points[3 * QORSupport::kMaxClippingPlanes]{}, normals[3 * QORSupport::kMaxClippingPlanes]{};
    int planeCount = 0;
    const int clippingMode = m_father->GetSupport().IsClipped(points, normals, planeCount);
    m_viewer->AddClippingPlane(clippingMode, points, normals, planeCount);
}

// Without a manager nothing is attached, and the two members stay null, which CleanPanel allows
// for.
void QORMagnifierPanel::DuplicateModel() {
    l_QORVisManager* manager = l_QORVisManager::GetLetterVisManager();
    if (!manager)
        return;
    const auto duplicate = [manager](QORViewpoint& from, QORViewpoint& to) {
        // The show or no-show side is taken over too, so that the panel displays the same space as
        // the father.
        to.SetShowSpace(from.IsShowSpace());
        manager->DuplicateViewpoint(&from, &to);
        return &to;
    };
    m_attached3D = duplicate(m_father->GetMain3DViewpoint(), m_viewer->GetMain3DViewpoint());
    m_attached2D = duplicate(m_father->GetMain2DViewpoint(), m_viewer->GetMain2DViewpoint());
}

// The square moves the region and the two corners resize it. Both corners share one pair of
// callbacks, so ManipulateS has to look at the sender to know which of them is dragged.
void QORMagnifierPanel::CreateHandles() {
    using Self = QORMagnifierPanel;
    const auto create = [this](const char* name, QORRep* rep, QORManipulationStyle style, auto drag, auto drop) {
        auto* handle = new QOR2DManipulator(this, name, rep, style, QORNoManipulation);
        handle->SetTranslationDirection({1, 1});
        OnEach(handle, {handle->GetQORActivate(), handle->GetQORBeginManipulate()}, &Self::Cursor);
        AddAnalyseNotificationCB(handle, handle->GetQORManipulate(), drag);
        AddAnalyseNotificationCB(handle, handle->GetQOREndManipulate(), drop);
        return handle;
    };
    const auto createCorner = [&](QORRep* rep) {
        return create("MagnifierZoom", rep, QORLineTranslation, &Self::ManipulateS, &Self::EndManipulateS);
    };
    m_translationHandle = create("MagnifierTranslate", m_frame->GetSquare(), QORPlaneTranslation, &Self::ManipulateT,
                                 &Self::EndManipulateT);
    m_lowerHandle = createCorner(m_frame->GetLowerCorner());
    m_upperHandle = createCorner(m_frame->GetUpperCorner());
}

/// A drag under way is not disturbed: it goes on from where its handle was at the press.
void QORMagnifierPanel::PlaceHandles() {
    // One offset serves both axes, which puts the corners on the diagonal: the centre (200, 150)
    // with half size 40 gives (160, 110) and (240, 190).
    const auto place = [this](QOR2DManipulator& handle, int offset) {
        handle.SetPosition(QORMathAxis2D(QORMathPoint2D(m_centre.x + offset, m_centre.y + offset)));
    };
    place(*m_translationHandle, 0);
    place(*m_lowerHandle, -m_halfSize);
    place(*m_upperHandle, m_halfSize);
}

/// Brings the frame and its handles to the region. A region that is not in the main cell starts again in its middle.
void QORMagnifierPanel::UpdateGP() {
    if (const auto cell = MainCellOf(*m_father); cell && !cell->Contains(m_centre))
        m_centre = cell->Middle();
    PlaceHandles();
    m_frame->Show(m_centre, float(m_halfSize));
}

/// Like `CopyLook` this only asks for a frame, so one frame of the father costs one of the panel.
void QORMagnifierPanel::UpdateView() {
    Aim3D();
    Aim2D();
}

void QORMagnifierPanel::Aim3D() {
    const Area view = MainViewOf(*m_father);
    // Works on a copy, so the father's own viewpoint is left as it is.
    QOR3DViewpoint camera(m_father->GetMain3DViewpoint());
    // The angle shrinks to the region's share of the view height. A half size of 50 in a view 600
    // high gives 50 / 300, a sixth of the father's angle.
    camera.SetAngle(camera.GetAngle() * m_halfSize / ((view.top - view.bottom) / 2));

    const auto [nearPoint, farPoint] = RayThrough(*m_father, m_centre);
    // In perspective the eye stays where it is and the sight turns towards the ray through the
    // region's centre. In a parallel view the direction must not change, so the origin is shifted
    // by the distance between the near points of the region's centre and of the view's middle.
    if (camera.GetProjectionType() == QOR3DViewpoint::Perspective) {
        // The image plane stays the father's, so the region keeps its shape.
        camera.SetProjectionDirection(QORMathVectorf(camera.GetSightDirection()));
        camera.SetSightDirection(farPoint - camera.GetOrigin());
    } else {
        camera.SetOrigin(camera.GetOrigin() + (nearPoint - RayThrough(*m_father, view.Middle()).first));
    }
    m_viewer->GetMain3DViewpoint() = camera;
}

void QORMagnifierPanel::Aim2D() {
    const Area window = WindowOf(*m_father);
    const QOR2DViewpoint& source = m_father->GetMain2DViewpoint();
    QORMathPoint2Df origin;
    source.ComputeModelFromPixel(m_centre.x, window.top - m_centre.y, origin, window.right, window.top,
                                 m_father->GetMMInSupportUnit(), m_father->GetSupport().GetRatioWH());
    // For the HalfHeight type the zoom is also scaled by the father's window height over the side
    // the panel's viewer is created with: 700 / 350 gives 2.
    const float heights = source.GetZoomType() == QOR2DViewpoint::HalfHeight ? window.top / (2 * kViewerHalfSide) : 1;

    QOR2DViewpoint camera(source);
    camera.SetAnchor(QOR2DViewpoint::Centre);
    // A region of half size 25 fills a viewer of half side 175, which makes the magnification 7.
    camera.SetZoom(source.GetZoom() * heights * kViewerHalfSide / m_halfSize);
    camera.SetOrigin(origin);
    m_viewer->GetMain2DViewpoint() = camera;
}

void QORMagnifierPanel::Modify(const char*, void*, QORNotification*, void* data, int) {
    const int change = QORCommandData::ToInt(data);
    // Handled first and left at once, because everything below dereferences m_father, which
    // LeaveFather has just cleared.
    if (change == FatherDestroyed) {
        LeaveFather();
        SendNotification(GetFather(), GetWindCloseNotification());
        return;
    }
    CopyLook();
    const Area window = WindowOf(*m_father);
    // Only the right and the top need a check, since the window starts at zero. With the centre at
    // x 500 and a window now 400 wide, the centre moves to 400.
    const bool fatherShrank = m_centre.x > window.right || m_centre.y > window.top;
    if (fatherShrank)
        m_centre = window.Confine(m_centre);
    // A changed main viewpoint can mean another main cell, which UpdateGP checks the centre
    // against. A frame merely drawn leaves the handles alone and only aims the cameras again.
    if (fatherShrank || change == MainViewpointChanged)
        UpdateGP();
    UpdateView();
}

void QORMagnifierPanel::ManipulateT(QORCommand*, QORNotification*, void*) {
    m_centre = OriginOf(*m_translationHandle);
    // In a split viewer the whole region is kept inside the main cell during the drag, where it
    // fits. Otherwise the centre may leave the window until EndManipulateT brings it back.
    if (const auto cell = MainCellOf(*m_father))
        m_centre = cell->Confine(m_centre, float(m_halfSize));
    UpdateGP();
    UpdateView();
}

void QORMagnifierPanel::EndManipulateT(QORCommand*, QORNotification*, void*) {
    RestoreCursor();
    const Area window = WindowOf(*m_father);
    // Only the centre has to lie in the window; the region around it may reach over the edge.
    if (window.Contains(m_centre))
        return;
    m_centre = window.Confine(m_centre);
    UpdateGP();
    UpdateView();
}

void QORMagnifierPanel::ManipulateS(QORCommand* handle, QORNotification*, void*) {
    // The x distance is enough, as the corners are placed at equal offsets in x and y. It turns
    // negative when a corner is dragged past the centre, and the clamp below then gives the
    // smallest half size.
    const float reach =
        handle == m_upperHandle ? OriginOf(*m_upperHandle).x - m_centre.x : m_centre.x - OriginOf(*m_lowerHandle).x;
    m_halfSize = std::clamp(int(reach), kSmallestHalfSize, kViewerHalfSide);
    // The zoom is divided by the half size, and a centre on the cell's edge leaves no room at all.
    if (const auto cell = MainCellOf(*m_father))
        m_halfSize = std::max(1, std::min(m_halfSize, int(cell->RoomAround(m_centre))));
    UpdateGP();
    UpdateView();
}

void QORMagnifierPanel::EndManipulateS(QORCommand*, QORNotification*, void*) {
    RestoreCursor();
}

// Runs on activation and again when the drag begins. The former cursor is stored only if it was a
// different one, so the second call does not overwrite it with the move cursor.
void QORMagnifierPanel::Cursor(QORCommand*, QORNotification*, void*) {
    if (const QORDlgCursor former = m_father->SetCursor(MoveCursor); former != MoveCursor)
        m_formerCursor = former;
}

void QORMagnifierPanel::RestoreCursor() {
    // Emptying the member makes a repeated call do nothing, for example when the father goes after
    // a drag has ended.
    if (const auto former = std::exchange(m_formerCursor, std::nullopt))
        m_father->SetCursor(*former);
}
