#include "qor/input/QORVisualizationScheduler.h"

#include <algorithm>

#include "qor/input/QORGraphicWindow.h"

QORVisualizationScheduler* QORVisualizationScheduler::GetInstance() {
    // Never destroyed: windows may outlive every static.
    static auto* const instance = new QORVisualizationScheduler;
    return instance;
}

void QORVisualizationScheduler::DoDrawJob() {
    const int job = m_jobCount++;
    // A frame's subscribers may destroy or schedule any window, so the queue is read afresh each time.
    while (!m_requests.empty() && m_requests.front().job <= job) {
        QORGraphicWindow* window = m_requests.front().window;
        m_requests.erase(m_requests.begin());
        window->FlushFrame();
    }
}

void QORVisualizationScheduler::Schedule(QORGraphicWindow& window) {
    if (std::ranges::find(m_requests, &window, &Request::window) == m_requests.end())
        m_requests.push_back({&window, m_jobCount});
    m_idleTask.Request();
}

void QORVisualizationScheduler::Unschedule(QORGraphicWindow& window) {
    std::erase_if(m_requests, [&](const Request& request) { return request.window == &window; });
    if (m_requests.empty())
        m_idleTask.Cancel();
}
