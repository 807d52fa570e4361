/*
 * Serves each peer of a broker on a thread of its own, and spreads what the daemons among them
 * declare and send to every listener. Run takes frames off the socket; ServeFrame hands words to
 * ServeWord and integers to ServeSample, and the results go to the shared Switchboard, which calls
 * its listeners with its lock held. A peer that asks to listen is served by an OutsideListener,
 * which queues the news on the daemons' threads and writes it on its own. A daemon must finish its
 * declaration before its samples are accepted.
 */
#include "platform/vr/BrokerConnection.h"

#include <condition_variable>
#include <utility>
#include <variant>

#include "qor/vr/QORVRProtocol.h"

namespace qor {

namespace {

constexpr int kGreetingMilliseconds = 10000;

/// An application in another process. Its news is queued, so that it cannot hold up the daemons by reading slowly.
class OutsideListener final : public DriverListener {
public:
    OutsideListener(QORSockets& sockets, Switchboard& switchboard) : m_sockets(sockets), m_switchboard(switchboard) {
        m_switchboard.AddListener(*this);
    }
    ~OutsideListener() { m_switchboard.RemoveListener(*this); }

    /// Returns when the peer hangs up, talks, or has fallen too far behind.
    void Serve() {
        // The constructor has already queued the drivers that the switchboard knew, so this sends
        // them without waiting. They must go out before the "OK", by which the peer knows that the
        // first list is complete.
        Forward(std::chrono::milliseconds::zero());
        m_sockets << QORVRProtocol::kOk;
        while (m_sockets.Wait(0) == QORSockets::kQuiet)
            Forward(kLivenessPeriod);
    }

    void OnDriver(const Driver& driver) override { Queue(driver); }
    void OnSample(const QORVRDeviceEvent& sample) override { Queue(sample); }
    void OnDriverGone(int driverId) override { Queue(Gone{driverId}); }

private:
    struct Gone {
        int driverId;
    };
    using News = std::variant<Driver, QORVRDeviceEvent, Gone>;

    static constexpr std::size_t kMaxQueued = 16384;
    static constexpr std::chrono::milliseconds kLivenessPeriod{100};

    // Runs on a daemon's thread with the switchboard locked, so it must not write to the socket.
    // When the queue is full the item is dropped and the connection interrupted, so that the peer
    // does not go on with a gap in its news.
    void Queue(News news) {
        const std::scoped_lock lock(m_mutex);
        if (m_queue.size() < kMaxQueued)
            m_queue.push_back(std::move(news));
        else
            m_sockets.Interrupt();
        m_queued.notify_one();
    }

    void Forward(std::chrono::milliseconds patience) {
        std::unique_lock lock(m_mutex);
        m_queued.wait_for(lock, patience, [this] { return !m_queue.empty(); });
        // Takes the whole queue at once and unlocks before writing: a peer that reads slowly then
        // blocks this thread alone, not the callers of Queue. After a wait without news the queue
        // is empty, and nothing is written.
        const std::vector<News> queue = std::exchange(m_queue, {});
        lock.unlock();
        for (const News& news : queue) {
            std::visit([this](const auto& item) { Write(item); }, news);
            m_sockets.Flush();
        }
    }

    // BrokerNews::AddDriver reads these fields in the same order. The positions of the events are
    // not sent, because they follow from the order: the first event is 0, the next 1.
    void Write(const Driver& driver) {
        m_sockets << QORVRProtocol::kDriver << driver.id << driver.name << static_cast<int>(driver.events.size());
        for (const QORVRDeviceEvent& event : driver.events) {
            const QORVREventDeclaration& declared = event.GetDeclaration();
            m_sockets << declared.name << declared.integerCount << declared.booleanCount << declared.doubleCount;
        }
    }

    // Carries no counts, as the peer knows them from the declaration. The order, integers,
    // booleans, doubles, must stay that of Driver::ReadSample.
    void Write(const QORVRDeviceEvent& sample) {
        m_sockets << QORVRProtocol::kSample << sample.GetDeviceDriverID() << sample.GetDeclaration().position;
        for (int value : sample.GetValues().integers)
            m_sockets << value;
        for (int value : sample.GetValues().booleans)
            m_sockets << value;
        for (double value : sample.GetValues().doubles)
            m_sockets << value;
    }

    void Write(Gone gone) { m_sockets << QORVRProtocol::kGone << gone.driverId; }

