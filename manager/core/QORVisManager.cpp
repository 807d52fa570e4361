/*
 * Gives the application one access point to visualization and passes its calls on to the
 * implementation held in m_letter. The facade keeps no state of its own beyond that reference, and
 * the file-level pointer to it is what GetVisManager hands out. Each method tests m_letter first,
 * because calls can still arrive while the destructor is releasing it. In that case HRESULT
 * methods answer E_FAIL, pointer getters null, and nothing is queued for later. Results otherwise
 * come back from the implementation unchanged.
 */
#include "qor/manager/QORVisManager.h"

#include "qor/manager/l_QORVisManager.h"

QOR_IMPLEMENT_CLASS(QORVisManager, QORBaseUnknown)

namespace {

// Does not own the facade: the constructor sets it and the destructor clears it. Whoever creates
// the QORVisManager decides how long it is valid.
QORVisManager* g_facade = nullptr;

}  // namespace

// Creates nothing. The answer is null before a facade has been constructed and after it has been
// destroyed, so callers must test it, and they must not release it as if they had been given a
// reference.
QORVisManager* QORVisManager::GetVisManager() {
    return g_facade;
}

// The implementation is built in the initializer list, before g_facade is set. Code that runs
// inside the l_QORVisManager constructor and asks for the first facade therefore still gets null
// from GetVisManager.
QORVisManager::QORVisManager() : m_letter(QORAdopt(new l_QORVisManager)) {
    g_facade = this;
}

QORVisManager::~QORVisManager() {
    // Models may still call the facade while the implementation detaches them; they get the answers for "no manager".
    m_letter.Reset();
    // Cleared after the implementation is gone, so GetVisManager keeps finding this facade during
    // the whole teardown.
    g_facade = nullptr;
}

// The connection to the model dispatcher is fixed to 1 here; callers of the facade cannot choose
// it. The result is E_FAIL once the implementation has been released.
HRESULT QORVisManager::AttachTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                                QORCommand* fatherCommand, int furtive, int localMatrix, int localGraphicAttributes,
                                int crossHighlight, int embedded) {
    return m_letter
               ? m_letter->AttachTo(treeRoot, viewpoint, visuList, fatherCommand, furtive, localMatrix,
                                    localGraphicAttributes, /*connectToModelDispatcher=*/1, crossHighlight, embedded)
               : E_FAIL;
}

// Attaches a rep directly, without a path or interface list, so cross highlighting and embedding
// cannot be requested through this overload.
HRESULT QORVisManager::AttachTo(QORRep* rep, QORViewpoint* viewpoint, QORCommand* fatherCommand, int furtive,
                                int localMatrix, int localGraphicAttributes) {
    return m_letter ? m_letter->AttachTo(rep, viewpoint, fatherCommand, furtive, localMatrix, localGraphicAttributes)
                    : E_FAIL;
}

// The arguments set the scope: a viewpoint alone, one tree root within it, or one root with a
// given interface list. The disconnect and reconnect families below use the same three levels.
HRESULT QORVisManager::DetachFrom(QORViewpoint* viewpoint, int draw) {
    return m_letter ? m_letter->DetachFrom(viewpoint, draw) : E_FAIL;
}

HRESULT QORVisManager::DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, int draw) {
    return m_letter ? m_letter->DetachFrom(treeRoot, viewpoint, draw) : E_FAIL;
}

HRESULT QORVisManager::DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                                  int draw) {
    return m_letter ? m_letter->DetachFrom(treeRoot, viewpoint, visuList, draw) : E_FAIL;
}

HRESULT QORVisManager::DuplicateViewpoint(QORViewpoint* from, QORViewpoint* to) {
    return m_letter ? m_letter->DuplicateViewpoint(from, to) : E_FAIL;
}

HRESULT QORVisManager::DisconnectFrom(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->DisconnectFrom(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->DisconnectFrom(treeRoot, viewpoint) : E_FAIL;
}

HRESULT QORVisManager::DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList) {
    return m_letter ? m_letter->DisconnectFrom(treeRoot, viewpoint, visuList) : E_FAIL;
}

HRESULT QORVisManager::ReconnectTo(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->ReconnectTo(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->ReconnectTo(treeRoot, viewpoint) : E_FAIL;
}

HRESULT QORVisManager::ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList) {
    return m_letter ? m_letter->ReconnectTo(treeRoot, viewpoint, visuList) : E_FAIL;
}

HRESULT QORVisManager::DisconnectVisuFrom(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->DisconnectVisuFrom(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->DisconnectVisuFrom(treeRoot, viewpoint) : E_FAIL;
}

HRESULT QORVisManager::DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                          const list<_GUID>& visuList) {
    return m_letter ? m_letter->DisconnectVisuFrom(treeRoot, viewpoint, visuList) : E_FAIL;
}

HRESULT QORVisManager::ReconnectVisuTo(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->ReconnectVisuTo(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->ReconnectVisuTo(treeRoot, viewpoint) : E_FAIL;
}

HRESULT QORVisManager::ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList) {
    return m_letter ? m_letter->ReconnectVisuTo(treeRoot, viewpoint, visuList) : E_FAIL;
}

// Without an implementation the answer is 0, which a caller cannot tell from a root that is not
// connected.
int QORVisManager::IsConnectedTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->IsConnectedTo(treeRoot, viewpoint) : 0;
}

// The implementation drains its queue and then returns S_OK, even if some events were refused
// because their cell was missing or disconnected. E_FAIL from this overload thus means that there
// is no implementation.
HRESULT QORVisManager::Commit() {
    return m_letter ? m_letter->Commit() : E_FAIL;
}

