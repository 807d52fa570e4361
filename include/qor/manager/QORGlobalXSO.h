#pragma once

#include "qor/manager/QORPathTree.h"
#include "qor/manager/QORSortedList.h"
#include "qor/system/QORRef.h"

class QORAddEltNotif;
class QORNotification;
class QORRemEltNotif;
class QORXSO;

/// The selection sets that are attached to a viewpoint, each with a tree of its paths. It turns the changes of a tree
/// into notifications for the manager. It keeps neither sets nor paths alive.
class QOR_VIS_API QORGlobalXSO : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORGlobalXSO)

public:
    QORGlobalXSO();
    ~QORGlobalXSO() override;

    /// The set's tree starts with the paths that it holds. `E_FAIL` for null and for a registered set.
    HRESULT AddXSO(QORXSO* set);
    HRESULT RemXSO(QORXSO* set);
    /// By rising address; null out of range.
    QORXSO* operator[](int index) const;

    /// An unknown set answers `E_FAIL` and leaves none current.
    HRESULT SetCurrentXSO(QORXSO* set);
    QORXSO* GetCurrentXSO() const { return m_currentSet; }

    // These work on the current set's tree, or without one on a tree that belongs to no set. What is no path is
    // refused. The single forms dispatch at once, the others at the end of their batch, and only if a path came or
    // went.

    /// 1 when the path is new.
    int AddElement(QORBaseUnknown* path);
    int AddElements(QORBaseUnknown* path);
    void EndAddElements();
    /// The equal path that the tree held, or null.
    QORPathElement* RemoveElement(QORBaseUnknown* path);
    QORPathElement* RemoveElements(QORBaseUnknown* path);
    void EndRemoveElements();
    /// Dispatches nothing.
    void Empty();

    // These ask the current set's tree, and answer 0 or null without one.

    /// 1 for a path of the set and for any start of one.
    int Find(const QORPathElement* path) const;
    QORPathElement* GetStoredPath(const QORPathElement& path) const;
    QORSO* Extract(const QORBaseUnknown* object) const;

    /// The trees, one below the other, for the caller to destroy. Null without a set.
    QORRep* BuildRep(float x, float y) const;

protected:
    /// Hands over `notification` and its references on the paths.
    virtual void p_Dispatch(QORNotification* notification);

private:
    QORPathTree& WorkingTree() { return m_currentTree ? *m_currentTree : m_defaultTree; }
    QORPathTree* TreeAt(int index) const;

    QORPathTree m_defaultTree;
    SortedList m_sets;  ///< From each set to its tree, which is owned.
    QORXSO* m_currentSet = nullptr;
    QORPathTree* m_currentTree = nullptr;
    QORRef<QORAddEltNotif> m_additions;
    QORRef<QORRemEltNotif> m_removals;
};

class QOR_VIS_API QORGlobalHSO : public QORGlobalXSO {
    QOR_DECLARE_CLASS(QORGlobalHSO)

protected:
    void p_Dispatch(QORNotification* notification) override;
};

/// Dispatches as its base does, for preselection.
class QOR_VIS_API QORGlobalPSO : public QORGlobalXSO {
    QOR_DECLARE_CLASS(QORGlobalPSO)
};
