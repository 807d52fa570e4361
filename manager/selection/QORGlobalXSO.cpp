/*
 * Keeps a path tree for each registered set and reports changes of the trees to the manager.
 * `SetCurrentXSO` chooses the set whose tree is searched. `AddElements` and `RemoveElements`
 * gather changed paths in a notification until the matching End method sends it, whereas
 * `AddElement` and `RemoveElement` send theirs at once. The registry owns the trees but not the
 * sets.
 */
#include "qor/manager/QORGlobalXSO.h"

#include <cstdint>
#include <utility>

#include "qor/contract/QORCsoNotifications.h"
#include "qor/manager/QORHSO.h"
#include "qor/manager/QORPSO.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QORPathElement.h"

QOR_IMPLEMENT_CLASS(QORGlobalXSO, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORGlobalHSO, QORGlobalXSO)
QOR_IMPLEMENT_CLASS(QORGlobalPSO, QORGlobalXSO)

namespace {

// The map holds numbers, so addresses of sets and trees go in as integers; `operator[]` and
// `TreeAt` turn them back.
std::int64_t NumberOf(const void* address) {
    return reinterpret_cast<std::intptr_t>(address);
}

template <class Notification>
void Note(QORRef<Notification>& notification, QORPathElement& path) {
    if (!notification)
        notification = QORMake<Notification>();
    // The tree holds no reference to its paths, so the notification needs its own to keep the path
    // alive until it is handled.
    path.AddRef();
    notification->elements.Append(&path);
}

// Undoes `Note`: releases the reference to each path, then the notification itself.
void Discard(QORCsoBatchNotification* notification) {
    if (!notification)
        return;
    for (QORPathElement* path : notification->elements)
        path->Release();
    notification->Release();
}

/// Such a set never says when it lets a path go, so this registry must not point at any.
bool ReportsElsewhere(const QORXSO& set, const QORGlobalXSO& registry) {
    return (QORKindCast<QORHSO>(&set) && QORKindCast<QORGlobalPSO>(&registry)) ||
           (QORKindCast<QORPSO>(&set) && QORKindCast<QORGlobalHSO>(&registry));
}

// Gives the notification away in either case, so callers detach it first. The cast holds because
// the notifications sent from here are batches of added or removed paths.
void HandToManager(QORNotification* notification, QORInteractiveContext context) {
    if (auto* manager = l_QORVisManager::GetLetterVisManager())
        manager->SomethingHappensInSO(notification, context);
    else
        Discard(static_cast<QORCsoBatchNotification*>(notification));
}

}  // namespace

QORGlobalXSO::QORGlobalXSO() = default;

QORGlobalXSO::~QORGlobalXSO() {
    // Changes still waiting for their End method are thrown away, not sent.
    Discard(m_additions.Detach());
    Discard(m_removals.Detach());
    for (int index = 0; index < m_sets.Size(); ++index)
        delete TreeAt(index);
}

HRESULT QORGlobalXSO::AddXSO(QORXSO* set) {
    if (!set || m_sets.Find(NumberOf(set)) >= 0)
        return E_FAIL;
    auto* tree = new QORPathTree;
    // A set that reports elsewhere is still registered, but its tree starts empty. Members that
    // are not paths become null in the cast, which the tree refuses with -1. Nothing is noted for
    // members present at registration.
    if (!ReportsElsewhere(*set, *this))
        for (QORBaseUnknown* member : *set)
            tree->Add(QORKindCast<QORPathElement>(member));
    m_sets.Add({NumberOf(set), NumberOf(tree)}, 1);
    return S_OK;
}

HRESULT QORGlobalXSO::RemXSO(QORXSO* set) {
    const int index = m_sets.Find(NumberOf(set));
    if (index < 0)
        return E_FAIL;
    // The tree goes first, because `TreeAt` finds it through the entry removed next.
    delete TreeAt(index);
    m_sets.Rem(index);
    // Otherwise the current pointers would still lead to the removed set and its deleted tree.
    if (set == m_currentSet) {
        m_currentSet = nullptr;
        m_currentTree = nullptr;
    }
    return S_OK;
}

QORXSO* QORGlobalXSO::operator[](int index) const {
    return m_sets[index] ? reinterpret_cast<QORXSO*>(m_sets[index]->key) : nullptr;
}

