#include <cstring>

#include "qor/manager/QORShowGraphNotification.h"
#include "qor/manager/QORShowNotif.h"

QOR_IMPLEMENT_CLASS(QORShowNotif, QORNotification)

const char* QORShowGraphNotification::IsA() const {
    return "QORShowGraphNotification";
}

int QORShowGraphNotification::IsAKindOf(const char* className) const {
    if (!className)
        return 0;
    return std::strcmp(className, QORShowGraphNotification::IsA()) == 0 || QORNotification::IsAKindOf(className);
}
