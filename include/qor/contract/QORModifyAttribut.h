#pragma once

#include <utility>

#include "qor/contract/QORModify.h"
#include "qor/scene/QORPathElement.h"
#include "qor/system/QORRef.h"

/// Which part of an attribute object has changed.
enum QORAttributKind : int {
    QORWholeAttributKind = 0,
    QORPickAttributKind = 1,
    QORMaterialAttributKind = 2,
    QORTextureAttributKind = 3,
    QORShowAttributKind = 4,
};

/// A change made through one of the per-geometry graphic-property interfaces, or through QORIGraphicMaterial.
class QOR_VIS_API QORModifyAttribut : public QORModify {
    QOR_DECLARE_CLASS(QORModifyAttribut)

public:
    /// Holds a reference on `attribute`, which has the new values. They go to the first element of `path` if that
    /// answers the interface, else to the object.
    QORModifyAttribut(QORBaseUnknown* object, QORBaseUnknown_var attribute, const IID& interfaceId,
                      QORAttributKind kind = QORWholeAttributKind, const QORPathElement& path = {})
        : QORModify(object, interfaceId), m_attribute(std::move(attribute)), m_kind(kind), m_path(path) {}

    QORBaseUnknown_var GetAttribut() const { return m_attribute; }
    QORAttributKind GetAttributKind() const { return m_kind; }
    QORPathElement GetPathElement() const { return m_path; }

    QORModelNotification* Clone() const override;

private:
    QORBaseUnknown_var m_attribute;
    QORAttributKind m_kind;
    QORPathElement m_path;
};

/// An object has another colour index. Unless its own `ModifyRep` follows that, its rep is rebuilt.
class QOR_VIS_API QORModifyColor : public QORModifyAttribut {
    QOR_DECLARE_CLASS(QORModifyColor)

public:
    QORModifyColor(QORBaseUnknown* object, int color)
        : QORModifyAttribut(object, {}, IID_QORBaseUnknown), m_color(color) {}

    int GetColor() const { return m_color; }

    QORModelNotification* Clone() const override;

private:
    int m_color;
};
