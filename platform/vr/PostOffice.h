#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/vr/Driver.h"

namespace qor {

/// Where the samples of some events wait for the user-interface thread.
class Mailbox {
public:
    enum class Kind {
        Latest,      ///< Keeps one sample, and takes the focus from nobody.
        Subscriber,  ///< Keeps a backlog.
        GivesWay,    ///< Likewise, but gets nothing while a Subscriber takes one of its events.
    };

    struct Contents {
        QORVREventList samples;
        bool hasFocus = true;
        bool deviceLeft = false;
    };

    /// `onChange` is called on any thread, with the post office locked.
    Mailbox(QORVREventList events, Kind kind, std::function<void()> onChange = {});
    ~Mailbox();
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    void SetKind(Kind kind);
    Contents Take();

private:
    friend class PostOffice;

    bool Takes(const QORVRDeviceEvent& event) const;
    bool TakesAny(const QORVREventList& events) const;
    void Put(const QORVRDeviceEvent& sample);
    void Notify() const;

    const QORVREventList m_events;
    const std::function<void()> m_onChange;
    // Guarded by the post office's lock.
    Kind m_kind;
    std::deque<QORVRDeviceEvent> m_samples;
    bool m_hasFocus = true;
    bool m_deviceLeft = false;
};

/// The application's end of the broker: it knows the drivers and sorts their samples into the mailboxes.
class PostOffice final : public DriverListener {
public:
    /// Never destroyed.
    static PostOffice& Get();

    std::vector<Driver> GetDrivers();

    void OnDriver(const Driver& driver) override;
    void OnSample(const QORVRDeviceEvent& sample) override;
    void OnDriverGone(int driverId) override;

private:
    friend class Mailbox;

    void ShareOutFocus();

    std::mutex m_mutex;
    std::vector<Driver> m_drivers;
    std::vector<Mailbox*> m_mailboxes;
};

}  // namespace qor
