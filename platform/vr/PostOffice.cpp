/*
 * Sorts the samples of all drivers into the mailboxes that take their events, from which the
 * owners fetch them with Take. One mutex, that of the PostOffice, guards the drivers, the list of
 * mailboxes and the changing state of each Mailbox. Whatever changes the mailboxes or their kinds
 * calls ShareOutFocus under that lock, since focus decides who gets a sample.
 */
#include "platform/vr/PostOffice.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr std::size_t kBacklog = 256;
/// More button changes than anybody makes while an application is busy.
constexpr std::size_t kButtonBacklog = 16384;

/// A later sample makes up for a lost pose or slider value, but not for a lost press or release.
bool IsButton(const QORVRDeviceEvent& sample) {
    // A single integer or boolean counts as a button; a sample with two booleans, or with any
    // double, does not.
    return sample.GetDoubleCount() == 0 && sample.GetIntegerCount() + sample.GetBooleanCount() <= 1;
}

}  // namespace

Mailbox::Mailbox(QORVREventList events, Kind kind, std::function<void()> onChange)
    : m_events(std::move(events)), m_onChange(std::move(onChange)), m_kind(kind) {
    PostOffice& office = PostOffice::Get();
    const std::scoped_lock lock(office.m_mutex);
    office.m_mailboxes.push_back(this);
    // May already call onChange, before the constructor returns: a mailbox that gives way starts
    // with the focus and loses it here if a subscriber takes one of its events.
    office.ShareOutFocus();
}

Mailbox::~Mailbox() {
    PostOffice& office = PostOffice::Get();
    const std::scoped_lock lock(office.m_mutex);
    std::erase(office.m_mailboxes, this);
    // Gives the focus back to mailboxes that had yielded to this one.
    office.ShareOutFocus();
}

void Mailbox::SetKind(Kind kind) {
    PostOffice& office = PostOffice::Get();
    const std::scoped_lock lock(office.m_mutex);
    m_kind = kind;
    office.ShareOutFocus();
}

Mailbox::Contents Mailbox::Take() {
    const std::scoped_lock lock(PostOffice::Get().m_mutex);
    // The samples and the news of a lost device are handed over once; the focus is a lasting state
    // and stays.
    Contents contents{{m_samples.begin(), m_samples.end()}, m_hasFocus, std::exchange(m_deviceLeft, false)};
    m_samples.clear();
    return contents;
}

bool Mailbox::Takes(const QORVRDeviceEvent& event) const {
    return std::ranges::any_of(m_events, [&](const QORVRDeviceEvent& taken) { return taken.IsSameEvent(event); });
}

bool Mailbox::TakesAny(const QORVREventList& events) const {
    return std::ranges::any_of(events, [this](const QORVRDeviceEvent& event) { return Takes(event); });
}

void Mailbox::Put(const QORVRDeviceEvent& sample) {
    if (m_kind == Kind::Latest)
        m_samples.clear();
    // From 256 samples on, the oldest that is no button makes room: with a press in front and
    // poses behind it, the press stays and the first pose goes. If all are buttons the queue grows
    // on to 16384 before it loses its oldest.
    if (m_samples.size() >= kBacklog) {
        if (const auto oldest = std::ranges::find_if_not(m_samples, IsButton); oldest != m_samples.end())
            m_samples.erase(oldest);
        else if (m_samples.size() >= kButtonBacklog)
            m_samples.pop_front();
    }
    m_samples.push_back(sample);
    Notify();
}

// Runs with the post office locked, so the callback must not call Take or SetKind itself: the
// mutex is not recursive.
void Mailbox::Notify() const {
    if (m_onChange)
        m_onChange();
}

PostOffice& PostOffice::Get() {
    // Left alive on purpose at exit, when static objects such as the link to an outside broker
    // still report their drivers gone.
    static PostOffice& office = *new PostOffice;
    return office;
}

std::vector<Driver> PostOffice::GetDrivers() {
    const std::scoped_lock lock(m_mutex);
    return m_drivers;
}

void PostOffice::OnDriver(const Driver& driver) {
    const std::scoped_lock lock(m_mutex);
    m_drivers.push_back(driver);
}

void PostOffice::OnSample(const QORVRDeviceEvent& sample) {
    const std::scoped_lock lock(m_mutex);
    for (Mailbox* mailbox : m_mailboxes) {
        // A sample for a mailbox without focus is not kept for later.
        if (mailbox->m_hasFocus && mailbox->Takes(sample))
            mailbox->Put(sample);
    }
}

void PostOffice::OnDriverGone(int driverId) {
    const std::scoped_lock lock(m_mutex);
    const auto driver = std::ranges::find(m_drivers, driverId, &Driver::id);
    if (driver == m_drivers.end())
        return;
    // The driver's events tell which mailboxes are concerned, so it is erased only after this
    // loop.
    for (Mailbox* mailbox : m_mailboxes) {
        if (mailbox->TakesAny(driver->events)) {
            mailbox->m_deviceLeft = true;
            mailbox->Notify();
        }
    }
    m_drivers.erase(driver);
}

// The caller must hold the lock. Only subscribers are rivals, so two mailboxes that give way can
// share an event.
void PostOffice::ShareOutFocus() {
    for (Mailbox* mailbox : m_mailboxes) {
        const auto isRival = [&](const Mailbox* other) {
            return other->m_kind == Mailbox::Kind::Subscriber && other->TakesAny(mailbox->m_events);
        };
        const bool hasFocus = mailbox->m_kind != Mailbox::Kind::GivesWay || std::ranges::none_of(m_mailboxes, isRival);
        // Owners are told only when the focus really changes.
        if (hasFocus != std::exchange(mailbox->m_hasFocus, hasFocus))
            mailbox->Notify();
    }
}

}  // namespace qor
