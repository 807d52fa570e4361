/*
 * Carries out the pending additions and removals of a set that the manager draws, and then tells
 * the subscribers. A commit moves its batch out of the set, lets `Submit` run the manager's
 * operation on it, updates `m_members` from the paths that come back, and ends in `Announce`.
 * References travel with the objects: a member holds one, and `Announce` releases one for each
 * object it is given.
 */
#include "qor/manager/QORDrawnSet.h"

#include <utility>

#include "qor/contract/QORCsoNotifications.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"

namespace {

using Manager = l_QORVisManager;

/// The two forms of one of the manager's operations on a set.
struct Operation {
    HRESULT (Manager::*onPath)(QORPathElement*, QORXSO*, QORBaseUnknown**);
    HRESULT (Manager::*onBatch)(QORSO*, QORXSO*, list<QORBaseUnknown>**);
};

// Each method name stands twice because it is overloaded: the type of the field picks the path
// form or the batch form. Contexts other than preselection count as highlighting.
Operation OperationFor(QORInteractiveContext context, bool adding) {
    if (context == QORPreselectionContext)
        return adding ? Operation{&Manager::AddInPSO, &Manager::AddInPSO}
                      : Operation{&Manager::RemoveFromPSO, &Manager::RemoveFromPSO};
    return adding ? Operation{&Manager::AddInHSO, &Manager::AddInHSO}
                  : Operation{&Manager::RemoveFromHSO, &Manager::RemoveFromHSO};
}

bool IsPath(const QORBaseUnknown* object) {
    return QORKindCast<QORPathElement>(object) != nullptr;
}

}  // namespace

void QORDrawnSet::CommitAdditions(bool notify) {
    // The set has no pending batch from here on, so a commit entered again from the manager or a
    // callback does not process this one twice. Without a manager the batch is dropped.
    const QORRef<QORSO> batch = std::move(m_additions);
    if (!batch || !Manager::GetLetterVisManager())
        return;

    Objects drawn;
    const bool attached = Submit(*batch, Change::Addition, drawn);
    auto nextDrawn = drawn.begin();
    Objects added;
    // Walks the batch and `drawn` in step, which relies on `drawn` keeping the batch's order. With
    // batch A, B, C and drawn A, C, the path B is skipped because the manager did not take it.
    // Objects the manager did not handle are added here unless an equal member exists.
    for (QORBaseUnknown* object : *batch) {
        if (nextDrawn != drawn.end() && *nextDrawn == object)
            ++nextDrawn;  // It has come back with the member's reference.
        else if ((attached && IsPath(object)) || m_members.FindThoroughly(object))
            continue;
        else
            object->AddRef();
        m_members.Append(*object);
        // A second reference, for `Announce` to release; the first stays with the member.
        added.push_back(QORRef(object).Detach());
    }
    // A batch of several objects counts as a change even if none was added.
    if (batch->GetSize() > 1 || !added.empty())
        OnContentChanged();
    QORAddElements notification;
    Announce(notification, added, notify);
}

void QORDrawnSet::CommitRemovals(bool notify) {
    const QORRef<QORSO> batch = std::move(m_removals);
    if (!batch || !Manager::GetLetterVisManager())
        return;

    Objects leaving;
    const bool attached = Submit(*batch, Change::Removal, leaving);
    // The manager has answered for the paths if `attached`; the rest are looked up here. The
    // stored member must go on the list, not the equal object from the batch, because
    // `MemberList::Remove` compares addresses.
    for (QORBaseUnknown* object : *batch)
        if (!attached || !IsPath(object))
            if (QORBaseUnknown* member = m_members.FindThoroughly(object))
                leaving.push_back(member);
    if (batch->GetSize() > 1 || !leaving.empty())
        OnContentChanged();
    QORRemoveElements notification;
    // `Remove` hands over the references the members held.
    Announce(notification, m_members.Remove(leaving), notify);
}

void QORDrawnSet::CommitEmptying(QORCsoBatchNotification& notification, bool notify) {
    if (auto* manager = Manager::GetLetterVisManager())
        m_context == QORPreselectionContext ? manager->EmptyPSO(this) : manager->EmptyHSO(this);
    if (GetSize() == 0)
        return;
    OnContentChanged();
    Announce(notification, m_members.RemoveAll(), notify);
}

// False means that the manager has handled nothing, and the caller must treat paths like other
// objects.
bool QORDrawnSet::Submit(QORSO& batch, Change change, Objects& paths) {
    Manager& manager = *Manager::GetLetterVisManager();
    const bool adding = change == Change::Addition;
    const Operation operation = OperationFor(m_context, adding);

    if (batch.GetSize() > 1) {
        list<QORBaseUnknown> answer;
        list<QORBaseUnknown>* out = &answer;
        // This reference is meant for the operation, so it is given back here only on failure.
        batch.AddRef();
        if (FAILED((manager.*operation.onBatch)(&batch, this, &out))) {
            batch.Release();
            return false;
        }
        paths = std::move(answer.Items());
        return true;
    }

    auto* path = QORKindCast<QORPathElement>(batch[0]);
    if (!path)
        return false;
    // A removal uses up one reference to the path if it succeeds. On failure `toConsume` is not
    // detached and releases it on return.
    QORRef<QORPathElement> toConsume(adding ? nullptr : path);
    QORBaseUnknown* answer = nullptr;
    if (FAILED((manager.*operation.onPath)(path, this, &answer)))
        return false;
    static_cast<void>(toConsume.Detach());
    if (answer)
        paths.push_back(answer);
    if (answer && !adding)
        answer->Release();  // The member's own reference keeps it alive.
    return true;
}

void QORDrawnSet::Announce(QORCsoBatchNotification& notification, const Objects& objects, bool notify) {
    if (notify && HasSubscribers(GetConnexion())) {
        for (QORBaseUnknown* object : objects)
            if (auto* path = QORKindCast<QORPathElement>(object))
                notification.elements.Append(path);
        DispatchCallbacks(GetConnexion(), &notification, this);
    }
    // Released after the callbacks, since the notification's elements point at these objects.
    for (QORBaseUnknown* object : objects)
        object->Release();
}
