/*
 * Compares sub-elements by value: two are equal when index and primitive both match, whatever
 * their addresses.
 */
#include "qor/scene/QORModelForSubElement.h"

QOR_IMPLEMENT_CLASS(QORModelForSubElement, QORBaseUnknown)

int QORModelForSubElement::IsEqual(const QORBaseUnknown* other) const {
    const auto* element = QORKindCast<QORModelForSubElement>(QORImplOf(other));
    return element && element->m_index == m_index && element->m_primitive == m_primitive;
}