QORPathTree* QORGlobalXSO::TreeAt(int index) const {
    return m_sets[index] ? reinterpret_cast<QORPathTree*>(m_sets[index]->value) : nullptr;
}

HRESULT QORGlobalXSO::SetCurrentXSO(QORXSO* set) {
    if (!set)
        return E_FAIL;
    const int index = m_sets.Find(NumberOf(set));
    // If the index leads to no entry, both pointers become null and the call fails; the former
    // current set is not kept.
    m_currentSet = (*this)[index];
    m_currentTree = TreeAt(index);
    return m_currentSet ? S_OK : E_FAIL;
}

int QORGlobalXSO::AddElement(QORBaseUnknown* path) {
    // Sets an open batch aside so that this path is reported alone. With A and B waiting, adding C
    // sends C at once and leaves A and B for `EndAddElements`. The batch is put back before the
    // dispatch, so calls made in response find it in place.
    QORRef<QORAddEltNotif> openBatch = std::move(m_additions);
    const int added = AddElements(path);
    if (auto notification = std::exchange(m_additions, std::move(openBatch)))
        p_Dispatch(notification.Detach());
    return added;
}

int QORGlobalXSO::AddElements(QORBaseUnknown* path) {
    auto* asPath = QORKindCast<QORPathElement>(path);
    // The tree answers 0 for a path it has and -1 for null, so neither is noted.
    if (WorkingTree().Add(asPath) != 1)
        return 0;
    Note(m_additions, *asPath);
    return 1;
}

void QORGlobalXSO::EndAddElements() {
    if (m_additions)
        p_Dispatch(m_additions.Detach());
}

// Returns the stored path, which may be another object than the argument, or null. The caller gets
// no reference with it.
QORPathElement* QORGlobalXSO::RemoveElement(QORBaseUnknown* path) {
    QORRef<QORRemEltNotif> openBatch = std::move(m_removals);
    QORPathElement* removed = RemoveElements(path);
    if (auto notification = std::exchange(m_removals, std::move(openBatch)))
        p_Dispatch(notification.Detach());
    return removed;
}

QORPathElement* QORGlobalXSO::RemoveElements(QORBaseUnknown* path) {
    QORPathElement* removed = nullptr;
    if (const auto* asPath = QORKindCast<QORPathElement>(path))
        WorkingTree().Remove(asPath, &removed);
    if (removed)
        Note(m_removals, *removed);
    return removed;
}

void QORGlobalXSO::EndRemoveElements() {
    if (m_removals)
        p_Dispatch(m_removals.Detach());
}

// A null path clears the whole tree; no notification is sent.
void QORGlobalXSO::Empty() {
    WorkingTree().Remove(nullptr);
}

// The upper part of a stored path counts as found: with A/B/C stored, A/B gives 1, though
// `GetStoredPath` gives null for it. Without a current tree the answer is 0.
int QORGlobalXSO::Find(const QORPathElement* path) const {
    return m_currentTree && m_currentTree->IsPartOf(path);
}

QORPathElement* QORGlobalXSO::GetStoredPath(const QORPathElement& path) const {
    return m_currentTree ? m_currentTree->GetStoredPath(path) : nullptr;
}

QORSO* QORGlobalXSO::Extract(const QORBaseUnknown* object) const {
    return m_currentTree ? m_currentTree->Extract(object) : nullptr;
}

QORRep* QORGlobalXSO::BuildRep(float x, float y) const {
    if (m_sets.Size() == 0)
        return nullptr;
    auto* bag = new QOR2DBagRep;
    // Stacks the drawings downwards. An empty tree draws nothing and takes no room. The height is
    // asked for after `BuildRep`, which measures the tree.
    for (int index = 0; QORPathTree* tree = TreeAt(index); ++index) {
        if (QORRep* drawing = tree->BuildRep(x, y)) {
            bag->AddChild(drawing);
            y -= tree->GetTotalHeight();
        }
    }
    return bag;
}

// Preselection is the default context; `QORGlobalHSO` replaces it with highlighting.
void QORGlobalXSO::p_Dispatch(QORNotification* notification) {
    HandToManager(notification, QORPreselectionContext);
}

void QORGlobalHSO::p_Dispatch(QORNotification* notification) {
    HandToManager(notification, QORHighlightContext);
}
