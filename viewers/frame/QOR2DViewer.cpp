/*
 * Puts the scene graph's 2D viewer in a dialog viewer with optional scroll bars. The link runs
 * both ways: on a viewer update, ViewportModified works out the bars' boxes from the viewport and
 * the model's bounds, and when a bar is moved, Scroll turns the step into a shift of the viewport.
 * Both use the bounds and position kept in the two axes, so Scroll relies on the last
 * ViewportModified. Viewport and coordinate calls go straight to the 2D viewer.
 */
#include "qor/viewers/QOR2DViewer.h"

#include <algorithm>
#include <utility>

#include "qor/dialogs/QORDlgScrollBar.h"
#include "qor/input/QOR2DViewpointEditor.h"
#include "qor/input/QORViz2DViewer.h"
#include "qor/scene/QOR2DViewpoint.h"

QOR_IMPLEMENT_CLASS(QOR2DViewer, QORViewer)

namespace {

constexpr int kScrollLength = 1000;

struct ScrollBox {
    int position = 0;
    int size = kScrollLength;
};

/// Where the view lies on the model. A vertical bar counts from the top, against the model's y.
ScrollBox ScrollBoxOf(float viewMin, float viewMax, float modelMin, float modelMax, bool vertical) {
    const double range = double{modelMax} - modelMin;
    // An empty model, or a view that reaches past it on both sides, fills the bar: position 0,
    // size 1000. Written as a negation, the test catches a NaN range as well.
    if (!(range > 0) || (modelMin > viewMin && viewMax > modelMax))
        return {};
    const auto toScrollUnits = [&](double length) {
        constexpr double kFarOff = 1e8;
        // Clamped before the cast, as converting a double beyond the range of int is undefined;
        // 1e8 also leaves room for the sums below.
        return static_cast<int>(std::clamp(kScrollLength * length / range, -kFarOff, kFarOff));
    };
    const int size = toScrollUnits(double{viewMax} - viewMin);
    const int start = toScrollUnits(double{viewMin} - modelMin);
    // For a model from 0 to 200 and a view from 50 to 100, size and start are both 250: the
    // horizontal position is 250, the vertical one 1000 - 250 - 250 = 500.
    const int position = vertical ? kScrollLength - size - start : start;

    // A view that starts before the model loses the part outside: position -250 with size 500
    // becomes 0 with size 250. The size stays at least 1.
    if (position < 0)
        return {0, std::clamp(position + size, 1, kScrollLength)};
    if (position >= kScrollLength - 1)
        return {kScrollLength - 1, 1};
    return {position, std::clamp(size, 1, kScrollLength - position)};
}

}  // namespace

QOR2DViewer::QOR2DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle, int width, int height,
                         unsigned long viewerStyle)
    : QORViewer(parent, name, frameStyle, width, height, viewerStyle,
                CreateLetterObject(name, width, height, viewerStyle)) {
    if (viewerStyle & (QORViewerScrollBars | QORViewerHorizontalScrollBar))
        m_horizontal.bar = AddScrollBar("ViewerHorizontalScrollbar", QORDlgHorizontal);
    if (viewerStyle & (QORViewerScrollBars | QORViewerVerticalScrollBar))
        m_vertical.bar = AddScrollBar("ViewerVerticalScrollbar", QORDlgVertical);
    if (m_horizontal.bar || m_vertical.bar)
        AddCallback(this, VIEWER_UPDATE(), &QOR2DViewer::ViewportModified);
    GetVizViewer()->SetLocalTransformation(0);
    // Named with its class, since a virtual call in a constructor does not reach a derived class.
    QOR2DViewer::UpdateLayout();
}

// Called while the base is still being built, so it must not use the object's members.
QORViz2DViewer* QOR2DViewer::CreateLetterObject(const QORString& name, int width, int height, unsigned long style) {
    return new QORViz2DViewer(name, width, height, style);
}

QORViz2DViewer& QOR2DViewer::GetViz2DViewer() const {
    return static_cast<QORViz2DViewer&>(*GetVizViewer());
}

QORDlgScrollBar* QOR2DViewer::AddScrollBar(const char* name, QORDlgStyle direction) {
    auto* bar = Add<QORDlgScrollBar>(name, direction);
    bar->SetScrollRange(0, kScrollLength);
    OnEach(bar, {bar->GetDragNotification(), bar->GetModifyNotification()}, &QOR2DViewer::Scroll);
    return bar;
}

