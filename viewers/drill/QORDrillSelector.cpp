/*
 * Runs an open drill from its creation to its delayed destruction. The viewer holds the paths and
 * the current index: DrillSelection has it step, and ShowCurrentPath then carries the result to
 * the cursor, the list and the panel or path viewer. Calls into the viewer may end the drill,
 * which empties m_viewer, so it is tested again after them. The ways out all lead to
 * CloseDrillSelector, which does its work only once.
 */
#include "qor/viewers/QORDrillSelector.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/manager/QORVisManager.h"
#include "qor/panels/QORDrillPanel.h"
#include "qor/scene/QOR2DLineRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "qor/viewers/QORPathViewer.h"
#include "qor/viewers/QORSelector.h"
#include "viewers/drill/DrillFigure.h"
#include "viewers/drill/DrillList.h"

namespace {

constexpr QORDlgStyle kPanelStyle = 0x40000;

void SetPreselectionInDepth(bool on) {
    if (QORVisManager* manager = QORVisManager::GetVisManager())
        manager->SetPSOFaceZ(on);
}

/// Tells a vertex, an edge and a face apart.
QORDialog::QORDlgCursor CursorFor(const QORPickPath& path) {
    const QORRep* leaf = path.GetLeafRep();
    // A line counts as an edge whatever dimension the path reports.
    if (QORKindCast<QOR2DLineRep>(leaf))
        return QORDialog::DrillEdgeCursor;
    const int dimension = path.GetDimension();
    const auto hasThatDimension = [&](int element) { return leaf->GetGPDimension(element) == dimension; };
    // Sub-elements of mixed dimensions get the neutral cursor. An empty list passes, leaving the
    // choice to the path's dimension.
    if (!QORKindCast<QORSurfacicRep>(leaf) || !std::ranges::all_of(path.GetSubElementList(), hasThatDimension))
        return QORDialog::DrillCursor;
    switch (dimension) {
        case 0: return QORDialog::DrillVertexCursor;
        case 1: return QORDialog::DrillEdgeCursor;
        case 2: return QORDialog::DrillFaceCursor;
        default: return QORDialog::DrillCursor;
    }
}

bool HaveSamePaths(const QORPickPathList& first, const QORPickPathList& second) {
    // Passing both ends makes lists of different length unequal; equal pointers spare the
    // comparison of contents.
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const QORPickPath* a, const QORPickPath* b) { return a == b || *a == *b; });
}

}  // namespace

QORDrillSelector::QORDrillSelector(QORViewer* viewer, int withPickingSet)
    : QORCommand(viewer), m_viewer(viewer), m_withPickingSet(withPickingSet != 0) {
    AddCallback(viewer, QORViewer::VIEWER_DESTROYED(), [this] { Destroy(); });
}

QORDrillSelector::~QORDrillSelector() = default;

void QORDrillSelector::CreateDrillSelector() {
    if (!m_viewer)
        return;
    if (QORGetFaceHLDrill())
        SetPreselectionInDepth(true);
    CreateOverlay();
    if (QORGetAuxiliaryDrillViewer()) {
        CreateDrillPanel();
    } else {
        QORPickPathList nothing;
        m_viewer->GetMouseDevice().ElectionManipulator(nothing, 0);
    }
    CreateSelector();
    CreateDrillList();
    DrillSelection(RefreshPath);
    // Tested after the first selection, which may already have closed the drill and dropped the
    // panel.
    if (m_drillPanel)
        m_drillPanel->SetDrillSelector(this);
}

void QORDrillSelector::SetPickPathList(const list<QORPickPath>& paths) {
    QORPickPathList held;
    // Detaching keeps the reference from being released at the end of the statement; it stays with
    // the entry in the list.
    for (QORPickPath* path : paths)
        held += QORRef(path).Detach();
    m_pickPaths = held;
}

QORUnicodeString* QORDrillSelector::GetNumberForStatusBar() {
    // The empty entry behind the last path reads as the first. Of 5 paths, index 2 shows as 3/5
    // and index 5 as 1/5.
    const int position = m_currentIndex == m_total ? 1 : m_currentIndex + 1;
    // The caller gets a pointer to this member, so the next call overwrites the text.
    m_statusText = "  " + std::to_string(position) + "/" + std::to_string(m_total) + "-  ";
    return &m_statusText;
}

int QORDrillSelector::HasA3DViewer() const {
    return QORKindCast<QOR3DViewer>(m_viewer) != nullptr;
}

QORSelector* QORDrillSelector::GetCurrentSelector() const {
    return QORKindCast<QORSelector>(m_viewer->GetMouseDevice().GetPointedManip());
}

// ---- Steps ----

