/*
 * Registers the specialised QORModify notifications and lets each copy itself as its own class. A
 * Clone restates the change through the constructor, so a new field must be added to both, or
 * copies will lack it.
 */
#include "qor/contract/QORModifications.h"

QOR_IMPLEMENT_CLASS(QORModifyGeometry, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyLayer, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyLayerFilter, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyPickAttribut, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyReloadVisProperties, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyRemoveRep, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyShowAttribut, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyUpdate, QORModify)
QOR_IMPLEMENT_CLASS(QORModifyWithHighlight, QORModify)

QORModelNotification* QORModifyGeometry::Clone() const {
    // Built from the model id and not from GetObject as the other classes here are;
    // QORModifyMatrix hands its id on in the same way.
    return new QORModifyGeometry(GetModelId());
}

QORModelNotification* QORModifyLayer::Clone() const {
    // The layer has to go along with the interface identifier, whereas QORModifyLayerFilter has
    // just the object and the identifier to hand on.
    return new QORModifyLayer(GetObject(), GetInterfaceIID(), m_layer);
}

QORModelNotification* QORModifyLayerFilter::Clone() const {
    return new QORModifyLayerFilter(GetObject(), GetInterfaceIID());
}

QORModelNotification* QORModifyPickAttribut::Clone() const {
    return new QORModifyPickAttribut(GetObject(), m_pick);
}

QORModelNotification* QORModifyReloadVisProperties::Clone() const {
    return new QORModifyReloadVisProperties(GetObject(), kAll);
}

QORModelNotification* QORModifyRemoveRep::Clone() const {
    // Passes on the data object that the original holds, not a duplicate of it.
    return new QORModifyRemoveRep(GetObject(), m_data.Get());
}

QORModelNotification* QORModifyShowAttribut::Clone() const {
    // The two flags are part of the notification's state, so the show value alone would not make a
    // faithful copy.
    return new QORModifyShowAttribut(GetObject(), m_show, m_writingForced, m_undo);
}

QORModelNotification* QORModifyUpdate::Clone() const {
    return new QORModifyUpdate(GetObject(), GetInterfaceIID());
}

QORModelNotification* QORModifyWithHighlight::Clone() const {
    return new QORModifyWithHighlight(GetObject(), 1);
}
