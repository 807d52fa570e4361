/*
 * Gives model notifications their serial numbers and defines how the basic ones are copied. A
 * notification takes the next number from a shared counter when it is constructed, and each Clone
 * makes a new object of its own class through a constructor.
 */
#include "contract/notifications/SerialNumbers.h"
#include "qor/contract/QORModelNotificationDispatcher.h"
#include "qor/contract/QORModify.h"
#include "qor/contract/QORTransactionNotifications.h"

QOR_IMPLEMENT_META(QORModelNotification, Implementation, QORNotification::MetaObject(), "0")
QOR_IMPLEMENT_CLASS(QORModelEntityNotification, QORModelNotification)
QOR_IMPLEMENT_CLASS(QORModify, QORModelEntityNotification)
QOR_IMPLEMENT_CLASS(QORModelNotificationDispatcher, QORNotificationDispatcher)
QOR_IMPLEMENT_META(QORBeginTransaction, Implementation, QORModelNotification::MetaObject(), "0")
QOR_IMPLEMENT_META(QORBeginTransactionOn, Implementation, QORBeginTransaction::MetaObject(), "0")
QOR_IMPLEMENT_META(QOREndTransaction, Implementation, QORModelNotification::MetaObject(), "0")
QOR_IMPLEMENT_META(QOREndTransactionOn, Implementation, QOREndTransaction::MetaObject(), "0")

int qor::TakeSerialNumber() {
    // With 32-bit integers the result runs from 0 up to 2147483647, then goes on at -2147483648,
    // so a larger number does not prove a later notification.
    static unsigned next = 0;  // unsigned, so that it may wrap
    return static_cast<int>(next++);
}

QORModelNotification::QORModelNotification() : m_id(qor::TakeSerialNumber()) {}

QORModelNotification* QORModelNotification::Clone() const {
    // This constructor takes a number that the next line overwrites, so cloning still uses one up.
    // If 8 is next, cloning notification 5 gives another 5, and the notification after it gets 9.
    auto* clone = new QORModelNotification;
    clone->m_id = m_id;
    return clone;
}

QORModelNotification* QORModelEntityNotification::Clone() const {
    // Hands on the object but, unlike the base Clone, not the serial number.
    return new QORModelEntityNotification(m_object);
}

QORModelNotification* QORModify::Clone() const {
    return new QORModify(GetObject(), *m_interfaceId, m_repWillDie);
}

QORModelNotification* QORBeginTransactionOn::Clone() const {
    return new QORBeginTransactionOn(m_object);
}

QORModelNotification* QOREndTransactionOn::Clone() const {
    return new QOREndTransactionOn(m_object);
}
