#pragma once

#include "qor/manager/QORMemberList.h"

/// Objects in the order they were added, each once and with one reference. Equal paths count as the same object; do
/// not change a path while it is in a set.
class QOR_VIS_API QORSO : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORSO)

public:
    /// Duplicates are refused whatever `noDuplicata` says.
    explicit QORSO(int noDuplicata = 0) : m_noDuplicata(noDuplicata) {}
    QORSO(const QORSO&) = delete;
    QORSO& operator=(const QORSO&) = delete;
    ~QORSO() override;

    /// Keeps the implementation of `object`. `E_FAIL` for null and for a duplicate.
    virtual HRESULT AddElement(QORBaseUnknown* object, int unused = 0);
    virtual void RemoveElement(QORBaseUnknown* object);
    virtual void Empty();
    /// Adds the elements of `other`.
    void Gather(const QORSO& other);

    int IsMember(const QORBaseUnknown* object) const { return m_members.Find(QORImplOf(object)) != nullptr; }
    int IsThereNoDuplicata() const { return m_noDuplicata; }
    int GetSize() const { return m_members.Size(); }

    // No reference is added; past the end the answer is null.

    QORBaseUnknown* operator[](int index) const { return m_members[index]; }
    void InitElementList() const { m_members.Rewind(); }
    QORBaseUnknown* NextElement() const { return m_members.Next(); }
    /// The one that `NextElement` gives next.
    QORBaseUnknown* GetCurrentElement() const { return m_members.Current(); }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    /// A hash that agrees with `Compare`: that of a path comes from its leaf alone.
    static unsigned GetKey(const QORBaseUnknown* element);
    /// 1 for the same object and for equal paths.
    static int Compare(const QORBaseUnknown* first, const QORBaseUnknown* second);

private:
    qor::MemberList m_members;
    int m_noDuplicata;
};
