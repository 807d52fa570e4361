/*
 * Shows the contents of the main 2D viewer with a frame around the part its window covers. Updates
 * of the main viewer and resizes of the overview's own window lead to Update, which reframes the
 * contents and places the frame. In the other direction, drags arrive in ManipulateOverview and
 * change the origin or the zoom of the main viewpoint.
 */
#include "qor/viewers/QOROverview2DViewer.h"

#include <utility>

#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "viewers/navigation/Overview.h"

using qor::OverviewFrame;

namespace {
constexpr int kFramePriority = 1;
}

QOROverview2DViewer::QOROverview2DViewer(QORDialog* parent, QORViewer* mainViewer, const QORString& name,
                                         unsigned long frameStyle, int width, int height, unsigned long viewerStyle)
    : QOR2DViewer(parent, name, frameStyle, width, height, viewerStyle | QORViewerNoViewpointEditing),
      m_main(mainViewer),
      m_frame(std::make_unique<OverviewFrame>(*this, kFramePriority,
                                              [this](int grip, int step) { ManipulateOverview(grip, step); })) {
    // Without a main viewer no callback is registered and m_main stays null, which Update and
    // ManipulateOverview test before using it.
    if (!mainViewer)
        return;
    qor::ShareMaximumZoom(*mainViewer, *this);
    float red = 0, green = 0, blue = 0;
    mainViewer->GetBackgroundColor(&red, &green, &blue);
    SetBackgroundColor(red, green, blue);

    AddCallback(mainViewer, VIEWER_UPDATE(), &QOROverview2DViewer::UpdateViewpoint);
    AddCallback(&GetSupport(), QORGraphicWindow::GRAPHICWINDOW_RESIZE(), &QOROverview2DViewer::Update);
    UpdateViewpoint();
}

QOROverview2DViewer::~QOROverview2DViewer() {
    // Listening ends first, while the members that the callbacks use still exist.
    StopListening();
}

void QOROverview2DViewer::UpdateViewpoint() {
    if (m_main)
        qor::MirrorReps(m_main->GetMain2DViewpoint(), GetMain2DViewpoint(), m_frame->GetRep());
    Update();
}

void QOROverview2DViewer::Update() {
    if (!m_main)
        return;
    Reframe();
    m_frame->SetPosition(OverviewFrame::Frame, m_main->GetMain2DViewpoint().GetOrigin());
    // The handles restart at zero, so the x that DragHandle reads is a displacement and not a
    // place in the drawing.
    m_frame->SetPosition(OverviewFrame::FirstHandle, {0, 0});
    m_frame->SetPosition(OverviewFrame::SecondHandle, {0, 0});
    m_frame->Show(GetMainView());
}

// Needs a main viewer; both callers are reached only after m_main has been tested.
QOR2DBoundingBox QOROverview2DViewer::GetMainView() const {
    const QORSupportMetrics metrics = m_main->GetSupport().GetMetrics();
    const float x = metrics.width / 2;
    const float y = metrics.height / 2;
    float left = 0, right = 0, bottom = 0, top = 0;
    m_main->GetMain2DViewpoint()
        .CreateViewportFrom(x, y, x, y, metrics.width, metrics.height, metrics.mmInSupportUnit, metrics.ratioWH)
        .GetParameter(left, right, bottom, top);
    return {left, right, bottom, top};
}

void QOROverview2DViewer::ManipulateOverview(int grip, int step) {
    if (!m_main)
        return;
    if (step == OverviewFrame::Begin) {
        m_frame->AnimateDuringDrag(m_main->GetMain2DViewpoint());
        SetCursor(MoveCursor);
    }
    grip == OverviewFrame::Frame ? DragFrame(step) : DragHandle(grip, step);
}

void QOROverview2DViewer::DragFrame(int step) {
    QOR2DViewpoint& view = m_main->GetMain2DViewpoint();
    // Tells a click from a drag. Begin sets the flag and any later step clears it, so Begin, End
    // finds it set and centres the main view on the pointer, while Begin, Move, End finds it
    // cleared by the Move and leaves the origin where the drag put it.
    const bool clickPending = std::exchange(m_clickPending, step == OverviewFrame::Begin);
    if (step == OverviewFrame::Move)
        view.SetOrigin(m_frame->GetPosition(OverviewFrame::Frame));
    else if (step == OverviewFrame::End && clickPending)
        view.SetOrigin(qor::FlatPointAt(*this, {GetSupport().GetPointerX(), GetSupport().GetPointerY()}));
}

// Computes each zoom from the values stored at Begin, so successive moves do not compound. With a
// start width of 100 and zoom 3, pulling the second handle by 25 gives a width of 150 and zoom 2;
// the first handle does the same at -25.
void QOROverview2DViewer::DragHandle(int grip, int step) {
    QOR2DViewpoint& view = m_main->GetMain2DViewpoint();
    if (step == OverviewFrame::Begin) {
        m_startZoom = view.GetZoom();
        m_startWidth = GetMainView().GetWidth();
    } else if (step == OverviewFrame::Move) {
        // The centre stays, so the opposite side moves as much as the handle does.
        const float shift = m_frame->GetPosition(OverviewFrame::Grip(grip)).x;
        const float width = m_startWidth + 2 * (grip == OverviewFrame::FirstHandle ? -shift : shift);
        // A handle dragged to the centre or past it leaves no positive width, so the last zoom
        // stays.
        if (width > 0)
            view.SetZoom(m_startZoom * m_startWidth / width);
    }
}
