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

// ---- Permission, and the open selector ----

void QORViewer::SetDrillSelectorOn(int permission) {
    if (permission == DisableDrillOnceMore)
        ++m_drillDisablings;
    else if (permission == UndoOneDisabling && m_drillDisablings > 0)
        --m_drillDisablings;
    else if (permission == ForbidDrill || permission == AllowDrill)
        m_drillForbidden = permission == ForbidDrill;
}

bool QORViewer::IsDrillAllowed() const {
    return m_drillDisablings == 0 && !m_drillForbidden && !m_contextualMenuOpen;
}

bool QORViewer::IsDrillOpen() const {
    return m_drillSelector != nullptr;
}

void QORViewer::DoPickNextTime() {
    if (!IsDrillOpen())
        m_viz->DoPickNextTime();
}

void QORViewer::SetDrillSelector(QORDrillSelector* selector) {
    if (!m_drillSelector)
        m_drillSelector = QORRef(selector);
}

void QORViewer::UnrefDrillSelector(QORDrillSelector* selector) {
    if (m_drillSelector == selector)
        m_drillSelector.Reset();
}

void QORViewer::ResetDrill() {
    m_drillSelector.Reset();
    m_pickingSet.Reset();
}

void QORViewer::CloseDrill() {
    if (const QORRef<QORDrillSelector> selector = std::exchange(m_drillSelector, nullptr))
        selector->Destroy();
}

void QORViewer::UpdateDrillSelector(QORRep* rep) {
    const auto leadsThroughIt = [rep](const QORPickPath* path) { return path->IndexOf(rep) >= 0; };
    if (m_drillSelector && std::any_of(m_drillPaths.begin(), m_drillPaths.end(), leadsThroughIt))
        CloseDrill();
}

QORUnicodeString* QORViewer::GetNumberForStatusBar() {
    return m_drillSelector ? m_drillSelector->GetNumberForStatusBar() : nullptr;
}

// ---- Opening ----

void QORViewer::StartDrill(QORSOWithPickingData* set) {
    ShowDrill(set, 1);
}

void QORViewer::OnShowDrill(void* data) {
    if (data)
        ShowDrill(nullptr, 0);
    else if (IsDrillAllowed())
        m_drillSelector.Reset();
}

void QORViewer::ShowDrill(QORSOWithPickingData* set, int viaMouseDevice) {
    if (IsDrillOpen() || !IsDrillAllowed())
        return;
    RemoveAnalyseNotificationCB(std::exchange(m_drillStartSubscription, 0));
    m_pickingSet = QORRef(set);
    if (!EnterCellUnderPointer(*this) || FillPickPathList(1) == 0)
        return ResetDrill();
    if (!viaMouseDevice)
        return CreateDrill();
    m_drillStartSubscription =
        AddAnalyseNotificationCB(nullptr, QORDrillStartNotif::ClassName(), &QORViewer::CreateDrillCB);
    GetMouseDevice().StartDrill();
}

void QORViewer::CreateDrillCB(QORCommand*, QORNotification*, void*) {
    RemoveAnalyseNotificationCB(std::exchange(m_drillStartSubscription, 0));
    // Reps may have been rebuilt while the button was held.
    const auto isStale = [](const QORPickPath* path) { return path->HasDeadRep(); };
    if (std::any_of(m_drillPaths.begin(), m_drillPaths.end(), isStale) && FillPickPathList(0) == 0)
        ResetDrill();
    else
        CreateDrill();
}

void QORViewer::CreateDrill() {
    if (IsDrillOpen())
        return;
    // The first preactivation may close this viewer, or the selector.
    const QORRef<QORViewer> alive(this);
    const QORRef<QORDrillSelector> selector(new QORDrillSelector(this, m_pickingSet != nullptr));
    m_drillSelector = selector;
    selector->CreateDrillSelector();
}

// ---- The drill's paths ----

int QORViewer::FillPickPathList(int resetPosition) {
    if (resetPosition) {
        GetMousePosition(&m_drillX, &m_drillY);
        m_drillIndex = 0;
    }
    m_drillPaths.Reset();
    if (m_pickingSet)
        m_pickingSet->FillPickPathList(m_drillPaths);
    else
        PickStackedPaths();
    if (!m_drillPaths.IsEmpty())
        m_drillPaths += new QORPickPath;
    return m_drillPaths.Size();
}

/// A single element is no stack.
void QORViewer::PickStackedPaths() {
    const auto size = static_cast<float>(GetPickWindowSize());
    QORPickPathList picked;
    Pick(QORPickAll, static_cast<float>(m_drillX), static_cast<float>(m_drillY), size, size, picked);
    if (picked.Size() < 2)
        return;
    for (int index = 0; index < picked.Size(); ++index) {
        if (index == 0 || *picked[index] != *picked[index - 1])
            m_drillPaths += new QORPickPath(*picked[index]);
    }
}

void QORViewer::IncrementDrillPick(int step, int noElection) {
    if (m_viz->IsPickNextTime()) {
        if (IsDrillOpen())
            FillPickPathList(0);
        m_viz->DontPickNextTime();
    }
    const int count = m_drillPaths.Size();
    m_drillIndex -= step;
    if (m_drillIndex < 0)
        m_drillIndex = std::max(count - 1, 0);
    else if (m_drillIndex >= count)
        m_drillIndex = 0;
    if (noElection)
        return;

    QORPickPathList turned;
    for (int offset = 0; offset < count; ++offset)
        turned += new QORPickPath(*m_drillPaths[(m_drillIndex + offset) % count]);
    GetMouseDevice().ElectionManipulator(turned, step);
}

int QORViewer::IsNextPickPath(int direction, int index) const {
    if (direction == -1)
        return std::max(m_drillPaths.Size() - 1 - m_drillIndex, 0);
    return direction == 1 ? std::max(m_drillIndex - index, 0) : 0;
}
