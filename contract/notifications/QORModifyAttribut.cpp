/*
 * Registers the attribute and colour modifications and copies them, the first with attribute,
 * interface, kind and path, the second with its colour.
 */
#include "qor/contract/QORModifyAttribut.h"

QOR_IMPLEMENT_CLASS(QORModifyAttribut, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyColor, QORModifyAttribut)

QORModelNotification* QORModifyAttribut::Clone() const {
    return new QORModifyAttribut(GetObject(), m_attribute, GetInterfaceIID(), m_kind, m_path);
}

QORModelNotification* QORModifyColor::Clone() const {
    return new QORModifyColor(GetObject(), m_color);
}
