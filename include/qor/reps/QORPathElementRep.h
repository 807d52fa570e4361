#pragma once

#include <cstddef>

#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORVizBasePathElementRep.h"

/// What both path-element reps add to their base: the model path that they stand for.
template <class Base>
class QOR_VIS_API QORRepOfModelPath : public Base {
public:
    /// An empty path when it was given none.
    QORPathElement& GetPathElement() const;

    /// Marks the rep of a selection set, which follows its path when the reps on it are rebuilt.
    void SetCSOOperationRep(int on) { m_isOperationRep = on != 0; }
    int IsCSOOperationRep() const { return m_isOperationRep; }

    /// From the C heap. The further arguments are ignored.
    static void* operator new(std::size_t size, void* = nullptr, void* = nullptr, int = 0);
    static void operator delete(void* block);
    static void operator delete(void* block, void*, void*, int) { operator delete(block); }

protected:
    QORRepOfModelPath(const QORPathElement* path, QORRepPath& repPath);

    /// Has the manager generate the rep path anew. On failure the old one stays.
    HRESULT UpdateRepPath() override;

    QORRef<QORPathElement> m_path;

private:
    bool m_isOperationRep = false;
};

extern template class QORRepOfModelPath<QORVizBasePathElementRep>;
extern template class QORRepOfModelPath<QORVizBasePathElement2DRep>;

/// Shows one model path apart from the model's own reps: highlighted, preselected, or for a manipulator.
/// It keeps a reference on both paths, which must therefore be on the heap.
class QOR_VIS_API QORPathElementRep : public QORRepOfModelPath<QORVizBasePathElementRep> {
    QOR_DECLARE_CLASS(QORPathElementRep)

public:
    QORPathElementRep(const QORPathElement& path, QORRepPath& repPath) : QORRepOfModelPath(&path, repPath) {}
    /// Either may be null.
    QORPathElementRep(const QORPathElement* path, QORRepPath* repPath);

    /// With one reference for the caller, or null.
    void GetElementPath(QORPathElement*& path) const { path = QORRef(m_path).Detach(); }
};

/// The same in a 2D viewpoint.
class QOR_VIS_API QORPathElement2DRep : public QORRepOfModelPath<QORVizBasePathElement2DRep> {
    QOR_DECLARE_CLASS(QORPathElement2DRep)

public:
    QORPathElement2DRep(const QORPathElement& path, QORRepPath& repPath) : QORRepOfModelPath(&path, repPath) {}

    /// With one reference for the caller; or null and `E_FAIL`.
    HRESULT GetElementPath(QORPathElement*& path) const;
};