void QOR2DViewer::UpdateLayout() {
    QORViewer::UpdateLayout();
    if (QORDlgScrollBar* bar = m_horizontal.bar.Get()) {
        ResetAttachment(bar);
        bar->SetVisibility(QORDlgShown);
        SetHorizontalAttachment(kScrollBarLine, QORDlgLeading, {bar});
        SetVerticalAttachment(kFirstLine, QORDlgLeading, {bar});
        SetVerticalAttachment(kLastLine, QORDlgTrailing, {bar});
    }
    if (QORDlgScrollBar* bar = m_vertical.bar.Get()) {
        ResetAttachment(bar);
        bar->SetVisibility(QORDlgShown);
        SetHorizontalAttachment(GetTopLine(), QORDlgLeading, {bar});
        SetHorizontalAttachment(kLastLine, QORDlgTrailing, {bar});
        SetVerticalAttachment(kScrollBarLine, QORDlgLeading, {bar});
    }
}

void QOR2DViewer::ViewportModified() {
    const QOR2DViewpoint& viewpoint = GetMain2DViewpoint();
    ScrollAxis &x = m_horizontal, &y = m_vertical;
    // The bounding box serves only when the viewpoint has no translation bounds.
    if (!viewpoint.GetTranslationBounds(x.modelMin, x.modelMax, y.modelMin, y.modelMax))
        viewpoint.GetBoundingBox().GetParameter(x.modelMin, x.modelMax, y.modelMin, y.modelMax);

    const auto follow = [this](ScrollAxis& axis, float viewMin, float viewMax) {
        const ScrollBox box = ScrollBoxOf(viewMin, viewMax, axis.modelMin, axis.modelMax, &axis == &m_vertical);
        // Scroll measures the next move from this position, so it must match what the bar is
        // given.
        axis.position = box.position;
        if (axis.bar) {
            axis.bar->SetScrollBoxSize(box.size);
            axis.bar->SetScrollPos(box.position);
        }
    };
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    GetViewport(xMin, xMax, yMin, yMax);
    follow(x, xMin, xMax);
    follow(y, yMin, yMax);
}

void QOR2DViewer::Scroll(QORCommand* sender, QORNotification*, void*) {
    const bool vertical = sender == m_vertical.bar.Get();
    ScrollAxis& axis = vertical ? m_vertical : m_horizontal;
    // Several drags may come before the next frame, so the position cannot wait for that to be brought up to date.
    const int moved = axis.bar->GetScrollPos() - std::exchange(axis.position, axis.bar->GetScrollPos());
    // A move of 100 out of 1000 on a model 200 long shifts the view by 20. Going down a vertical
    // bar raises its position but lowers y, hence the minus sign below.
    const float shift = (axis.modelMax - axis.modelMin) * static_cast<float>(moved) / kScrollLength;

    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    GetViewport(xMin, xMax, yMin, yMax);
    if (vertical)
        ReframeOn(xMin, xMax, yMin - shift, yMax - shift);
    else
        ReframeOn(xMin + shift, xMax + shift, yMin, yMax);
}

void QOR2DViewer::InterpretKeybdEvent(const char* name, void* publisher, QORNotification* event, void* data, int id) {
    QORViewpointEditor* editor = GetVizViewer()->Get2DViewpointEditor();
    // Keys do not reach the viewpoint editor while a drill is open; the base class gets them in
    // either case.
    if (editor && !IsDrillOpen())
        editor->HandleKeyboardEvent(QORKindCast<QORKeybdEvent>(event), GetVizViewer());
    QORViewer::InterpretKeybdEvent(name, publisher, event, data, id);
}

void QOR2DViewer::ReframeOn(float xMin, float xMax, float yMin, float yMax) {
    GetViz2DViewer().ReframeOn(xMin, xMax, yMin, yMax);
}

void QOR2DViewer::GetViewport(float& xMin, float& xMax, float& yMin, float& yMax) const {
    GetViz2DViewer().GetViewport(xMin, xMax, yMin, yMax);
}

QOR2DBoundingBox QOR2DViewer::GetGlobal2DBoundingBox() const {
    return GetViz2DViewer().GetGlobal2DBoundingBox();
}

QORMathPoint2Df QOR2DViewer::GetPixelCoordinates(const QORMathPoint2Df& model) const {
    return GetViz2DViewer().GetPixelCoordinates(model);
}

QORMathPoint2Df QOR2DViewer::GetModelCoordinates(const QORMathPoint2Df& pixel) const {
    return GetViz2DViewer().GetModelCoordinates(pixel);
}

void QOR2DViewer::SetPlane(const QORMathPlane& plane) {
    GetViz2DViewer().SetPlane(plane);
}
