#pragma once

#include <vector>

#include "qor/scene/QORPathCursor.h"
#include "qor/scene/QORRepWeakRef.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

class QOR4x4Matrix;
class QORViewpoint;

/// One instance of a rep: the reps that lead to it from a viewpoint, and some of its elements. Counted, yet also a
/// value; a copy takes the cursor along. It keeps nothing alive: a rep or viewpoint that has died reads as null.
class QOR_PLATFORM_API QORRepPath : public QORSysAllocator {
public:
    explicit QORRepPath(QORViewpoint* viewpoint = nullptr);
    QORRepPath(const QORRepPath&) = default;
    QORRepPath& operator=(const QORRepPath&) = default;
    virtual ~QORRepPath() = default;

    unsigned AddRef() const { return ++m_count.value; }
    unsigned Release() const;
    unsigned GetRefCount() const { return m_count.value; }

    QORViewpoint* GetViewpoint() const;
    void SetViewpoint(QORViewpoint* viewpoint);

    /// Adds the next level or, with `brother` and a path that is not empty, one more rep beside the leaf: that is how
    /// a batch is handed to a viewer. Null is ignored.
    void AddRep(QORRep* rep, int brother = 0);
    void RemoveLastRep();
    /// Forgets the reps and the sub-elements.
    void Empty();

    int Size() const { return static_cast<int>(m_reps.size()); }
    /// Null out of range.
    QORRep* operator[](int index) const { return index >= 0 && index < Size() ? m_reps[index]->GetRep() : nullptr; }
    QORRep* GetTopRep() const { return (*this)[0]; }
    QORRep* GetLeafRep() const { return (*this)[Size() - 1]; }
    /// The living reps that were added as brothers.
    list<QORRep> GetBrotherReps() const;
    /// The highest level that holds `rep`, or -1.
    int IndexOf(const QORRep* rep) const;
    bool HasDeadRep() const;
    /// The same reps at the same levels and the same sub-elements.
    bool operator==(const QORRepPath& other) const;

    /// From the coordinates in which the rep at `level` sits to the scene's, as the reps above it are placed now.
    QOR4x4Matrix ComputeMatrixAbove(int level) const;

    // Walking. After an `Init...` the first step gives that end; a step past an end gives null, and one back the end.

    void InitToTopRep() const { m_cursor.ToTop(); }
    void InitToLeafRep() const { m_cursor.ToLeaf(Size()); }
    QORRep* NextChildRep() const { return (*this)[m_cursor.Down(Size())]; }
    QORRep* NextFatherRep() const { return (*this)[m_cursor.Up()]; }
    QORRep* GetCurrentRep() const { return (*this)[m_cursor.Current()]; }
    /// 1 on the top rep; 0 when the cursor is on none.
    int GetCursorPosition() const { return m_cursor.Current() + 1; }

    /// Numbers for the leaf's `GetGeomElement`. Without any, the path stands for the whole leaf.
    std::vector<int>& GetSubElementList() { return m_subElements; }
    const std::vector<int>& GetSubElementList() const { return m_subElements; }
    int HasSubElement() const { return !m_subElements.empty(); }
    /// The last of them, or -1.
    int GetCurrentSubElement() const { return m_subElements.empty() ? -1 : m_subElements.back(); }
    /// Whether one of them is a face.
    int IsMesh() const;

    void SetInteractiveContext(QORInteractiveContext context) { m_context = context; }
    QORInteractiveContext GetInteractiveContext() const { return m_context; }
    /// A furtive path is drawn over the finished picture.
    void SetFurtive(int furtive = 1) { m_furtive = furtive != 0; }
    int GetFurtive() const { return m_furtive; }
    /// Asks that a preselection be drawn with its faces, in depth, like a highlight.
    void SetPSOFaceZ(int on) { m_faceZ = on != 0; }
    int GetPSOFaceZ() const { return m_faceZ; }

private:
    /// Stays with its path when that is copied or assigned.
    struct Count {
        Count() = default;
        Count(const Count&) {}
        Count& operator=(const Count&) { return *this; }

        unsigned value = 1;
    };

    qor::PooledVector<QORRef<QORRepWeakRef>> m_reps;
    qor::PooledVector<QORRef<QORRepWeakRef>> m_brothers;
    std::vector<int> m_subElements;
    QORWeak<QORBaseUnknown> m_viewpoint;
    mutable Count m_count;
    mutable qor::PathCursor m_cursor;
    QORInteractiveContext m_context = QORNoContext;
    bool m_furtive = false;
    bool m_faceZ = false;
};