void QORDrillSelector::Drill(DrillStyle style) {
    if (!m_viewer)
        return;
    // Once the panel's setting has been switched off under an open panel, any request cancels the
    // drill.
    switch (HasLostItsPanelSetting() ? CancelDrill : style) {
        case NextPath:
        case PreviousPath: return DrillSelection(style);
        case TowardRoot:
        case TowardLeaf: return SemanticSelection(style);
        case ActivatePath: return Activate();
        case BeginContextual: return OpenContextualMode();
        case EndContextual: return CloseContextualMode();
        case CancelDrill: return Destroy();
        default: return;
    }
}

void QORDrillSelector::DrillSelection(DrillStyle style) {
    if (!m_viewer || !m_list)
        return;
    if (style == CancelDrill || HasLostItsPanelSetting())
        return Destroy();

    // The viewer may pick again, and must not find our own reps.
    RemoveAllRepOverlay();
    // The viewer's step runs against the index: -1 leads to the next, higher entry, and 0 keeps
    // the place.
    m_viewer->IncrementDrillPick(style == NextPath ? -1 : style == RefreshPath ? 0 : 1, 0);
    if (!m_viewer)
        return;
    if (m_viewer->GetPickPathList().IsEmpty())
        return Destroy();
    // The rows are rebuilt only when the pick has found other paths, so plain stepping keeps the
    // scroll position.
    if (!IsReplay() && !HaveSamePaths(m_pickPaths, m_viewer->GetPickPathList()))
        CreateDrillList();
    if (m_viewer)
        ShowCurrentPath();
}

void QORDrillSelector::ShowCurrentPath() {
    // A copy, so the matrix set below does not reach the viewer's own path.
    QORPickPath path = m_viewer->GetCurrentPath();
    // An offered path may end above the rep that was hit, whose matrix it carries.
    if (m_withPickingSet)
        path.SetMatrix(path.ComputeMatrixAbove(path.Size() - 1));
    m_currentIndex = m_viewer->GetPickPathListPointer();
    m_viewer->SetCursor(CursorFor(path));
    UpdateRightLeftArrows();

    if (ShowsInPanel() && m_drillPanel)
        m_drillPanel->UpdateDrillView(&path);
    else if (!ShowsInPanel() && m_pathViewer)
        m_pathViewer->ChangePath(&path);
    // Follow may replace the rows and the slider, so the list is shown only after it.
    m_list->Follow(m_currentIndex);
    ShowScrolledList();
}

void QORDrillSelector::ActualizeIndexDrill(int target, int current) {
    if (target == current)
        return;
    RemoveAllRepOverlay();
    const bool deeper = target > current;
    // Goes all but one step without refreshing the display, and DrillSelection makes the last.
    // From 2 to 5 that is two steps here and one NextPath.
    for (int skipped = 1; skipped < std::abs(target - current); ++skipped)
        m_viewer->IncrementDrillPick(deeper ? -1 : 1, 1);
    DrillSelection(deeper ? NextPath : PreviousPath);
}

void QORDrillSelector::SemanticSelection(DrillStyle style) {
    if (!m_viewer || !m_semanticArrows)
        return;
    m_viewer->SetCursor(QORDialog::DrillCursor);
    if (QORSelector* selector = GetCurrentSelector()) {
        // Each selector is noted once, and weakly, so that ResetSemanticLevels can put its level
        // back when the drill ends.
        if (std::ranges::count(m_climbedSelectors, selector, &QORWeak<QORSelector>::Get) == 0)
            m_climbedSelectors.emplace_back(selector);
        selector->SemanticMove(style == TowardRoot ? 1 : -1);
        m_viewer->Move(selector, &m_viewer->GetMouseDevice());
    }
    UpdateRightLeftArrows();
    QuickDraw();
}

/// Also of the selectors that the user has stepped away from, which would go on cutting every path.
void QORDrillSelector::ResetSemanticLevels() {
    // May add null or a selector already listed; the loop skips null, and resetting to 0 twice
    // leaves the same level.
    m_climbedSelectors.emplace_back(GetCurrentSelector());
    // The member is emptied first, so the loop runs over a list that calls back into this object
    // cannot change.
    for (const QORWeak<QORSelector>& selector : std::exchange(m_climbedSelectors, {})) {
        if (selector)
            selector->SemanticMove(0);
    }
}

// ---- Ways out ----

void QORDrillSelector::Activate() {
    // The activation may close this selector; the manipulation that it begins must end all the same.
    const QORRef<QORViewer> viewer(m_viewer);
    QORMouseDevice& mouse = viewer->GetMouseDevice();
    // Held by reference, because the manipulator is still needed after the activation.
    if (const QORRef<QORManipulator> manipulator(mouse.GetPointedManip()); manipulator) {
        if (QORGetFaceHLDrill())
            SetPreselectionInDepth(false);
        viewer->GetVizViewer()->DrillActivate(manipulator.Get(), &mouse);
        // An empty m_viewer means that the activation has closed the drill, and CloseDrillSelector
        // has then reset the levels itself.
        if (m_viewer)
            ResetSemanticLevels();
        viewer->BeginManipulate(manipulator.Get(), &mouse);
        viewer->EndManipulate(manipulator.Get(), &mouse);
        RemoveAllRepOverlay();
        if (m_withPickingSet)
            mouse.ElectionManipulator(0);
    }
    CloseDrillSelector();
}

