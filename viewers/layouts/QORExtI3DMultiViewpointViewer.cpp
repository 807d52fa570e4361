/*
 * Divides the window of one navigation 3D viewer among several viewpoints, using a QORViewConfig
 * as the layout. SetViewConfig installs a layout, AddViewpointToConfig fills its cells, and a
 * selection inside a cell makes that cell's viewpoint the main one. With synchronisation on, each
 * change of the main viewpoint is measured against a stored copy and passed on to the other 3D
 * cells. The cells can be reached only while m_split is set, which UpdateGLViewport does and
 * ResetViewConfig undoes. While a camera animation runs in one viewer, the operations that check
 * IsReady stand still in all of them.
 */
#include "viewers/layouts/QORExtI3DMultiViewpointViewer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "qor/input/QORBasic3DViewpointEditor.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/viewers/QORLightSourceRepository.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "viewers/layouts/CellArea.h"

QOR_IMPLEMENT_DATA_EXTENSION(QORExtI3DMultiViewpointViewer, QORBaseUnknown, QORNavigation3DViewer)

namespace {

/// The extension of the viewer whose camera is on the move. While there is one, no layout changes.
const QORExtI3DMultiViewpointViewer* animating = nullptr;

unsigned LocksOf(const DefinedVP& cell) {
    return (cell.lockA ? QORViewpointEditor::RotationLocked : QORViewpointEditor::RotationFree) |
           (cell.lockB ? QORViewpointEditor::TranslationLocked : QORViewpointEditor::TranslationFree) |
           QORViewpointEditor::ZoomFree;
}

// Compares only the rotation part with the identity, so a camera that merely slides has not
// turned.
bool Turns(const QOR4x4Matrix& motion) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (std::abs(motion(row, column) - (row == column ? 1.f : 0.f)) > QORGetDefaultTolerance())
                return true;
    return false;
}

/// Moves `other` as the main viewpoint has moved: it zooms on its own target, and is carried along by anything else.
void VPSynchronization(const QOR3DViewpoint& previous, const QOR3DViewpoint& main, QOR3DViewpoint& other) {
    // When the main focus distance goes from 100 to 80 without a turn, stretch is 0.8, and a
    // viewpoint 50 away from its target moves to 40 away. The target is read before the origin
    // moves and set again after it, so it stays in place.
    const float stretch = main.GetFocusDistance() / previous.GetFocusDistance();
    if (stretch != 1 && !Turns(main.GetMatrix() * previous.GetInverseMatrix())) {
        const QORMathPointf target = other.GetTarget();
        other.SetOrigin(target - other.GetSightDirection() * (other.GetFocusDistance() * stretch));
        other.SetTarget(target);
    } else {
        // The inverse of the previous matrix times the new one is the motion in the camera's own
        // axes. Multiplied on the right, it moves the other camera along its own axes too: a slide
        // of 10 to the main camera's right is a slide of 10 to the other's right, wherever that
        // one looks.
        const QOR4x4Matrix carried = other.GetMatrix() * previous.GetInverseMatrix() * main.GetMatrix();
        other.Set(carried.GetOrigin(), -carried.GetColumn(2), carried.GetColumn(1));
    }
    if (other.GetProjectionType() != main.GetProjectionType())
        other.SetProjectionType(main.GetProjectionType());
    if (other.GetAngle() != main.GetAngle())
        other.SetAngle(main.GetAngle());
}

}  // namespace

QORExtI3DMultiViewpointViewer::QORExtI3DMultiViewpointViewer()
    : m_viewer(QORKindCast<QORNavigation3DViewer>(QORImplOf(TIEPointer))) {
    // With any other kind of viewer m_viewer stays null, and IsReady then answers false for good.
    if (!m_viewer)
        return;
    QORVizViewer* viz = m_viewer->GetVizViewer();
    m_mainViewpoint = &viz->GetMain3DViewpoint();
    m_mainEditor = viz->GetViewpointEditor(viz->GetMain3DViewpoint());
    AddCallback(this, viz, QORVizViewer::VIEWER_BEGIN_VIEWPOINT_ANIMATION(), [this] { animating = this; });
    AddCallback(this, viz, QORVizViewer::VIEWER_END_VIEWPOINT_ANIMATION(), [] { animating = nullptr; });
}

