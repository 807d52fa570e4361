/*
 * Notification about visualization properties, sent under the QORIVisProperties interface with the
 * path, geometry type, property type and values.
 */
#include "qor/contract/QORModifyVisProperties.h"

#include "qor/contract/QORIVisProperties.h"

QOR_IMPLEMENT_CLASS(QORModifyVisProperties, QORModify)

QORModifyVisProperties::QORModifyVisProperties(QORBaseUnknown* object, const QORPathElement& path, int geometryType,
                                               QORVisPropertyType type, const QORVisPropertiesValues& values)
    : QORModify(object, IID_QORIVisProperties, /*repWillDie=*/0),
      m_path(path),
      m_geometryType(geometryType),
      m_type(type),
      m_values(values) {}

QORModelNotification* QORModifyVisProperties::Clone() const {
    auto* clone = new QORModifyVisProperties(GetObject(), m_path, m_geometryType, m_type, m_values);
    // The constructor has no argument for this field, so it is carried over by hand; otherwise the
    // copy would keep the constructor's value.
    clone->m_undoRedo = m_undoRedo;
    return clone;
}
