/*
 * Keeps the newest sample of the given events: Synchronize empties the mailbox and keeps the last
 * sample, or a null event when there was none.
 */
#include "qor/vr/QORVREventIterator.h"

#include "platform/vr/PostOffice.h"

QORVREventIterator::QORVREventIterator(const QORVREventList& events)
    : m_mailbox(std::make_unique<qor::Mailbox>(events, qor::Mailbox::Kind::Latest)) {}

QORVREventIterator::~QORVREventIterator() = default;

void QORVREventIterator::Synchronize() {
    const QORVREventList samples = m_mailbox->Take().samples;
    m_newest = samples.empty() ? nullptr : samples.back();
}
