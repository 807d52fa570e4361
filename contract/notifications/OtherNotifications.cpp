/*
 * Registers the class data of notifications outside the model family and holds no behaviour. Each
 * line ties a class to its parent: the element notifications share QORCsoNotification, while
 * QORRequestNotification hangs under QORVueNotification.
 */
#include "qor/contract/QORCsoNotifications.h"
#include "qor/contract/QOREndReadingNotification.h"
#include "qor/contract/QORRequestNotification.h"

QOR_IMPLEMENT_CLASS(QORCsoNotification, QORNotification)
QOR_IMPLEMENT_CLASS(QORAddElement, QORCsoNotification)
QOR_IMPLEMENT_CLASS(QORRemoveElement, QORCsoNotification)
QOR_IMPLEMENT_CLASS(QORAddElements, QORCsoNotification)
QOR_IMPLEMENT_CLASS(QORRemoveElements, QORCsoNotification)
QOR_IMPLEMENT_CLASS(QOREmptyElements, QORCsoNotification)
QOR_IMPLEMENT_CLASS(QORAddEltNotif, QORCsoNotification)
QOR_IMPLEMENT_CLASS(QORRemEltNotif, QORCsoNotification)
QOR_IMPLEMENT_CLASS(QOREmptyEltNotif, QORCsoNotification)

QOR_IMPLEMENT_CLASS(QOREndReadingNotification, QORNotification)
QOR_IMPLEMENT_CLASS(QORRequestNotification, QORVueNotification)