// A null viewpoint sends the notification to the cells of all viewpoints. E_FAIL also comes back
// for a null notification and for a viewpoint that has no cells in the table; nothing is queued
// then.
HRESULT QORVisManager::Commit(QORModelNotification* notification, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->Commit(notification, viewpoint) : E_FAIL;
}

HRESULT QORVisManager::SearchAndCommit(QORModelNotification& notification, QORSetOfObject& paths,
                                       QORViewpoint* viewpoint) {
    return m_letter ? m_letter->SearchAndCommit(notification, paths, viewpoint) : E_FAIL;
}

// The fallback QORShow is an ordinary mode and not an error value, so it does not reveal that the
// implementation is gone.
QORShowMode QORVisManager::GiveShowMode(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->GiveShowMode(viewpoint) : QORShow;
}

HRESULT QORVisManager::SetShowMode(QORViewpoint* viewpoint, const QORShowMode& mode) {
    return m_letter ? m_letter->SetShowMode(viewpoint, mode) : E_FAIL;
}

QORLayerFilter* QORVisManager::GiveLayerFilter(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->GiveLayerFilter(viewpoint) : nullptr;
}

HRESULT QORVisManager::SetLayerFilter(QORViewpoint* viewpoint, QORLayerFilter* filter) {
    return m_letter ? m_letter->SetLayerFilter(viewpoint, filter) : E_FAIL;
}

HRESULT QORVisManager::SwapToNoshowSpace(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->SwapToNoshowSpace(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::SetSelector(QORSelector* selector, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                   const list<_GUID>& visuList) {
    return m_letter ? m_letter->SetSelector(selector, treeRoot, viewpoint, visuList) : E_FAIL;
}

HRESULT QORVisManager::DecodeGraphic(const QORPickPath& pick, QORPathElement& path) {
    return m_letter ? m_letter->GeneratePathElementFromPickPath(pick, path) : E_FAIL;
}

// The last argument is ignored. Going through DecodeGraphic keeps both names on the same
// implementation call.
HRESULT QORVisManager::GeneratePathElementFromPickPath(const QORPickPath& pick, QORPathElement& path, int) {
    return DecodeGraphic(pick, path);
}

HRESULT QORVisManager::GenerateRepPathFromPathElement(QORPathElement& path, QORViewpoint* viewpoint,
                                                      QORRepPath& repPath, QORInteractiveContext context,
                                                      QORGenerativeAttribute attribute, int prepare) {
    return m_letter ? m_letter->GenerateRepPathFromPathElement(path, viewpoint, repPath, context, attribute, prepare)
                    : E_FAIL;
}

QORRep* QORVisManager::BuildRep(const QORModelIdentificator& model) {
    return m_letter ? m_letter->BuildRep(model) : nullptr;
}

// Offers no choice between 2D and 3D; the implementation's RepIsDying is the path that passes a
// use2D flag.
HRESULT QORVisManager::UnreferenceRep(QORModelIdentificator& model) {
    return m_letter ? m_letter->UnreferenceRep(model) : E_FAIL;
}

HRESULT QORVisManager::DestroyRep(QORRep& rep, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                  const list<_GUID>& visuList) {
    return m_letter ? m_letter->DestroyRep(rep, treeRoot, viewpoint, visuList) : E_FAIL;
}

HRESULT QORVisManager::DecodeNextGraphicElement(const QORPickPath& pick, QORPathElement& path) {
    return m_letter ? m_letter->DecodeNextGraphicElement(pick, path) : E_FAIL;
}

// ORVELObjectVisuController answers S_OK when it has no manager, whereas a missing implementation
// is reported as a failure here. Code that moves from one to the other must not carry over its
// test of the result.
HRESULT QORVisManager::BuildRepPath(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    return m_letter ? m_letter->BuildRepPath(rep, path, repPath) : E_FAIL;
}

HRESULT QORVisManager::BuildHighlightLook(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    return m_letter ? m_letter->BuildHighlightLook(rep, path, repPath) : E_FAIL;
}

// ok is left untouched when there is no implementation, so set it before the call.
QORRep* QORVisManager::FindNextRep(const QORPathElement& path, int& ok) {
    return m_letter ? m_letter->FindNextRep(path, ok) : nullptr;
}

// This is the viewer of the current cell, which changes while events are committed. Null also
// comes back when no cell is current.
QORViewer* QORVisManager::GetCurrentViewer() {
    return m_letter ? m_letter->GetCurrentViewer() : nullptr;
}

HRESULT QORVisManager::AttachHSOTo(QORXSO* set, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->AttachHSOTo(set, viewpoint) : E_FAIL;
}

HRESULT QORVisManager::AttachPSOTo(QORXSO* set, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->AttachPSOTo(set, viewpoint) : E_FAIL;
}

// Names just the viewpoint, not the set that was attached to it.
HRESULT QORVisManager::DetachHSOFrom(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->DetachHSOFrom(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::DetachPSOFrom(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->DetachPSOFrom(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::DisconnectHSOFrom(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->DisconnectHSOFrom(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::ReconnectHSOTo(QORViewpoint* viewpoint) {
    return m_letter ? m_letter->ReconnectHSOTo(viewpoint) : E_FAIL;
}

HRESULT QORVisManager::ReconnectHSOTo(QORModelIdentificator root, QORViewpoint* viewpoint) {
    return m_letter ? m_letter->ReconnectHSOTo(root, viewpoint) : E_FAIL;
}

// Any nonzero value switches it on. Without an implementation the setting is lost, not remembered.
void QORVisManager::SetPSOFaceZ(int on) {
    if (m_letter)
        m_letter->SetPSOFaceZ(on);
}
