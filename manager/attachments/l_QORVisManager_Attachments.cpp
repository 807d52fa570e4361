/*
 * Forwards the manager's public calls to its attachments, turning integer flags into booleans and
 * tree, viewpoint and interface list into cells. Calls that name cells look them up in the table
 * first. Calls about reps mostly name none and work for the current cell, so their result depends
 * on which cell is current at that moment. Connection calls pass through a small structure that
 * holds the cells and whether waiting redraws are to be dropped.
 */
#include "contract/visu/RepPlace.h"
#include "manager/attachments/Attachments.h"
#include "qor/contract/QORIVisu.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"

// The manager hands its attachments and the reps of its cells to its attachments. The operations that the models and
// the manager's other parts call for the current cell are where the attachments are told their cell.

HRESULT l_QORVisManager::AttachTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                                  QORCommand* fatherCommand, int furtive, int localMatrix, int localGraphicAttributes,
                                  int connectToModelDispatcher, int crossHighlight, int embedded) {
    // The braces fill AttachOptions in the order of its fields. All six are integers, so a changed
    // order on either side would still compile and would silently swap options.
    return m_attachments->Attach(
        treeRoot, viewpoint, visuList, fatherCommand,
        {furtive, localMatrix, localGraphicAttributes, connectToModelDispatcher, crossHighlight, embedded});
}

HRESULT l_QORVisManager::AttachTo(QORRep* rep, QORViewpoint* viewpoint, QORCommand* fatherCommand, int furtive,
                                  int localMatrix, int localGraphicAttributes) {
    // The three options left out keep their defaults: the cell connects to its dispatcher, has no
    // cross highlight and is not embedded. A null rep is refused here because Attach takes a
    // reference.
    return rep ? m_attachments->Attach(*rep, viewpoint, fatherCommand, {furtive, localMatrix, localGraphicAttributes})
               : E_FAIL;
}

HRESULT l_QORVisManager::DetachFrom(QORViewpoint* viewpoint, int draw) {
    return m_attachments->Detach(viewpoint, draw != 0);
}

HRESULT l_QORVisManager::DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, int draw) {
    // A null viewpoint detaches the tree everywhere and succeeds even when it has no cell. With a
    // viewpoint, a missing cell gives E_FAIL.
    return m_attachments->Detach(treeRoot, viewpoint, draw != 0);
}

HRESULT l_QORVisManager::DetachFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                                    int draw) {
    // The interface list is part of the key here, so a cell of the same tree and viewpoint with
    // another list is not the one named. When nothing matches, the null cell gives E_FAIL.
    return m_attachments->Detach(m_table->Search(treeRoot, viewpoint, &visuList), draw != 0);
}

HRESULT l_QORVisManager::DetachFrom(Cell* cell, int draw) {
    return m_attachments->Detach(cell, draw != 0);
}

HRESULT l_QORVisManager::DuplicateViewpoint(QORViewpoint* from, QORViewpoint* to) {
    return m_attachments->DuplicateViewpoint(from, to);
}

HRESULT l_QORVisManager::SwapToNoshowSpace(QORViewpoint* viewpoint, int keepState) {
    return m_attachments->SwapToNoshowSpace(viewpoint, keepState != 0);
}

namespace {

using Cell = QORCellTableVisManager;

/// The cells that a call on their connections names: those of a viewpoint, those of a tree (in one viewpoint, or in
/// every one for null), or those of a tree with one interface list. Connecting or disconnecting the views of all the
/// cells of a viewpoint, or of a tree in every viewpoint, drops the redraws that wait.
struct NamedCells {
    // Held by value, so that the calls below walk this list and not the table's own.
    list<Cell> cells;
    // Read only when views are connected or disconnected. The plain connection calls ignore it.
    bool dropsPendingRedraws;
};

NamedCells OfViewpoint(const QORVisManagerTable& table, QORViewpoint* viewpoint) {
    // The table may answer null for a viewpoint. That becomes an empty list, which the setters
    // turn into E_FAIL.
    const list<Cell>* cells = table.SearchAll(viewpoint);
    return {cells ? *cells : list<Cell>(), true};
}

NamedCells OfTree(const QORVisManagerTable& table, QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return {table.SearchAll(treeRoot, viewpoint, nullptr), !viewpoint};
}

NamedCells OfTree(const QORVisManagerTable& table, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                  const list<_GUID>& visuList) {
    // With an interface list the waiting redraws are kept, even for a null viewpoint, since other
    // cells of the tree may not be among those named.
    return {table.SearchAll(treeRoot, viewpoint, &visuList), false};
}

HRESULT SetConnected(qor::Attachments& attachments, const NamedCells& named, bool connected) {
    return attachments.SetConnected(named.cells, connected);
}

HRESULT SetVisuConnected(qor::Attachments& attachments, const NamedCells& named, bool connected) {
    return attachments.SetVisuConnected(named.cells, connected, named.dropsPendingRedraws);
}

}  // namespace

