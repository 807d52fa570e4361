/*
 * Draws and handles the frame that marks the main view inside an overview, and keeps the
 * overview's reps in line with another viewpoint. Three manipulators act on reps in one bag; a
 * begin, move or end of a drag reaches `Report`, which passes grip and step to the listener.
 * `Show` rebuilds the drawing from a rectangle. The free functions convert window pixels to model
 * coordinates, align zoom limits and mirror lists of reps.
 */
#include "viewers/navigation/Overview.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "qor/input/QOR2DManipulator.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DMarkerGP.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORColorMap.h"
#include "qor/viewers/QORViewer.h"
#include "reps/overlays/Sketch.h"

namespace qor {
namespace {

// A copy is taken because `Replace` changes the bag while it walks the list.
std::vector<QORRep*> ChildrenOf(const QORRep* bag) {
    std::vector<QORRep*> children;
    std::ranges::copy(*bag->GetChildren(), std::back_inserter(children));
    return children;
}

void Replace(QORViewpoint& viewpoint, const std::vector<QORRep*>& shown, const std::vector<QORRep*>& wanted,
             void (QORViewpoint::*add)(QORRep*)) {
    // The common start of both lists stays. From the first difference on, shown reps are taken out
    // and wanted ones added, which keeps the order: with A, B, C shown and A, C wanted, B and C go
    // and C is added again.
    const auto [stale, missing] = std::ranges::mismatch(shown, wanted);
    std::for_each(stale, shown.end(), [&](QORRep* rep) { viewpoint.RemoveRep(rep); });
    std::for_each(missing, wanted.end(), [&](QORRep* rep) { (viewpoint.*add)(rep); });
}

}  // namespace

OverviewFrame::OverviewFrame(QORViewer& overview, int priority, Listener listener)
    : m_overview(overview), m_listener(std::move(listener)), m_bag(new QOR2DBagRep) {
    m_bag->GetGraphicAttributeSet().IncreasePriority(priority);
    for (const Grip grip : {Frame, FirstHandle, SecondHandle}) {
        m_reps[grip] = new QOR2DCustomRep;
        m_bag->AddChild(m_reps[grip]);
        // The frame moves freely in the plane, a handle along a line whose direction `Show` sets.
        auto* manipulator =
            grip == Frame ? new QOR2DManipulator(&overview, "OverviewTranslate", m_reps[grip], QORPlaneTranslation)
                          : new QOR2DManipulator(&overview, "OverviewZoom", m_reps[grip], QORLineTranslation);
        m_manipulators[grip] = manipulator;
        const auto report = [&](const char* notification, Step step) {
            // Grip and step are captured by value, because the callback outlives this loop.
            overview.AddAnalyseNotificationCB(manipulator, notification, [this, grip, step] { Report(grip, step); });
        };
        report(QORManipulator::GetQORBeginManipulate(), Begin);
        report(QORManipulator::GetQORManipulate(), Move);
        report(QORManipulator::GetQOREndManipulate(), End);
        // A press on the frame is not a selection for the application to hear of.
        overview.AddAnalyseNotificationCB(manipulator, QORManipulator::GetQORActivate(), [] {});
    }
}

OverviewFrame::~OverviewFrame() {
    // The manipulators act on reps in the bag and their callbacks hold `this`, so they go first.
    // They are held weakly, hence the test for one that is already gone.
    for (const QORWeak<QOR2DManipulator>& manipulator : m_manipulators)
        if (manipulator)
            manipulator->Destroy();
    m_bag->Destroy();
    // Without this, the viewpoint of an unfinished drag would stay animated.
    StopAnimation();
}

void OverviewFrame::Show(const QOR2DBoundingBox& frame) {
    using Rectangle = QOR2DRectangleGP;
    const QOR2DBoundingBox window = FlatWindowOf(m_overview);
    const QORMathPoint2Df low = frame.GetMin();
    const QORMathPoint2Df high = frame.GetMax();
    // Where the frame is larger than the window there is nothing to shade.
    const QORMathPoint2Df outerLow(std::min(window.GetMin().x, low.x), std::min(window.GetMin().y, low.y));
    const QORMathPoint2Df outerHigh(std::max(window.GetMax().x, high.x), std::max(window.GetMax().y, high.y));
    const QORGraphicAttributeSet shade = InMapColor(QORColorMap::Black);
    const QORGraphicAttributeSet line = InMapColor(QORColorMap::Foreground);

    // Four shaded rectangles surround the frame and an invisible one fills it, at indexes 0 to 4;
    // the outline follows at 5. For a window of 0..100 by 0..80 and a frame of 20..60 by 10..50,
    // the shade lies above (y 50..80), below (y 0..10), left (x 0..20) and right (x 60..100).
    int index = 0;
    for (Rectangle* area : {new Rectangle({outerLow.x, high.y}, outerHigh, Rectangle::Shade),
                            new Rectangle(outerLow, {outerHigh.x, low.y}, Rectangle::Shade),
                            new Rectangle({outerLow.x, low.y}, {low.x, high.y}, Rectangle::Shade),
                            new Rectangle({high.x, low.y}, {outerHigh.x, high.y}, Rectangle::Shade),
                            new Rectangle(low, high, Rectangle::Invisible)})
        m_reps[Frame]->Modify(area, shade, index++);
    m_reps[Frame]->Modify(new Rectangle(low, high), line, index);

    for (const auto& [handle, corner] : {std::pair(FirstHandle, low), std::pair(SecondHandle, high)}) {
        m_reps[handle]->Modify(NewFromPoints<QOR2DMarkerGP>({corner}, QORSymbolFullSquare), line);
        // Both handles slide along the diagonal of the frame, which changes with its shape and so
        // is set again here.
        m_manipulators[handle]->SetTranslationDirection(high - low);
    }
    m_overview.Draw();
}

QORMathPoint2Df OverviewFrame::GetPosition(Grip grip) const {
    return QORMathPoint2Df(m_manipulators[grip]->GetPosition().GetOrigin());
}

void OverviewFrame::SetPosition(Grip grip, const QORMathPoint2Df& position) {
    m_manipulators[grip]->SetPosition(QORMathAxis2D(position));
}

void OverviewFrame::AnimateDuringDrag(QORViewpoint& viewpoint) {
    // An earlier viewpoint is stopped first, so that its start is matched by a stop.
    StopAnimation();
    m_animated = &viewpoint;
    viewpoint.StartAnimation();
}

void OverviewFrame::StopAnimation() {
    if (QORViewpoint* viewpoint = std::exchange(m_animated, nullptr).Get())
        viewpoint->StopAnimation();
}

void OverviewFrame::Report(Grip grip, Step step) {
    // The animation stops before the listener hears of the end, so `IsDragged` is already false
    // for it.
    if (step == End)
        StopAnimation();
    m_listener(grip, step);
}

QORMathPoint2Df FlatPointAt(const QORViewer& viewer, const QORMathPoint2Df& pixel) {
    QORMathPointf point;
    QORMathPointf same;
    viewer.GetVizViewer()->ComputeModelFromPixel(viewer.GetMain2DViewpoint(), pixel.x, pixel.y, point, same);
    return {point.x, point.y};
}

QOR2DBoundingBox FlatWindowOf(const QORViewer& viewer) {
    const QORSupportMetrics metrics = viewer.GetSupport().GetMetrics();
    // Window pixels count y downwards, so the low corner in the model is at pixel (0, height).
    const QORMathPoint2Df low = FlatPointAt(viewer, {0, metrics.height});
    const QORMathPoint2Df high = FlatPointAt(viewer, {metrics.width, 0});
    return {low.x, high.x, low.y, high.y};
}

void ShareMaximumZoom(const QORViewer& main, QORViewer& overview) {
    QOR2DViewpoint& own = overview.GetMain2DViewpoint();
    // The overview keeps its own minimum; the main viewer's bound replaces just the maximum.
    own.SetZoomBounds(own.GetMinimumZoomBound(), main.GetMain2DViewpoint().GetMaximumZoomBound());
}

void MirrorReps(const QORViewpoint& source, QORViewpoint& copy, QORRep* last) {
    std::vector<QORRep*> wanted = ChildrenOf(source.GetBag());
    if (last)
        wanted.push_back(last);
    Replace(copy, ChildrenOf(copy.GetBag()), wanted, &QORViewpoint::AddRep);
    Replace(copy, ChildrenOf(copy.GetHighlightBag()), ChildrenOf(source.GetHighlightBag()),
            &QORViewpoint::AddRepForHighlight);
}

}  // namespace qor
