#pragma once

#include "qor/system/QORBaseUnknown.h"

/// The base of everything that is sent to subscribers or commands. It belongs to its sender, often on the stack:
/// sending never takes or frees it.
class QOR_PLATFORM_API QORNotification : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORNotification)

public:
    /// The argument tells senders' conventions apart and changes nothing.
    explicit QORNotification(int /*lifetime*/ = 0) {}
};

/// The name of the notification class `name`, made now if there is none: always the same pointer.
QOR_PLATFORM_API const char* QORRetrieveEventName(const char* name, const char* framework);

/// Defines `static const char* Class::EVENT()`, which answers "<Class><EVENT>Evt".
#define QOR_IMPLEMENT_EVENT(Class, EVENT) QOR_IMPLEMENT_NAMED_EVENT(Class, EVENT, #Class #EVENT "Evt")

#define QOR_IMPLEMENT_NAMED_EVENT(Class, EVENT, text)                              \
    const char* Class::EVENT() {                                                   \
        static const char* const name = QORRetrieveEventName(text, QOR_FRAMEWORK); \
        return name;                                                               \
    }
