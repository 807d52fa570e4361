#pragma once

#include <memory>

#include "qor/vr/QORVRDeviceEvent.h"

namespace qor {
class Mailbox;
}

/// Reads the latest sample of some events when its owner chooses, whatever the dispatchers do.
class QOR_PLATFORM_API QORVREventIterator {
public:
    explicit QORVREventIterator(const QORVREventList& events);
    ~QORVREventIterator();

    /// Takes in what has come since the previous call.
    void Synchronize();
    /// The newest sample that the last Synchronize took in; null when it took none. Good until the next.
    QORVRDeviceEvent* Newest() { return m_newest.IsEmpty() ? nullptr : &m_newest; }

private:
    std::unique_ptr<qor::Mailbox> m_mailbox;
    QORVRDeviceEvent m_newest;
};