QORExtI3DMultiViewpointViewer::~QORExtI3DMultiViewpointViewer() {
    // The pointer is shared by all the extensions. Left set after this object is gone, it would
    // keep IsReady false for every viewer until another animation ended.
    if (animating == this)
        animating = nullptr;
    QORCommandDeletion(m_viewConfig.Get());
}

bool QORExtI3DMultiViewpointViewer::IsReady() const {
    return m_viewer && !animating;
}

QORRawCollPV QORExtI3DMultiViewpointViewer::GetDefinedVPList() const {
    // A layout that exists but has not been applied yet gives an empty list, so
    // IsMultiViewpointMode answers 0 for it.
    return m_split && m_viewConfig ? m_viewConfig->GetDefinedVPList() : QORRawCollPV();
}

std::vector<DefinedVP*> QORExtI3DMultiViewpointViewer::Cells() const {
    std::vector<DefinedVP*> cells;
    for (void* record : GetDefinedVPList())
        cells.push_back(static_cast<DefinedVP*>(record));
    return cells;
}

bool QORExtI3DMultiViewpointViewer::IsMainViewpointShown() const {
    return std::ranges::count(m_viewer->GetSupport().GetViewpoints(), m_mainViewpoint.Get()) > 0;
}

// The layout

QORViewConfig* QORExtI3DMultiViewpointViewer::GetViewConfig() {
    // Made on first demand. During an animation the answer is null even if a layout exists, so
    // callers must check it.
    if (IsReady() && !m_viewConfig)
        m_viewConfig = new QORViewConfig(m_viewer.Get());
    return IsReady() ? m_viewConfig.Get() : nullptr;
}

void QORExtI3DMultiViewpointViewer::SetViewConfig(QORViewConfig* config) {
    if (!IsReady())
        return;
    // The old layout is taken down while it still exists, since ResetViewConfig works through its
    // cells. It is deleted only if another one, or none, replaces it.
    if (m_split)
        ResetViewConfig();
    if (m_viewConfig.Get() != config)
        QORCommandDeletion(std::exchange(m_viewConfig, nullptr).Get());
    m_viewer->Draw();
    // A layout of 1 by 1 has no children, so it leaves the viewer undivided just as null does.
    if (!config || config->GetConfigList().Size() == 0)
        return;

    m_viewConfig = config;
    // This must come before Cells(), which stays empty until m_split is set.
    UpdateGLViewport();
    const std::vector<DefinedVP*> cells = Cells();
    // At least one cell has to count as the main viewpoint's: the one that shows it already, or
    // else the first in the list.
    if (!cells.empty() && std::ranges::none_of(cells, &DefinedVP::shared)) {
        const auto showingMain = std::ranges::find(cells, m_mainViewpoint.Get(), &DefinedVP::viewpoint);
        (showingMain == cells.end() ? cells.front() : *showingMain)->shared = 1;
    }
    AddCB();
    const QORScalePlane plane;
    m_viewer->ActivateScalePlane(0, plane.scale, plane.width, plane.height, 1, plane.cellWidth, plane.cellHeight);
}

