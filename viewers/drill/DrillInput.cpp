/*
 * Decides when the drill may open, collects the pick paths under the pointer and holds the open
 * selector. ShowDrill checks permission, enters the cell under the pointer and fills the path
 * list, then creates the selector at once or waits for a start notification. Step turns through
 * the same list and, when asked to elect, hands a rotated copy to the mouse device. The list, its
 * index and the selector are shared state, and m_set decides whether paths come from the given set
 * or from a pick.
 */
#include "viewers/drill/DrillInput.h"

#include <algorithm>
#include <utility>

#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/manager/QORSOWithPickingData.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/DefinedVP.h"
#include "qor/viewers/QORDrillSelector.h"
#include "qor/viewers/QORViewer.h"
#include "viewers/layouts/CellArea.h"

namespace {

/// In a viewer that is split into cells, makes the one under the pointer the main one. False when there is none.
bool EnterCellUnderPointer(QORViewer& viewer) {
    const auto layout = Query<QORI3DMultiViewpointViewer>(viewer);
    const QORRawCollPV cells = layout ? layout->GetDefinedVPList() : QORRawCollPV();
    // A viewer without cells counts as one whole cell.
    if (cells.Size() == 0)
        return true;
    const QOR3DViewpoint& main = viewer.GetMain3DViewpoint();
    if (qor::AreaOf(main).IsEmpty())
        return false;
    if (qor::IsPointerIn(main, viewer))
        return true;
    for (const void* cell : cells) {
        QORViewpoint* viewpoint = static_cast<const DefinedVP*>(cell)->viewpoint;
        if (viewpoint && qor::IsPointerIn(*viewpoint, viewer)) {
            viewer.SetMainViewpoint(*viewpoint);
            return true;
        }
    }
    return false;
}

}  // namespace

