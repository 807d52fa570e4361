/*
 * Extends an object path with the viewer, point and normals of a pick and serves them by class id
 * through FindElement. A sub path cut from it keeps a clone of the full path; later GetSubPath
 * calls on the sub path go to that clone, while SetOffsetForSearch reaches both. Once
 * CleanReference has dropped the viewer, viewer ids are left to the base class.
 */
#include "qor/manager/QORGraphicPathElement.h"

#include "qor/scene/QORGraphicElement.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QOR3DViewer.h"

QOR_IMPLEMENT_CLASS(QORGraphicPathElement, QORPathElement)

QORGraphicPathElement::QORGraphicPathElement(QORBaseUnknown* object, QORViewer* viewer, QORMathPointf pickPoint,
                                             QORMathDirectionf normal, QORMathDirectionf globalNormal)
    : QORPathElement(object),
      m_viewer(viewer),
      m_pickPoint(pickPoint),
      m_normal(normal),
      m_globalNormal(globalNormal) {}

QORGraphicPathElement::QORGraphicPathElement(const QORPathElement& path) : QORPathElement(path) {}

QORGraphicPathElement* QORGraphicPathElement::Clone() const {
    return new QORGraphicPathElement(*this);
}

// The caller owns a reference to the answer: the viewer's is taken and detached, while the point
// and normals are new objects at each call.
QORBaseUnknown* QORGraphicPathElement::FindElement(const IID& id) const {
    if (QORBaseUnknown* viewer = m_viewer.Get())
        for (const QORMetaClass* kind : {QORViewer::MetaObject(), QOR2DViewer::MetaObject(), QOR3DViewer::MetaObject()})
            if (id == kind->GetClassId() && viewer->IsAKindOf(kind))
                return QORRef(viewer).Detach();
    if (id == QORGraphicElementIntersection::ClassId())
        return new QORGraphicElementIntersection(m_pickPoint);
    if (id == QORGraphicElementGlobalNormale::ClassId())
        return new QORGraphicElementGlobalNormale(QORMathDirection(m_globalNormal));
    if (id == QORGraphicElementNormale::ClassId())
        return new QORGraphicElementNormale(QORMathDirection(m_normal));
    return QORPathElement::FindElement(id);
}

QORPathElement* QORGraphicPathElement::GetSubPath(const QORListValQORString& names, int& nameIndex) const {
    if (m_original)
        return m_original->GetSubPath(names, nameIndex);
    // The base cuts a clone, so the answer is a graphic path too.
    QORPathElement* subPath = QORPathElement::GetSubPath(names, nameIndex);
    // The clone has no original of its own, as this method would have returned above, so no chain
    // of originals builds up here. The adopted reference ends with this statement, and the sub
    // path holds its own.
    if (subPath)
        subPath->SaveOriginalPath(QORAdopt(Clone()).Get());
    return subPath;
}

void QORGraphicPathElement::SetOffsetForSearch(int offset) {
    if (m_original)
        m_original->SetOffsetForSearch(offset);
    QORPathElement::SetOffsetForSearch(offset);
}

void QORGraphicPathElement::SaveOriginalPath(QORPathElement* original) {
    // A path that was its own original would keep itself alive and send GetSubPath into endless
    // recursion.
    if (original && original != this)
        m_original = QORRef(original);
}

QORPathElement* QORGraphicPathElement::GetOriginalPath() const {
    return QORRef(m_original).Detach();
}

void QORGraphicPathElement::CleanReference(const char* /*event*/, void* /*publisher*/,
                                           QORNotification* /*notification*/, void* /*data*/, int /*callback*/) {
    if (QORBaseUnknown* viewer = m_viewer.Address())
        RemoveSubscriberCallbacks(this, viewer);
    m_viewer = nullptr;
}