void QORExtI3DMultiViewpointViewer::ResetViewConfig() {
    // Synchronisation and callbacks go first, so that the changes of main viewpoint below neither
    // move the other cells nor subscribe again.
    SetViewpointSynchroMode(0);
    RemoveCB();
    if (m_mainViewpoint && IsMainViewpointShown()) {
        m_mainViewpoint->SetGLViewport(0, 0, 0, 0);
        // A viewer announces nothing for the main viewpoint that it already has; but this one fills the window now.
        if (&m_viewer->GetMainViewpoint() == m_mainViewpoint.Get())
            m_viewer->GetVizViewer()->SetMainViewpoint(*m_mainViewpoint.Get());
        else if (m_viewer->GetMainViewpoint().Is3D())
            m_viewer->SetMainViewpoint(*m_mainViewpoint.Get());
    }
    // The locks came from the main viewpoint's cell and must not outlast the layout.
    if (m_mainEditor)
        m_mainEditor->SetTransformationsEventsLocks(0);
    for (DefinedVP* cell : Cells()) {
        if (!cell->viewpoint)
            continue;
        // The flag is brought up to date before EmptyCell reads it. The main viewpoint's cell only
        // forgets the editor, which belongs to the viewer; the other cells give up their
        // viewpoint, editor and indicator.
        cell->shared = cell->viewpoint == m_mainViewpoint.Get();
        if (cell->shared)
            cell->editor = nullptr;
        else if (cell->config)
            cell->config->EmptyCell();
    }
    // Cleared last, because the loop above needs Cells() to answer.
    m_split = false;
}

void QORExtI3DMultiViewpointViewer::AddCB() {
    using Self = QORExtI3DMultiViewpointViewer;
    QORViewer* viewer = m_viewer.Get();
    // The last subscription matters for synchronisation: when another viewpoint becomes the main
    // one, running the mode again moves the modification callback over to it.
    m_subscriptions = {
        AddCallback(this, viewer, QORViewer::VIEWER_SELECTED(), &Self::ViewerSelCB),
        AddCallback(this, viewer, QORViewer::VIEWER_LIGHT_MODIFIED(), &Self::UpdateViewer),
        AddCallback(this, &viewer->GetSupport(), QORGraphicWindow::GRAPHICWINDOW_RESIZE(), &Self::UpdateGLViewport),
        AddCallback(this, viewer->GetVizViewer(), QORVizViewer::VIEWER_MAINVIEWPOINT_CHANGED(),
                    [this] { SetViewpointSynchroMode(m_synchronised); }),
    };
}

void QORExtI3DMultiViewpointViewer::RemoveCB() {
    for (const QORCallback id : std::exchange(m_subscriptions, {}))
        RemoveCallback(this, nullptr, id);
}

void QORExtI3DMultiViewpointViewer::UpdateGLViewport() {
    if (!m_viewConfig)
        return;
    m_viewConfig->UpdateConfig();
    m_split = true;
}

// The cells

void QORExtI3DMultiViewpointViewer::AddViewpointToConfig(QORViewpoint* viewpoint, QORViewConfig* config,
                                                         QORViewerPlacement placement, const QORUnicodeString& name) {
    // A config that SetRowAndCol has divided holds no record of its own, so the viewpoint must be
    // given to one of its children instead.
    if (!IsReady() || !m_mainViewpoint || (config && !config->GetDefinedVP()))
        return;
    if (!m_mainEditor)
        m_mainEditor = m_viewer->GetVizViewer()->GetViewpointEditor(*m_mainViewpoint.Get());
    // With a config, a null viewpoint stands for the main one. Without a config, a viewpoint that
    // already has a cell is put back into the viewer, and nothing in the layout changes.
    if (config) {
        FillCell(*config, viewpoint ? viewpoint : m_mainViewpoint.Get(), placement);
        if (!name.IsEmpty())
            config->GetDefinedVP()->name = name;
    } else if (viewpoint) {
        ShowAgain(viewpoint, placement);
    }
    UpdateGLViewport();
    UpdateViewer();
}

