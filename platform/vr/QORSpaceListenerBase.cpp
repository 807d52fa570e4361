/*
 * Turns reported motions and button presses into messages and queues them for a reader. The
 * listener and its calibration are shared, counted objects: GetInstance adds a reference, and the
 * last Release deletes the object. Reports are dropped until Connect has been called and a window
 * is registered. A reader waits on the queue and then takes its whole content at once.
 */
#include "qor/vr/QORSpaceListenerBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "qor/maths/QORMathLine.h"
#include "qor/maths/QORMathTransformation.h"

namespace {

/// The one object of a class, for as long as it has references.
template <class T>
class Counted {
public:
    T* Acquire(T* (*make)()) {
        const std::scoped_lock lock(m_mutex);
        // The object is made under the lock, so two threads that ask at once get the same one.
        // After the last Release m_object still holds the old address, but the count is 0 and the
        // next Acquire overwrites it.
        if (m_references++ == 0)
            m_object = make();
        return m_object;
    }

    /// True when the caller has to delete the object.
    bool Release() {
        const std::scoped_lock lock(m_mutex);
        return --m_references == 0;
    }

    bool Exists() {
        const std::scoped_lock lock(m_mutex);
        return m_references > 0;
    }

private:
    std::mutex m_mutex;
    T* m_object = nullptr;
    int m_references = 0;
};

constinit Counted<QORSpaceCalibration> theCalibration;
constinit Counted<QORSpaceListenerBase> theListener;

constexpr std::size_t kMaxQueuedMessages = 1024;

}  // namespace

void QORThrMessageQueue::Post(const QORSpaceMessage& message) {
    const std::scoped_lock lock(m_mutex);
    if (m_messages.size() >= kMaxQueuedMessages) {
        // A full queue gives up its oldest motion, so that button messages survive; only a queue
        // without any motion loses its first message.
        const auto motion = std::ranges::find(m_messages, QORSpaceMessage::Motion, &QORSpaceMessage::kind);
        m_messages.erase(motion == m_messages.end() ? m_messages.begin() : motion);
    }
    m_messages.push_back(message);
    m_posted.notify_all();
}

void QORThrMessageQueue::Wait(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    // A message that came before the call ends the wait at once. After the limit the queue may
    // still be empty, and TakeAll then gives an empty vector.
    m_posted.wait_for(lock, limit, [this] { return !m_messages.empty(); });
}

std::vector<QORSpaceMessage> QORThrMessageQueue::TakeAll() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_messages, {});
}

int QORSpaceCalibration::IsInstantiated() {
    return theCalibration.Exists();
}

QORSpaceCalibration* QORSpaceCalibration::GetInstance() {
    return theCalibration.Acquire([] { return new QORSpaceCalibration; });
}

void QORSpaceCalibration::Release() {
    if (theCalibration.Release())
        delete this;
}

QORSpaceListenerBase::QORSpaceListenerBase() : m_calibration(QORSpaceCalibration::GetInstance()) {}

QORSpaceListenerBase::~QORSpaceListenerBase() {
    m_calibration->Release();
}

QORSpaceListenerBase* QORSpaceListenerBase::GetInstance() {
    return theListener.Acquire([] { return new QORSpaceListenerBase; });
}

void QORSpaceListenerBase::Release() {
    if (theListener.Release())
        delete this;
}

void QORSpaceListenerBase::Connect() {
    const std::scoped_lock lock(m_mutex);
    m_connected = true;
}

bool QORSpaceListenerBase::RegisterWindow(const QORGraphicWindow* window) {
    const std::scoped_lock lock(m_mutex);
    return m_windows.insert(window).second;
}

bool QORSpaceListenerBase::UnregisterWindow(const QORGraphicWindow* window) {
    const std::scoped_lock lock(m_mutex);
    return m_windows.erase(window) != 0;
}

void QORSpaceListenerBase::ReportMotion(const QORMathVector& translation, const QORMathVector& rotation) {
    const double angle = std::sqrt(Dot(rotation, rotation)) * m_calibration->rotationGain;
    // A null vector has no direction, so no axis is built from it. A rotation of (0, 0, 0.1) with
    // a gain of 2 turns by 0.2 around z.
    const auto turn = angle == 0
                          ? QORMathTransformation()
                          : QORMathTransformation(angle, QORMathLine(QORMathPoint(), QORMathDirection(rotation)));
    const QORMathVector rows[] = {turn.GetU(), turn.GetV(), turn.GetW(),
                                  translation * m_calibration->translationGain.load()};
    QORSpaceMessage message;
    // Row n starts at element 4n, so the translation lands in elements 12 to 14, while elements 3,
    // 7, 11 and 15 keep their initial values.
    for (std::size_t row = 0; row < std::size(rows); ++row)
        std::ranges::copy(std::array{rows[row].x, rows[row].y, rows[row].z}, &message.matrix[4 * row]);
    Report(message);
}

void QORSpaceListenerBase::ReportButton(int number, bool pressed) {
    Report({.kind = QORSpaceMessage::Button, .button = number, .value = pressed});
}

void QORSpaceListenerBase::Report(const QORSpaceMessage& message) {
    const std::scoped_lock lock(m_mutex);
    if (m_connected && !m_windows.empty())
        m_queue.Post(message);
}
