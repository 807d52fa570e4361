#pragma once

#include "qor/manager/QORSO.h"
#include "qor/system/QORCallbackManager.h"
#include "qor/system/QORRef.h"

/// A set that changes in batches and tells its subscribers. This base class drops each finished batch and so stays
/// empty: use `QORHSO` or `QORPSO`. Null objects are ignored.
class QOR_VIS_API QORXSO : public QORCallbackManager {
    QOR_DECLARE_CLASS(QORXSO)

public:
    QORXSO() = default;
    QORXSO(const QORXSO&) = delete;
    QORXSO& operator=(const QORXSO&) = delete;
    /// Leaves the viewpoints that it is attached to. It releases no member: call `Empty` first.
    ~QORXSO() override;

    /// The event of every change. Its notification is a `QORCsoBatchNotification`, and its data the set.
    static const char* GetConnexion();
    /// The class names of the notifications.
    static const char* GetQORAddElement();
    static const char* GetQORAddElements();
    static const char* GetQORRemoveElement();
    static const char* GetQORRemoveElements();
    static const char* GetQOREmptyElements();

    /// A batch of one, in place of any that is open.
    virtual void AddElement(QORBaseUnknown* object);
    /// Puts `object` in the open batch, which `EndAddElements` commits. It is referenced: paths belong on the heap.
    virtual void AddElements(QORBaseUnknown* object);
    virtual void EndAddElements();
    virtual void RemoveElement(QORBaseUnknown* object);
    virtual void RemoveElements(QORBaseUnknown* object);
    virtual void EndRemoveElements();
    virtual void Empty();

    /// Also 1 for a path that equals a member.
    int IsMember(const QORBaseUnknown* object) const { return m_members.FindThoroughly(QORImplOf(object)) != nullptr; }
    int GetSize() const { return m_members.Size(); }

    // No reference is added; past the end the answer is null.

    QORBaseUnknown* operator[](int index) const { return m_members[index]; }
    void InitElementList() const { m_members.Rewind(); }
    QORBaseUnknown* NextElement() const { return m_members.Next(); }
    /// The one that `NextElement` gives next.
    QORBaseUnknown* GetCurrentElement() const { return m_members.Current(); }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

protected:
    qor::MemberList m_members;  ///< Each with one reference.
    QORRef<QORSO> m_additions;  ///< The open batches, or null.
    QORRef<QORSO> m_removals;
};
