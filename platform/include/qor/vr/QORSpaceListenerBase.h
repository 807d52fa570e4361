#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include "qor/QORExport.h"
#include "qor/maths/QORMathVector.h"

class QORGraphicWindow;

/// What a six-axis controller reports.
struct QORSpaceMessage {
    enum Kind : int { Motion = 1, Button = 2 };

    /// The motion of a controller that is let go.
    static constexpr std::array<double, 16> kRest = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    int kind = Motion;
    std::array<double, 16> matrix = kRest;  ///< Row by row: the three axes, then the translation.
    int button = 0;                         ///< From 1.
    int value = 0;
};

/// Carries messages from any thread to one that waits for them.
class QOR_PLATFORM_API QORThrMessageQueue {
public:
    /// When nobody has taken messages for long, the oldest motion makes room.
    void Post(const QORSpaceMessage& message);
    /// Returns when there is a message, or after `limit`.
    void Wait(std::chrono::milliseconds limit);
    std::vector<QORSpaceMessage> TakeAll();

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::vector<QORSpaceMessage> m_messages;
};

/// How strongly the view answers a six-axis controller. There is one while anybody holds a reference. Any thread.
class QOR_PLATFORM_API QORSpaceCalibration {
public:
    static int IsInstantiated();
    /// With one reference.
    static QORSpaceCalibration* GetInstance();
    void Release();

    std::atomic<double> translationGain = 1.0;
    std::atomic<double> rotationGain = 1.0;

private:
    QORSpaceCalibration() = default;
    ~QORSpaceCalibration() = default;
};

/// Where the host's driver of a six-axis controller hands in what the device reports (see
/// QORSpaceSetDriverInstalled). There is one while anybody holds a reference. Any thread.
class QOR_PLATFORM_API QORSpaceListenerBase {
public:
    /// With one reference.
    static QORSpaceListenerBase* GetInstance();
    void Release();

    /// Says that somebody reads the queue. Until then, and while no window is registered, reports are dropped.
    void Connect();
    /// False when that changes nothing.
    bool RegisterWindow(const QORGraphicWindow* window);
    bool UnregisterWindow(const QORGraphicWindow* window);

    /// One step of motion in the frame of the eye; `rotation` is an axis as long as the angle in radians. Two null
    /// vectors say that the controller was let go.
    void ReportMotion(const QORMathVector& translation, const QORMathVector& rotation);
    void ReportButton(int number, bool pressed);

    QORThrMessageQueue& GetMessageQueue() { return m_queue; }

private:
    QORSpaceListenerBase();
    ~QORSpaceListenerBase();

    void Report(const QORSpaceMessage& message);

    QORSpaceCalibration* const m_calibration;
    QORThrMessageQueue m_queue;
    std::mutex m_mutex;
    std::set<const QORGraphicWindow*> m_windows;
    bool m_connected = false;
};