void QORExtI3DMultiViewpointViewer::ShowAgain(QORViewpoint* viewpoint, QORViewerPlacement placement) {
    for (const DefinedVP* cell : Cells()) {
        if (cell->viewpoint != viewpoint)
            continue;
        m_viewer->AddViewpoint(viewpoint, placement);
        if (QORViewpointEditor* editor = viewpoint == m_mainViewpoint.Get() ? m_mainEditor.Get() : cell->editor)
            m_viewer->SetViewpointEditor(viewpoint, editor);
    }
}

// Fills one cell after emptying it. The cell takes over the caller's reference to a viewpoint
// other than the main one, and EmptyCell releases it later. The editor made here belongs to the
// cell as well, whereas the main viewpoint's cell borrows both. A viewpoint that is not 3D gets
// neither editor nor indicator.
void QORExtI3DMultiViewpointViewer::FillCell(QORViewConfig& config, QORViewpoint* viewpoint,
                                             QORViewerPlacement placement) {
    DefinedVP& cell = *config.GetDefinedVP();
    // A cell that gets its own viewpoint again keeps the one reference that it has.
    if (cell.viewpoint == viewpoint && !cell.shared)
        viewpoint->AddRef();
    config.EmptyCell();
    cell.config = &config;
    cell.viewpoint = viewpoint;
    cell.shared = viewpoint == m_mainViewpoint.Get();

    if (cell.shared) {
        cell.editor = m_mainEditor.Get();
    } else if (auto* camera = QORKindCast<QOR3DViewpoint>(viewpoint)) {
        cell.editor = new QORBasic3DViewpointEditor("vpAction", *camera);
        cell.indicator = new QOR3DIndicator(m_viewer.Get(), "MultiVPIndicator", camera);
        // This value holds only when the viewer has no default background indicator to copy from.
        cell.indicator->SetMultiSelBehavior(1);
        TakeTrapBehaviour(*cell.indicator);
        camera->AttachIndicator(cell.indicator);
    }
    if (cell.editor)
        cell.editor->SetTransformationsEventsLocks(LocksOf(cell));
    // While the viewer shows something else, the cell is filled but its viewpoint stays out of the
    // window; ShowAgain can add it later.
    if (!cell.shared && IsMainViewpointShown()) {
        m_viewer->AddViewpoint(viewpoint, placement);
        m_viewer->SetViewpointEditor(viewpoint, cell.editor);
    }
}

void QORExtI3DMultiViewpointViewer::TakeTrapBehaviour(QORIndicator& indicator) const {
    if (const QORIndicator* model = m_viewer->GetDefaultBackgroundIndicator()) {
        indicator.SetMultiSelBehavior(model->GetMultiSelBehavior());
        indicator.SetTrapStyle(model->GetTrapStyle());
    }
}

void QORExtI3DMultiViewpointViewer::UpdateViewer() {
    if (!IsReady())
        return;
    const QOR3DLightSourceRep *first = nullptr, *second = nullptr;
    m_viewer->GetLightSourceReps(first, second);
    // The viewer's own two lights are added to each 3D cell, so the cells are lit alike.
    for (const DefinedVP* cell : Cells())
        if (cell->viewpoint && cell->viewpoint->Is3D())
            for (const QOR3DLightSourceRep* light : {first, second})
                cell->viewpoint->AddRep(const_cast<QOR3DLightSourceRep*>(light));
    const float* ambient = QORGetGlobalAmbientCoefficient();
    m_viewer->SetGlobalAmbientLight(ambient[0], ambient[1], ambient[2]);
}

