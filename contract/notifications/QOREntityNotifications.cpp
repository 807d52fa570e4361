/*
 * Registers notifications about one model entity and gives each a Clone that yields its own class.
 * The copies are built from constructor arguments, so state that a notification carries beyond its
 * entity has to be passed on there.
 */
#include "qor/contract/QOREntityNotifications.h"

QOR_IMPLEMENT_CLASS(QORCreate, QORModelEntityNotification)
QOR_IMPLEMENT_CLASS(QORDelete, QORModelEntityNotification)
QOR_IMPLEMENT_CLASS(QORActivateCellNotif, QORModelEntityNotification)
QOR_IMPLEMENT_CLASS(QORDesactivateCellNotif, QORModelEntityNotification)
QOR_IMPLEMENT_CLASS(QORModifyDrawMode, QORModelEntityNotification)
QOR_IMPLEMENT_CLASS(QORModifyFilterShowAttribut, QORModelEntityNotification)

QORModelNotification* QORCreate::Clone() const {
    // The father and the mode go along with the object; the Clone of the parent class would lose
    // them and produce a plain QORModelEntityNotification.
    return new QORCreate(GetObject(), m_father, m_mode);
}

QORModelNotification* QORDelete::Clone() const {
    return new QORDelete(GetObject());
}

QORModelNotification* QORActivateCellNotif::Clone() const {
    return new QORActivateCellNotif(GetObject());
}

QORModelNotification* QORDesactivateCellNotif::Clone() const {
    return new QORDesactivateCellNotif(GetObject());
}

QORModelNotification* QORModifyDrawMode::Clone() const {
    return new QORModifyDrawMode(GetObject(), m_mode);
}

QORModelNotification* QORModifyFilterShowAttribut::Clone() const {
    return new QORModifyFilterShowAttribut(GetObject());
}
