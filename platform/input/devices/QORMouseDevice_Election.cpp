/*
 * Decides which manipulator the mouse points at and tells the router about the change. A pick at
 * the pointer, or a list given by the caller, goes through Elect, which lets Choose name the
 * candidate and compares it with the current one. Adopt then stores the paths that the viewer
 * event and the path walk read. Unelect is the way back to no manipulator and an empty path.
 */
#include "qor/input/QORIndicator.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QORViewpoint.h"

namespace {

/// Appends copies of the paths that hold something, starting at `first` and wrapping around.
void CopyPaths(const QORPickPathList& from, int first, QORPickPathList& to) {
    const int count = from.Size();
    for (int index = 0; index < count; ++index) {
        // Adding the count keeps the index from going negative: with 3 paths and first = -1 the
        // order is 2, 0, 1. An empty list never gets here, so the remainder has no zero divisor.
        const QORPickPath* path = from[((first % count) + count + index) % count];
        if (path && path->Size() > 0)
            to += new QORPickPath(*path);
    }
}

}  // namespace

void QORMouseDevice::ElectionManipulator(int step) {
    const QORRef<QORVizViewer> keepAlive(GetVizViewer());
    FollowWindowPointer();
    if (CanElect())
        ElectUnderPointer(Cause::SceneChanged, step);
    else if (m_state == Outside)
        Unelect();
}

void QORMouseDevice::ElectionManipulator(QORPickPathList& paths, int) {
    const QORRef<QORVizViewer> keepAlive(GetVizViewer());
    EndGesture();
    const QORPickPath* first = paths[0];
    if (first && first->Size() > 0)
        Elect(paths, Cause::Imposed);
    else
        Unelect();
    // Set last, because Elect resets m_depth only while no election is imposed.
    m_electionImposed = true;
}

void QORMouseDevice::ElectUnderPointer(Cause cause, int step) {
    QORVizViewer& viewer = *GetVizViewer();
    const auto size = static_cast<float>(viewer.GetPickWindowSize());
    QORPickPathList paths;
    viewer.Pick(QORPickAll, m_event.GetX(), m_event.GetY(), size, size, paths);
    if (QORPickEditor* editor = viewer.GetPickEditor())
        editor->EditPick(paths);

    viewer.DontPickNextTime();
    QORVue::SetInteractiveState(QORVue::Pointing);
    m_electionImposed = step != 0;
    if (step == 0)
        return Elect(paths, cause);
    // Steps add up over successive calls: with three paths, two steps of 1 give depth 2 and put
    // the third path in front. An election without a step starts again from 0.
    m_depth += step;
    QORPickPathList turned;
    CopyPaths(paths, m_depth, turned);
    Elect(turned, cause);
}

void QORMouseDevice::Elect(QORPickPathList& paths, Cause cause) {
    QORVizViewer& viewer = *GetVizViewer();
    if (!m_electionImposed)
        m_depth = 0;
    QORPickPath chosen;
    // Held weakly, since Unelect below notifies others before this one is used.
    const QORWeak<QORManipulator> elected = Choose(paths, chosen);
    const bool sameElement = chosen == m_path;
    const bool eachElement = elected && (elected->GetBehavior() & QORManipulator::PreactivateEachElement);

    // A new preactivation is due for another manipulator, for any imposed election, and for
    // another element when the manipulator asks to hear of each. Otherwise it stays preactivated
    // and hears at most MoveOver and Move.
    if (elected.Get() != m_pointedManip || cause == Cause::Imposed || (eachElement && !sameElement)) {
        // Must precede Adopt, because it ends by emptying the paths.
        Unelect();
        Adopt(paths, chosen);
        // Whoever heard of the end of the last preactivation may have destroyed the newly elected one.
        SetPointedManip(elected && !elected->IsDestroyed() ? elected.Get() : nullptr);
        viewer.GetRouter().Preactivate(m_pointedManip, this);
        return;
    }
    Adopt(paths, chosen);
    if (!sameElement)
        viewer.GetRouter().MoveOver(m_pointedManip, this);
    if (cause == Cause::PointerMoved)
        viewer.GetRouter().Move(m_pointedManip, this);
}

QORManipulator* QORMouseDevice::Choose(QORPickPathList& paths, QORPickPath& chosen) {
    QORVizViewer& viewer = *GetVizViewer();
    QORManipulator* picked = viewer.GetRouter().ChooseManipulator(paths, chosen);
    QORViewpoint& viewpoint = viewer.GetViewpointAt(m_event.GetX(), m_event.GetY());
    if (chosen.Size() == 0)
        chosen.SetViewpoint(&viewpoint);

    // The foreground indicator beats even a picked manipulator, but `chosen` keeps the picked
    // path. After these come the viewpoint's indicator and the background's.
    if (QORIndicator* foreground = viewer.GetForegroundIndicator())
        return foreground;
    if (picked)
        return picked;
    return viewpoint.GetIndicator() ? viewpoint.GetIndicator() : viewer.GetBackgroundIndicator();
}

void QORMouseDevice::Adopt(QORPickPathList& paths, const QORPickPath& chosen) {
    m_path = chosen;
    m_paths.Reset();
    CopyPaths(paths, 0, m_paths);
    m_nextPath = 0;
    m_viewerEvent.SetPickPathUnder(m_path.Size() > 0 ? &m_path : nullptr);
}

/// The manipulator hears of it while the event still holds the path that elected it.
void QORMouseDevice::Unelect() {
    QORManipulator* former = m_pointedManip;
    // Cleared before the notification, so that whoever hears of it finds no pointed manipulator.
    SetPointedManip(nullptr);
    GetVizViewer()->GetRouter().EndPreactivate(former, this);
    QORPickPathList nothing;
    Adopt(nothing, QORPickPath(&GetVizViewer()->GetMainViewpoint()));
}

void QORMouseDevice::InitPickPathList() {
    m_nextPath = 0;
}

int QORMouseDevice::MoveToNextPickPath() {
    if (m_nextPath >= m_paths.Size())
        return 0;
    // The event now points into m_paths, so this path lasts only until the next Adopt empties the
    // list.
    m_viewerEvent.SetPickPathUnder(m_paths[m_nextPath++]);
    return 1;
}