void QORExtI3DMultiViewpointViewer::ViewerSelCB() {
    if (!IsReady())
        return;
    QORNavigation3DViewer& viewer = *m_viewer.Get();
    // A selection in a 2D viewpoint, such as the overlay that carries the separators, must not
    // change the main viewpoint.
    const QORViewpoint* pointed = viewer.GetCurrentPath().GetViewpoint();
    if ((pointed && !pointed->Is3D()) || !viewer.GetMainViewpoint().Is3D())
        return;
    const std::vector<DefinedVP*> cells = Cells();
    // The main viewpoint is left out of the search. On the edge between its cell and a neighbour
    // both areas match, so the neighbour is chosen; between two other cells the first in the list
    // wins.
    const auto chosen = std::ranges::find_if(cells, [&](const DefinedVP* cell) {
        return cell->viewpoint && cell->viewpoint != &viewer.GetMainViewpoint() &&
               qor::IsPointerIn(*cell->viewpoint, viewer);
    });
    if (chosen == cells.end())
        return;

    // A manipulation that waits for its drag moves to the new cell.
    const auto* waiting = QORKindCast<QORBasic3DViewpointEditor>(viewer.GetManipulatedViewpointEditor());
    // Read before the main viewpoint changes, while the waiting editor is still the manipulated
    // one. The value -1 means that there is nothing to start again.
    const int type = waiting ? QORBasic3DViewpointEditor::ManipulationTypeOf(waiting->GetMode()) : -1;
    if ((*chosen)->indicator)
        TakeTrapBehaviour(*(*chosen)->indicator);
    viewer.SetMainViewpoint(*(*chosen)->viewpoint);
    if (type >= 0) {
        viewer.StartViewpointManipulation(static_cast<QORNavigation3DViewer::ViewpointManipulationType>(type));
        viewer.GetMouseDevice().ElectionManipulator(0);
    }
}

// Moving together

void QORExtI3DMultiViewpointViewer::SetViewpointSynchroMode(int mode) {
    if (!IsReady())
        return;
    // The old subscription goes first, so calling this repeatedly leaves one at most.
    RemoveCallback(this, nullptr, std::exchange(m_syncSubscription, 0));
    m_synchronised = mode != 0;
    // If the main viewpoint is not 3D, the mode is remembered without a subscription. The copy
    // taken here is the starting point from which the next motion is measured.
    if (auto* main = QORKindCast<QOR3DViewpoint>(&m_viewer->GetMainViewpoint()); main && m_synchronised) {
        m_previousMain = *main;
        m_syncSubscription = AddCallback(this, main, QORViewpoint::VIEWPOINT_MODIFIED(), [this, main] {
            if (m_viewer && main == &m_viewer->GetMainViewpoint())
                VPSyncCB();
        });
    }
}

void QORExtI3DMultiViewpointViewer::VPSyncCB() {
    const QOR3DViewpoint& main = m_viewer->GetMain3DViewpoint();
    // All the cells are measured against the same previous state, which is why it is replaced only
    // after the loop. The callback listens to the main viewpoint alone, so moving the others does
    // not lead back here.
    for (const DefinedVP* cell : Cells())
        if (auto* other = QORKindCast<QOR3DViewpoint>(cell->viewpoint); other && other != &main)
            VPSynchronization(m_previousMain, main, *other);
    m_previousMain = main;
}

void QORExtI3DMultiViewpointViewer::ReframeAllViewpoints(int all) {
    if (!IsReady())
        return;
    // The mode is saved because switching it off clears the member. Left on, each reframing of the
    // main viewpoint would drag the other cells along.
    const bool synchronised = m_synchronised;
    SetViewpointSynchroMode(0);
    QORViewpoint& main = m_viewer->GetMainViewpoint();
    if (!all || IsMultiViewpointMode() < 2) {
        m_viewer->Reframe();
    } else {
        for (const DefinedVP* cell : Cells()) {
            if (cell->viewpoint) {
                // Reframe works on the main viewpoint, so each cell takes that role in turn before
                // the real one gets it back.
                m_viewer->SetMainViewpoint(*cell->viewpoint);
                m_viewer->Reframe();
            }
        }
        m_viewer->SetMainViewpoint(main);
    }
    // Switching on again also takes a fresh copy of the main viewpoint, so the reframing is not
    // replayed on the other cells at the next motion.
    SetViewpointSynchroMode(synchronised);
}
