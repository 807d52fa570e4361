/*
 * Links a path through the model to the path of reps that displays it, with one template serving
 * the 3D and the 2D base class. UpdateRepPath has the manager generate a new rep path and puts it
 * in place only on success, so a failure leaves the old one.
 */
#include "qor/reps/QORPathElementRep.h"

#include <cstdlib>
#include <new>

#include "qor/manager/QORVisManager.h"
#include "qor/scene/QORRepPath.h"

QOR_IMPLEMENT_CLASS(QORPathElementRep, QORVizBasePathElementRep)
QOR_IMPLEMENT_CLASS(QORPathElement2DRep, QORVizBasePathElement2DRep)

template <class Base>
QORRepOfModelPath<Base>::QORRepOfModelPath(const QORPathElement* path, QORRepPath& repPath)
    : Base(repPath), m_path(const_cast<QORPathElement*>(path)) {}

template <class Base>
void* QORRepOfModelPath<Base>::operator new(std::size_t size, void*, void*, int) {
    // The block comes from malloc, so the operator delete below has to return it with free.
    void* block = std::malloc(size);
    return block ? block : throw std::bad_alloc();
}

template <class Base>
void QORRepOfModelPath<Base>::operator delete(void* block) {
    std::free(block);
}

template <class Base>
QORPathElement& QORRepOfModelPath<Base>::GetPathElement() const {
    // All reps without a path share this one object.
    static QORPathElement none;
    return m_path ? *m_path : none;
}

template <class Base>
HRESULT QORRepOfModelPath<Base>::UpdateRepPath() {
    const QORRepPath* stale = this->GetRepPath();
    QORVisManager* manager = QORVisManager::GetVisManager();
    if (!m_isOperationRep || !stale || !manager)
        return E_FAIL;
    const auto fresh = QORMake<QORRepPath>();
    const HRESULT result = manager->GenerateRepPathFromPathElement(
        GetPathElement(), stale->GetViewpoint(), *fresh, stale->GetInteractiveContext(), QORGenerateHighlightLook, 1);
    if (SUCCEEDED(result))
        this->SetRepPath(fresh.Get());
    return result;
}

// The template's bodies stand in this source file, so other sources can link only against these
// two instances.
template class QORRepOfModelPath<QORVizBasePathElementRep>;
template class QORRepOfModelPath<QORVizBasePathElement2DRep>;

QORPathElementRep::QORPathElementRep(const QORPathElement* path, QORRepPath* repPath)
    : QORRepOfModelPath(path, repPath ? *repPath : *QORMake<QORRepPath>()) {
    // The base class needs a path to be constructed, so it got a temporary one, which is taken
    // away again here.
    if (!repPath)
        SetRepPath(nullptr);
}

HRESULT QORPathElement2DRep::GetElementPath(QORPathElement*& path) const {
    // Detach leaves the caller with a reference of its own to release.
    path = QORRef(m_path).Detach();
    return path ? S_OK : E_FAIL;
}