void QORDrillSelector::OpenContextualMode() {
    QORVue::SetInteractiveState(QORVue::Pointing);
    QORMouseDevice& mouse = m_viewer->GetMouseDevice();
    if (QORManipulator* manipulator = mouse.GetPointedManip()) {
        // The bit is set only when there is a manipulator to receive the menu; CloseContextualMode
        // clears it in either case.
        mouse.SetStatus(mouse.GetStatus() | QORMouseDevice::Contextual);
        m_viewer->Context(manipulator, &mouse);
    }
}

void QORDrillSelector::CloseContextualMode() {
    QORVue::SetInteractiveState(QORVue::Pointing);
    const QORRef<QORViewer> viewer(m_viewer);
    QORMouseDevice& mouse = viewer->GetMouseDevice();
    mouse.SetStatus(mouse.GetStatus() & ~QORMouseDevice::Contextual);
    if (QORManipulator* manipulator = mouse.GetPointedManip()) {
        // The event gets the drill's pointer position before EndContext, as the mouse may have
        // moved while the menu was open.
        mouse.GetCurrentEvent().SetPosition(GetPointer().x, GetPointer().y);
        viewer->EndContext(manipulator, &mouse);
    }
    // Empties m_viewer; the local reference keeps the viewer, and with it the mouse device, usable
    // for the two calls below.
    Destroy();
    mouse.SetPointedManip(nullptr);
    mouse.ElectionManipulator(0);
}

void QORDrillSelector::Destroy() {
    if (!m_viewer)
        return;
    // Done whatever the setting says now, since it may have been switched off after the drill had
    // turned this on.
    SetPreselectionInDepth(false);
    CloseDrillSelector();
}

void QORDrillSelector::CloseDrillSelector() {
    if (!m_viewer)
        return;
    if (QORGetFaceHLDrill())
        SetPreselectionInDepth(false);
    // Must come before m_viewer is emptied, because the current selector is found through the
    // viewer.
    ResetSemanticLevels();
    RemoveAllRepOverlay();
    DestroyOverlay();

    // Emptied before the calls below, so that a Destroy or CloseDrillSelector that they bring
    // about returns at once.
    QORViewer* viewer = std::exchange(m_viewer, nullptr);
    viewer->SetCursor(m_savedCursor);
    viewer->ResetDrill();
    viewer->Draw();
    DrillPanelDestroyed();
    // Delayed because members of this object may still be running further up the stack, as when
    // DrillSelection ends the drill.
    RequestDelayedDestruction();
}

// ---- The auxiliary panel ----

bool QORDrillSelector::ShowsInPanel() const {
    return QORGetAuxiliaryDrillViewer() && HasA3DViewer();
}

bool QORDrillSelector::HasLostItsPanelSetting() const {
    return m_drillPanel && !QORGetAuxiliaryDrillViewer();
}

void QORDrillSelector::CreateDrillPanel() {
    // The panel is made for the application's current viewer, which need not be m_viewer. If that
    // is no 3D navigation viewer there is no panel, so users of m_drillPanel test it first.
    auto* current = QORKindCast<QORNavigation3DViewer>(QORViewer::GetCurrentViewer());
    if (m_drillPanel || !current)
        return;
    auto* panel = new QORDrillPanel(current->GetMotif(), current, "auxiliaryViewer", kPanelStyle);
    m_drillPanel = panel;
    panel->SetDrillSelectorOn(QORViewer::UndoOneDisabling);
    panel->SetFather(this);
    // Closing the panel's window ends the whole drill.
    AddAnalyseNotificationCB(panel, QORDlgWindow::GetWindCloseNotification(), &QORDrillSelector::AuxiliaryViewerClosed);
    panel->SetVisibility(QORDlgShown);
}

void QORDrillSelector::AuxiliaryViewerClosed(QORCommand*, QORNotification*, void*) {
    CloseDrillSelector();
}

void QORDrillSelector::DrillPanelDestroyed() {
    // The member is emptied first, so that a nested call finds no panel and does not take it down
    // twice.
    if (QORDrillPanel* panel = std::exchange(m_drillPanel, nullptr).Get()) {
        panel->UnrefDrillSelector(this);
        panel->CleanPanel();
        panel->RequestDelayedDestruction();
    }
}
