#pragma once

#include "qor/system/QORNotification.h"

/// A notification that knows when it happened.
class QOR_PLATFORM_API QORTimeStampedEvent : public QORNotification {
    QOR_DECLARE_CLASS(QORTimeStampedEvent)

public:
    /// The header word: the time of the event on the application's clock, in milliseconds.
    unsigned GetHeader() const { return m_header; }
    void SetHeader(unsigned header) { m_header = header; }

private:
    unsigned m_header = 0;
};