// The cells stop following their models, but their bag reps stay in the viewpoint.
// DisconnectVisuFrom is the call that takes them out too.
HRESULT l_QORVisManager::DisconnectFrom(QORViewpoint* viewpoint) {
    return SetConnected(*m_attachments, OfViewpoint(*m_table, viewpoint), false);
}

HRESULT l_QORVisManager::DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return SetConnected(*m_attachments, OfTree(*m_table, treeRoot, viewpoint), false);
}

HRESULT l_QORVisManager::DisconnectFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                        const list<_GUID>& visuList) {
    return SetConnected(*m_attachments, OfTree(*m_table, treeRoot, viewpoint, visuList), false);
}

// Sets the flag again for all the cells of the viewpoint, including those that were disconnected
// one tree at a time. No viewer is asked to draw.
HRESULT l_QORVisManager::ReconnectTo(QORViewpoint* viewpoint) {
    return SetConnected(*m_attachments, OfViewpoint(*m_table, viewpoint), true);
}

HRESULT l_QORVisManager::ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return SetConnected(*m_attachments, OfTree(*m_table, treeRoot, viewpoint), true);
}

HRESULT l_QORVisManager::ReconnectTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList) {
    return SetConnected(*m_attachments, OfTree(*m_table, treeRoot, viewpoint, visuList), true);
}

// Does the work of DisconnectFrom as well: the flag is cleared first, then each live cell loses
// its bag rep from the viewpoint and its viewer draws.
HRESULT l_QORVisManager::DisconnectVisuFrom(QORViewpoint* viewpoint) {
    return SetVisuConnected(*m_attachments, OfViewpoint(*m_table, viewpoint), false);
}

HRESULT l_QORVisManager::DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return SetVisuConnected(*m_attachments, OfTree(*m_table, treeRoot, viewpoint), false);
}

HRESULT l_QORVisManager::DisconnectVisuFrom(QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                            const list<_GUID>& visuList) {
    return SetVisuConnected(*m_attachments, OfTree(*m_table, treeRoot, viewpoint, visuList), false);
}

// Sets the connection flag too, and so also undoes a plain DisconnectFrom. The flag's former value
// is not consulted: AddRep is called for each cell still alive.
HRESULT l_QORVisManager::ReconnectVisuTo(QORViewpoint* viewpoint) {
    return SetVisuConnected(*m_attachments, OfViewpoint(*m_table, viewpoint), true);
}

// With a null viewpoint the tree's views come back in every viewpoint, and the redraws that wait
// are dropped after the last viewer has drawn. With a given viewpoint they are kept.
HRESULT l_QORVisManager::ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return SetVisuConnected(*m_attachments, OfTree(*m_table, treeRoot, viewpoint), true);
}

HRESULT l_QORVisManager::ReconnectVisuTo(QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                         const list<_GUID>& visuList) {
    return SetVisuConnected(*m_attachments, OfTree(*m_table, treeRoot, viewpoint, visuList), true);
}

int l_QORVisManager::IsConnectedTo(QORPathElement* treeRoot, QORViewpoint* viewpoint) const {
    return m_table->GetVisuConnected(treeRoot, viewpoint);
}

QORShowMode l_QORVisManager::GiveShowMode(QORViewpoint* viewpoint) const {
    // Only the value 1 counts as shown. Another value, such as 0 or 2, gives QORNoShow.
    return m_table->GetShowMode(viewpoint) == 1 ? QORShow : QORNoShow;
}

HRESULT l_QORVisManager::SetShowMode(QORViewpoint* viewpoint, const QORShowMode& mode) {
    return m_attachments->SetShowMode(viewpoint, mode);
}

QORLayerFilter* l_QORVisManager::GiveLayerFilter(QORViewpoint* viewpoint) const {
    return m_table->GetLayerFilter(viewpoint);
}

