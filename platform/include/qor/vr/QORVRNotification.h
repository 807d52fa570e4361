#pragma once

#include <utility>

#include "qor/system/QORNotification.h"
#include "qor/vr/QORVRDeviceEvent.h"

/// The samples that have come for one subscription since it was last called.
class QOR_PLATFORM_API QORVRNotification : public QORNotification {
    QOR_DECLARE_CLASS(QORVRNotification)

public:
    /// Oldest first.
    explicit QORVRNotification(QORVREventList samples = {}) : m_samples(std::move(samples)) {}

    const QORVREventList& GetSamples() const { return m_samples; }

    /// These move the notification's cursor and answer the sample under it; null when there is none.
    QORVRDeviceEvent* Oldest() { return MoveTo(0); }
    QORVRDeviceEvent* Newest() { return MoveTo(m_samples.empty() ? 0 : m_samples.size() - 1); }
    QORVRDeviceEvent* Newer() { return MoveTo(m_cursor + 1); }

private:
    QORVRDeviceEvent* MoveTo(std::size_t position) {
        m_cursor = position;
        return position < m_samples.size() ? &m_samples[position] : nullptr;
    }

    QORVREventList m_samples;
    std::size_t m_cursor = 0;
};