    QORSockets& m_sockets;
    Switchboard& m_switchboard;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::vector<News> m_queue;
};

}  // namespace

// One lock covers both the registration and the replay, so a driver that arrives meanwhile is told
// once, neither missed nor doubled. Listeners must not call back into the switchboard, whose mutex
// is not recursive.
void Switchboard::AddListener(DriverListener& listener) {
    const std::scoped_lock lock(m_mutex);
    m_listeners.push_back(&listener);
    for (const Driver& driver : m_drivers)
        listener.OnDriver(driver);
}

// Listeners are called under the same lock, so once this returns no call to this one is still
// running and it may be destroyed.
void Switchboard::RemoveListener(DriverListener& listener) {
    const std::scoped_lock lock(m_mutex);
    std::erase(m_listeners, &listener);
}

void Switchboard::OnDriver(const Driver& driver) {
    const std::scoped_lock lock(m_mutex);
    m_drivers.push_back(driver);
    for (DriverListener* listener : m_listeners)
        listener->OnDriver(driver);
}

void Switchboard::OnSample(const QORVRDeviceEvent& sample) {
    const std::scoped_lock lock(m_mutex);
    for (DriverListener* listener : m_listeners)
        listener->OnSample(sample);
}

void Switchboard::OnDriverGone(int driverId) {
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_drivers, [&](const Driver& driver) { return driver.id == driverId; });
    for (DriverListener* listener : m_listeners)
        listener->OnDriverGone(driverId);
}

// The thread is the last member of the class, so Run starts when all that it uses has been
// initialised.
BrokerConnection::BrokerConnection(int descriptor, Switchboard& switchboard)
    : m_sockets(descriptor), m_switchboard(switchboard), m_thread(&BrokerConnection::Run, this) {}

BrokerConnection::~BrokerConnection() {
    // Run may be waiting without a limit for a silent daemon; unless that wait is broken off, the
    // join would last as long.
    m_sockets.Interrupt();
    m_thread.join();
}

void BrokerConnection::Run() {
    // A daemon may be silent for as long as its device is, but a peer must first say who it is.
    int patience = kGreetingMilliseconds;
    while (m_sockets.Wait(patience) == QORSockets::kReadable && ServeFrame())
        patience = QORSockets::kForever;
    WithdrawDriver();
    (m_sockets << QORVRProtocol::kRefused).Flush();
    m_sockets.Interrupt();
    // Comes last, so that whoever sees HasEnded can destroy this object without a long join, and
    // the listeners have by then heard that the driver is gone.
    m_ended = true;
}

bool BrokerConnection::ServeFrame() {
    bool holdsSamples = false;
    do {
        const auto value = m_sockets.Read();
        if (!value)
            return false;
        const auto* word = std::get_if<std::string>(&*value);
        const auto* eventId = std::get_if<int>(&*value);
        // A value that is neither a word nor an integer, such as a double, matches neither branch
        // and ends the connection.
        if (!(word && ServeWord(*word)) && !(eventId && ServeSample(*eventId)))
            return false;
        holdsSamples |= eventId != nullptr;
    } while (!m_sockets.AtFrameEnd());
    // One answer covers all samples of a frame: three samples in one frame bring a single "OK".
    // Words write their own answers.
    if (holdsSamples)
        m_sockets << QORVRProtocol::kOk;
    return true;
}

bool BrokerConnection::ServeWord(const std::string& word) {
    // Comes before the keywords, so that within a declaration any word but the end marker is the
    // name of an event, even if it looks like a command.
    if (m_declaring)
        return ServeDeclaration(word);
    if (word == QORVRProtocol::kBeginEvents) {
        // A new declaration replaces the old driver at once. Until it is finished m_driver is
        // empty, and a sample would end the connection.
        WithdrawDriver();
        m_declaring.emplace(m_name);
        return true;
    }
    if (word == QORVRProtocol::kListen) {
        OutsideListener(m_sockets, m_switchboard).Serve();
        return false;
    }
    // The name is used when the next declaration begins, so it has to come before that. If it is
    // missing or too long, the word is not a ping either, and the peer is dropped.
    const bool named = word == QORVRProtocol::kDaemon && (m_sockets >> m_name).IsGood() &&
                       m_name.size() <= QORVRProtocol::kMaxDriverNameBytes;
    if (!named && word != QORVRProtocol::kPing)
        return false;
    m_sockets << QORVRProtocol::kOk;
    return true;
}

bool BrokerConnection::ServeDeclaration(const std::string& word) {
    if (word == QORVRProtocol::kEndEvents) {
        // Leaves the declaring state and makes samples acceptable in one step; listeners hear of
        // the driver only now, with all its events.
        m_driver = std::exchange(m_declaring, std::nullopt);
        m_switchboard.OnDriver(*m_driver);
        return true;
    }
    if (!m_declaring->ReadEvent(word, m_sockets))
        return false;
    // An event's identifier is its position, so a peer cannot speak for another's device.
    m_sockets << m_declaring->events.back().GetDeclaration().position;
    return true;
}

bool BrokerConnection::ServeSample(int eventId) {
    const auto sample = m_driver ? m_driver->ReadSample(eventId, m_sockets) : std::nullopt;
    if (sample)
        m_switchboard.OnSample(*sample);
    return sample.has_value();
}

void BrokerConnection::WithdrawDriver() {
    // The exchange makes a second call do nothing, so each driver is reported gone once.
    if (const auto driver = std::exchange(m_driver, std::nullopt))
        m_switchboard.OnDriverGone(driver->id);
}

}  // namespace qor
