#pragma once

#include "qor/commands/QORClock.h"
#include "qor/commands/QORCommand.h"

#include <list>

/// The root of a program's commands and windows.
class QOR_PLATFORM_API QORApplication : public QORCommand {
    QOR_DECLARE_CLASS(QORApplication)

public:
    /// Receives the subscriber, the delay and the data that it was added with.
    using TimeOutFunction = void (*)(QORCommand* subscriber, int milliseconds, void* data);

    /// Becomes the main application for as long as it lives.
    explicit QORApplication(const QORString& name);
    ~QORApplication() override;
    QORApplication(const QORApplication&) = delete;
    QORApplication& operator=(const QORApplication&) = delete;

    /// The application that the host made last; without one, an interactive application that lives for ever.
    static QORApplication* MainApplication();

    /// Calls `function` once after the delay, unless `subscriber` has died. A QORTimer is the simpler way.
    void AddTimeOut(int milliseconds, QORCommand* subscriber, void* data, TimeOutFunction function);
    void RemoveTimeOut(const QORCommand* subscriber, TimeOutFunction function);

    /// The event published when a message box comes up and takes the user's attention.
    static const char* DLGNOTIFYENTER();

    /// Publishes an event of the application, with no notification.
    void Publish(const char* event);

private:
    struct TimeOut {
        const QORCommand* subscriber = nullptr;
        TimeOutFunction function = nullptr;
        QORTimer timer;
    };

    std::list<TimeOut> m_timeOuts;
};