namespace qor {

DrillInput::DrillInput(QORViewer& viewer) : m_viewer(viewer) {}

DrillInput::~DrillInput() = default;

// ---- Permission, and the open selector ----

void DrillInput::SetPermission(int permission) {
    // Disablings are counted apart from ForbidDrill: after two of them and an AllowDrill, two
    // undos are still needed.
    if (permission == QORViewer::DisableDrillOnceMore)
        ++m_disablings;
    else if (permission == QORViewer::UndoOneDisabling && m_disablings > 0)
        --m_disablings;
    else if (permission == QORViewer::ForbidDrill || permission == QORViewer::AllowDrill)
        m_forbidden = permission == QORViewer::ForbidDrill;
}

bool DrillInput::IsAllowed() const {
    return m_disablings == 0 && !m_forbidden && !m_menuOpen;
}

bool DrillInput::TakeMenuOpen() {
    return std::exchange(m_menuOpen, false);
}

void DrillInput::Adopt(QORDrillSelector* selector) {
    if (!m_selector)
        m_selector = QORRef(selector);
}

void DrillInput::Forget(QORDrillSelector* selector) {
    // A late call from an earlier selector must not drop the present one.
    if (m_selector == selector)
        m_selector.Reset();
}

void DrillInput::Reset() {
    m_selector.Reset();
    m_set.Reset();
}

void DrillInput::Close() {
    // The member is emptied before Destroy, so a Forget or Close called from there finds nothing,
    // while the local reference keeps the selector alive.
    if (const QORRef<QORDrillSelector> selector = std::exchange(m_selector, nullptr))
        selector->Destroy();
}

void DrillInput::CloseThrough(QORRep* rep) {
    const auto leadsThroughIt = [rep](const QORPickPath* path) { return path->IndexOf(rep) >= 0; };
    if (m_selector && std::any_of(m_paths.begin(), m_paths.end(), leadsThroughIt))
        Close();
}

// ---- Opening ----

void DrillInput::OnRest(bool show) {
    if (show)
        ShowDrill(nullptr, false);
    else if (IsAllowed())
        m_selector.Reset();
}

void DrillInput::ShowDrill(QORSOWithPickingData* set, bool whenButtonsFree) {
    if (IsOpen() || !IsAllowed())
        return;
    m_viewer.RemoveAnalyseNotificationCB(std::exchange(m_startSubscription, 0));
    m_set = QORRef(set);
    if (!EnterCellUnderPointer(m_viewer))
        return Reset();
    m_viewer.GetMousePosition(&m_x, &m_y);
    m_index = 0;
    if (FillPickPathList() == 0)
        return Reset();
    if (!whenButtonsFree)
        return CreateDrill();
    // Subscribed before StartDrill, so that a notification sent from inside that call is not
    // missed.
    m_startSubscription =
        m_viewer.AddAnalyseNotificationCB(nullptr, QORDrillStartNotif::ClassName(), [this] { CreateDrillCB(); });
    m_viewer.GetMouseDevice().StartDrill();
}

void DrillInput::CreateDrillCB() {
    m_viewer.RemoveAnalyseNotificationCB(std::exchange(m_startSubscription, 0));
    // Reps may have been rebuilt while the button was held.
    const auto isStale = [](const QORPickPath* path) { return path->HasDeadRep(); };
    if (std::any_of(m_paths.begin(), m_paths.end(), isStale) && FillPickPathList() == 0)
        Reset();
    else
        CreateDrill();
}

void DrillInput::CreateDrill() {
    if (IsOpen())
        return;
    // The first preactivation may close the viewer, or the selector.
    const QORRef<QORViewer> alive(&m_viewer);
    const QORRef<QORDrillSelector> selector(new QORDrillSelector(&m_viewer, m_set != nullptr));
    // Stored before CreateDrillSelector runs, so that a Reset or Forget from a callback acts on
    // it; the local reference outlasts both.
    m_selector = selector;
    selector->CreateDrillSelector();
}

// ---- The paths ----

int DrillInput::FillPickPathList() {
    m_paths.Reset();
    if (m_set)
        m_set->FillPickPathList(m_paths);
    else
        PickStackedPaths(m_x, m_y);
    // An empty path closes a list that has elements, so 3 paths give a size of 4, and 0 still
    // means nothing to drill.
    if (!m_paths.IsEmpty())
        m_paths += new QORPickPath;
    return m_paths.Size();
}

/// A single element is no stack.
void DrillInput::PickStackedPaths(int x, int y) {
    const auto size = static_cast<float>(m_viewer.GetPickWindowSize());
    QORPickPathList picked;
    m_viewer.Pick(QORPickAll, static_cast<float>(x), static_cast<float>(y), size, size, picked);
    if (picked.Size() < 2)
        return;
    for (int index = 0; index < picked.Size(); ++index) {
        // Drops neighbours that repeat: A, A, B becomes A, B.
        if (index == 0 || *picked[index] != *picked[index - 1])
            m_paths += new QORPickPath(*picked[index]);
    }
}

void DrillInput::Step(int step, bool elect) {
    QORVizViewer& viz = *m_viewer.GetVizViewer();
    if (viz.IsPickNextTime()) {
        if (IsOpen())
            FillPickPathList();
        viz.DontPickNextTime();
    }
    const int count = m_paths.Size();
    // With 4 paths, index 0 and step 1 give -1, which wraps to 3; index 3 and step -1 give 4,
    // which wraps to 0.
    m_index -= step;
    if (m_index < 0)
        m_index = std::max(count - 1, 0);
    else if (m_index >= count)
        m_index = 0;
    if (!elect)
        return;

    QORPickPathList turned;
    // Rotates the list so that the chosen path comes first: index 2 of 4 gives 2, 3, 0, 1.
    for (int offset = 0; offset < count; ++offset)
        turned += new QORPickPath(*m_paths[(m_index + offset) % count]);
    m_viewer.GetMouseDevice().ElectionManipulator(turned, step);
}

int DrillInput::IsNextPickPath(int direction, int index) const {
    // Of 5 paths at index 1, 3 lie ahead in direction -1; in direction 1 the answer is m_index
    // less `index`, but not below 0.
    if (direction == -1)
        return std::max(m_paths.Size() - 1 - m_index, 0);
    return direction == 1 ? std::max(m_index - index, 0) : 0;
}

}  // namespace qor
