#pragma once

#include "qor/system/QORNotification.h"

namespace qor {

/// A notification that says no more than its class name. It lives for ever.
QORNotification* MakeNamedNotification(const char* className);

}  // namespace qor

/// Defines `static QORNotification* Class::Get<Name>Notification()`, of the class "<Class><Name>Notification".
#define QOR_IMPLEMENT_NOTIFICATION(Class, Name)                                                               \
    QORNotification* Class::Get##Name##Notification() {                                                       \
        static QORNotification* const notification = qor::MakeNamedNotification(#Class #Name "Notification"); \
        return notification;                                                                                  \
    }
