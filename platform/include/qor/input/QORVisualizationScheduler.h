#pragma once

#include "qor/QORExport.h"
#include "qor/commands/QORClock.h"

#include <vector>

class QORGraphicWindow;

/// Makes the frames that windows have asked for, each once, when the application is idle.
class QOR_PLATFORM_API QORVisualizationScheduler {
public:
    /// Never null.
    static QORVisualizationScheduler* GetInstance();

    /// Makes every frame that is waiting. Frames that their subscribers ask for wait for the next job.
    void DoDrawJob();
    /// How many jobs have begun.
    int GetDrawJobCount() const { return m_jobCount; }

    /// A window that is waiting already keeps its place.
    void Schedule(QORGraphicWindow& window);
    void Unschedule(QORGraphicWindow& window);

private:
    QORVisualizationScheduler() = default;

    struct Request {
        QORGraphicWindow* window;
        int job;  ///< The count of jobs when it was made.
    };

    std::vector<Request> m_requests;
    int m_jobCount = 0;
    QORIdleTask m_idleTask{[this] { DoDrawJob(); }};
};