HRESULT l_QORVisManager::SetLayerFilter(QORViewpoint* viewpoint, QORLayerFilter* filter) {
    return m_attachments->SetLayerFilter(viewpoint, filter);
}

HRESULT l_QORVisManager::SetSelector(QORSelector* selector, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                     const list<_GUID>& visuList) {
    // The selector goes to the single cell that matches all three keys, whichever cell is current.
    return m_attachments->SetSelector(selector, m_table->Search(treeRoot, viewpoint, &visuList));
}

QORRep* l_QORVisManager::GetGraphicModel(QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                         const list<_GUID>* visuList) const {
    return m_table->GetGraphicModel(treeRoot, viewpoint, visuList);
}

// Reps of the current cell

QORRef<QORIVisu> l_QORVisManager::FindQORIVisu(QORBaseUnknown* object) {
    // Without a current cell the result is empty, and the functions below that look up an
    // interface then give null or E_FAIL.
    return m_attachments->FindQORIVisu(m_currentCell, object);
}

QORRep* l_QORVisManager::BuildRep(const QORModelIdentificator& model) {
    // Takes the same path as RepOf below, starting from the identificator's object. A null object
    // finds no interface and so gives a null rep.
    return m_attachments->RepOf(m_currentCell, model.GetId());
}

QORRep* l_QORVisManager::RepOf(QORBaseUnknown* object) {
    return m_attachments->RepOf(m_currentCell, object);
}

QORRep* l_QORVisManager::GiveRep(const QORModelIdentificator& model) {
    // Never asks the model to build, unlike BuildRep, so the rep may be outdated or null.
    return m_attachments->GiveRep(m_currentCell, model.GetId());
}

// First half of replacing a rep where it hangs. The caller keeps the place and hands it to
// BuildRepIn, with the same cell current for both calls.
qor::RepPlace l_QORVisManager::DropRep(QORIVisu& visu) {
    return m_attachments->DropRep(m_currentCell, visu);
}

QORRep* l_QORVisManager::BuildRepIn(const qor::RepPlace& place, QORIVisu& visu) {
    return m_attachments->BuildRepIn(m_currentCell, place, visu);
}

HRESULT l_QORVisManager::UnreferenceRep(QORModelIdentificator& model, int use2D) {
    return m_attachments->UnreferenceRep(m_currentCell, model, use2D != 0);
}

HRESULT l_QORVisManager::DestroyRep(QORRep& rep, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                    const list<_GUID>& visuList) {
    // Works for the cell found by its keys, not for the current one. When none matches, the rep is
    // left intact and E_FAIL comes back.
    return m_attachments->DestroyRep(rep, m_table->Search(treeRoot, viewpoint, &visuList));
}

void l_QORVisManager::AddRep(QORRep* rep) {
    // Does nothing when no cell is current. Otherwise that cell's furtive flag decides how the
    // viewpoint takes the rep.
    qor::Attachments::AddRep(m_currentCell, rep);
}

void l_QORVisManager::RemoveRep(QORRep* rep) {
    qor::Attachments::RemoveRep(m_currentCell, rep);
}

void l_QORVisManager::AddChild(QORRep* father, QORRep* child) {
    // The father and the child are hung together only when a cell is current and both have a
    // reference number of at least 1.
    qor::Attachments::AddChild(m_currentCell, father, child);
}

void l_QORVisManager::RemoveChild(QORRep* father, QORRep* child) {
    qor::Attachments::RemoveChild(m_currentCell, father, child);
}

void l_QORVisManager::UpdateRef(int delta, QORRep* rep) {
    // A delta of 3 adds three references and ends at 0, so the second loop is not entered. A delta
    // of -2 skips this loop and takes two away. A null rep passes through both untouched.
    for (; rep && delta > 0; --delta)
        rep->AddRefNbr();
    // The same pointer is used on each turn, so delta must not take away more references than the
    // rep has.
    for (; rep && delta < 0; ++delta)
        rep->SubRefNbr();
}

QORCommand* l_QORVisManager::FatherCommandOf(const Cell& cell) {
    return qor::Attachments::FatherCommandOf(cell);
}

HRESULT l_QORVisManager::ConnectToModelDispatcher(QORBaseUnknown* root, Cell* cell) {
    // The caller names the cell, which need not be the current one.
    return m_attachments->ConnectToModelDispatcher(root, cell);
}
