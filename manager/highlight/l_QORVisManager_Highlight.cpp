#include "manager/highlight/Highlighting.h"
#include "qor/manager/l_QORVisManager.h"

// The manager hands all its work on highlight and preselection to its highlighting.

HRESULT l_QORVisManager::AttachHSOTo(QORXSO* set, QORViewpoint* viewpoint) {
    return m_highlighting->AttachSet(set, viewpoint, QORHighlightContext);
}

HRESULT l_QORVisManager::AttachPSOTo(QORXSO* set, QORViewpoint* viewpoint) {
    return m_highlighting->AttachSet(set, viewpoint, QORPreselectionContext);
}

HRESULT l_QORVisManager::DetachHSOFrom(QORViewpoint* viewpoint) {
    return m_highlighting->DetachSet(viewpoint, QORHighlightContext);
}

HRESULT l_QORVisManager::DetachPSOFrom(QORViewpoint* viewpoint) {
    return m_highlighting->DetachSet(viewpoint, QORPreselectionContext);
}

HRESULT l_QORVisManager::DisconnectHSOFrom(QORViewpoint* viewpoint) {
    return m_highlighting->ConnectHighlight(viewpoint, nullptr, false);
}

HRESULT l_QORVisManager::ReconnectHSOTo(QORViewpoint* viewpoint) {
    return m_highlighting->ConnectHighlight(viewpoint, nullptr, true);
}

HRESULT l_QORVisManager::ReconnectHSOTo(QORModelIdentificator root, QORViewpoint* viewpoint) {
    return root.GetId() ? m_highlighting->ConnectHighlight(viewpoint, root.GetId(), true) : E_FAIL;
}

void l_QORVisManager::ForgetSet(QORXSO& set) {
    m_highlighting->ForgetSet(set);
}

HRESULT l_QORVisManager::AddInHSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** added) {
    return m_highlighting->AddPath(path, set, added, QORHighlightContext);
}

HRESULT l_QORVisManager::AddInPSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** added) {
    return m_highlighting->AddPath(path, set, added, QORPreselectionContext);
}

HRESULT l_QORVisManager::RemoveFromHSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** removed) {
    return m_highlighting->RemovePath(path, set, removed, QORHighlightContext);
}

HRESULT l_QORVisManager::RemoveFromPSO(QORPathElement* path, QORXSO* set, QORBaseUnknown** removed) {
    return m_highlighting->RemovePath(path, set, removed, QORPreselectionContext);
}

HRESULT l_QORVisManager::AddInHSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** added) {
    return m_highlighting->AddPaths(paths, set, added, QORHighlightContext);
}

HRESULT l_QORVisManager::AddInPSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** added) {
    return m_highlighting->AddPaths(paths, set, added, QORPreselectionContext);
}

HRESULT l_QORVisManager::RemoveFromHSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** removed) {
    return m_highlighting->RemovePaths(paths, set, removed, QORHighlightContext);
}

HRESULT l_QORVisManager::RemoveFromPSO(QORSO* paths, QORXSO* set, list<QORBaseUnknown>** removed) {
    return m_highlighting->RemovePaths(paths, set, removed, QORPreselectionContext);
}

HRESULT l_QORVisManager::EmptyHSO(QORXSO* set) {
    return m_highlighting->EmptySet(set, QORHighlightContext);
}

HRESULT l_QORVisManager::EmptyPSO(QORXSO* set) {
    return m_highlighting->EmptySet(set, QORPreselectionContext);
}

void l_QORVisManager::SomethingHappensInSO(QORNotification* notification, QORInteractiveContext context) {
    m_highlighting->SomethingHappensInSO(notification, context);
}

void l_QORVisManager::BuildGlobalHSO(QOR2DViewpoint* viewpoint, float x, float y) {
    m_highlighting->ShowRegistry(QORHighlightContext, viewpoint, x, y);
}

void l_QORVisManager::BuildGlobalPSO(QOR2DViewpoint* viewpoint, float x, float y) {
    m_highlighting->ShowRegistry(QORPreselectionContext, viewpoint, x, y);
}

HRESULT l_QORVisManager::AttachHSOTo(Cell* cell, QORXSO* set, QORViewpoint* /*viewpoint*/) {
    return m_highlighting->AttachSet(cell, set, QORHighlightContext);
}

HRESULT l_QORVisManager::AttachPSOTo(Cell* cell, QORXSO* set, QORViewpoint* /*viewpoint*/) {
    return m_highlighting->AttachSet(cell, set, QORPreselectionContext);
}

HRESULT l_QORVisManager::DetachHSOFrom(Cell* cell) {
    return m_highlighting->DetachSet(cell, QORHighlightContext);
}

HRESULT l_QORVisManager::DetachPSOFrom(Cell* cell) {
    return m_highlighting->DetachSet(cell, QORPreselectionContext);
}

QORSO* l_QORVisManager::i_CheckIntoXSO(QORBaseUnknown* object, QORGlobalXSO* registry, QORInteractiveContext context) {
    return m_highlighting->i_CheckIntoXSO(object, registry, context);
}

void l_QORVisManager::i_UnCheckIntoXSO(QORSO* paths, QORGlobalXSO* registry, QORInteractiveContext context) {
    m_highlighting->i_UnCheckIntoXSO(paths, registry, context);
}
