#pragma once

#include "qor/maths/QORMathDirectionf.h"
#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QORPathElement.h"

class QORNotification;
class QORViewer;

/// A model path that knows where, and in which viewer, it was picked.
class QOR_VIS_API QORGraphicPathElement : public QORPathElement {
    QOR_DECLARE_CLASS(QORGraphicPathElement)

public:
    /// `object` and `viewer` may be null. The viewer is not kept alive.
    QORGraphicPathElement(QORBaseUnknown* object, QORViewer* viewer, QORMathPointf pickPoint, QORMathDirectionf normal,
                          QORMathDirectionf globalNormal = {1.f, 0.f, 0.f});
    explicit QORGraphicPathElement(const QORPathElement& path);

    QORGraphicPathElement* Clone() const override;

    using QORPathElement::FindElement;
    /// Also answers the class identifiers of the viewer, `QORGraphicElementIntersection`, `QORGraphicElementNormale`
    /// and `QORGraphicElementGlobalNormale`.
    QORBaseUnknown* FindElement(const IID& id) const override;
    QORBaseUnknown* FindObject(const IID& id) const override { return FindElement(id); }
    /// The sub-path remembers the whole path, from which its own sub-paths are cut in turn.
    QORPathElement* GetSubPath(const QORListValQORString& names, int& nameIndex) const override;
    void SetOffsetForSearch(int offset) override;

    /// Null is ignored.
    void SaveOriginalPath(QORPathElement* original) override;
    QORPathElement* GetOriginalPath() const override;

    /// Such a path never has a context.
    void SetInteractiveContext(QORVisInteractiveContext /*context*/) override {}
    QORVisInteractiveContext GetInteractiveContext() const override { return QORNoContext; }

    /// A callback that forgets the viewer and ends this path's subscriptions to it.
    void CleanReference(const char* event, void* publisher, QORNotification* notification, void* data, int callback);

private:
    QORWeak<QORBaseUnknown> m_viewer;
    QORMathPointf m_pickPoint;
    QORMathDirectionf m_normal{1.f, 0.f, 0.f};
    QORMathDirectionf m_globalNormal{1.f, 0.f, 0.f};
    QORRef<QORPathElement> m_original;
};
