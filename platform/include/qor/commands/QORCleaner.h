#pragma once

#include "qor/QORExport.h"

class QORBaseUnknown;
class QORCommand;

/// Destroys things once the event that doomed them is over: at the end of the clock's next turn.
class QOR_PLATFORM_API QORCleaner {
public:
    QORCleaner() = delete;

    /// Takes over one reference on `object`, which the caller may go on using until it returns to the event loop.
    static void DeleteOnTransactionEnd(QORBaseUnknown* object);

    /// Destroys all that waits, and all that this dooms in turn. Does nothing while a notification is being
    /// delivered. The clock calls it; so may a program without an event loop, when no doomed object is in use.
    static void Flush();

private:
    friend class QORCommand;

    static void Doom(QORCommand& command);
    static bool IsFlushing();
};
