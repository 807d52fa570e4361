/*
 * Measures drawing speed by turning the main 3D camera round its target and adding up the time of
 * each frame. InitRotatePerfo starts a run and requests the first step; each Step moves the
 * camera, draws at once, adds the durations and requests the next, until the event announces the
 * end. The sums outlive the run, so GetValues can be called from that event.
 */
#include "qor/input/QORVisuRotatePerfo.h"

#include <algorithm>

#include "qor/input/QORVizViewer.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DViewpoint.h"

QOR_IMPLEMENT_CLASS(QORVisuRotatePerfo, QOREventSubscriber)
QOR_IMPLEMENT_EVENT(QORVisuRotatePerfo, END_ROTATE_PERFO)

namespace {

QORMathVectorf DirectionOf(int axis, const QOR3DViewpoint& camera) {
    if (axis == QORVisuRotatePerfo::Horizontal)
        return camera.GetRightDirection();
    // Any axis other than Horizontal and Sight means the up direction.
    return axis == QORVisuRotatePerfo::Sight ? camera.GetSightDirection() : camera.GetUpDirection();
}

}  // namespace

/// The camera's way round the scene. While it lives, the viewer is set up to be measured.
class QORVisuRotatePerfo::Run {
public:
    // The axis is taken from m_start, and the former timer use is read through m_window before it
    // is changed, so the order of the members matters.
    Run(QORVizViewer& viewer, int steps, float degrees, int axis, bool dynamic)
        : m_window(&viewer.GetSupport()),
          m_camera(&viewer.GetMain3DViewpoint()),
          m_start(viewer.GetMain3DViewpoint()),
          m_axis(DirectionOf(axis, m_start)),
          m_stepAngle(degrees * QORDegreeToRadian),
          m_steps(steps),
          m_formerTimerUse(m_window->GetTimerUse()),
          m_dynamic(dynamic) {
        m_window->SetTimerUse(1);
    }
    // A copy would put the timer use back twice, the first time while the run still goes on.
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    ~Run() {
        // The window and the camera are held weakly, since the viewer may be destroyed during the
        // run.
        if (m_window)
            m_window->SetTimerUse(m_formerTimerUse);
        if (m_dynamic && m_camera)
            m_camera->StopAnimation();
    }

    bool IsOver() const { return m_done == m_steps; }

    /// Each position is worked out from the first, so that a whole turn ends where it began.
    void Advance() {
        // With steps of 10 degrees, the third call turns the starting camera by -30 degrees,
        // whatever rounding the first two left.
        const QOR4x4Matrix turn = QOR4x4Matrix::Rotation(-m_stepAngle * ++m_done, m_axis, m_start.GetTarget());
        if (m_dynamic && m_camera)
            m_camera->StartAnimation();
        if (m_camera)
            m_camera->Set(turn * m_start.GetOrigin(), turn * m_start.GetSightDirection(),
                          turn * m_start.GetUpDirection());
    }

private:
    QORWeak<QORGraphicWindow> m_window;
    QORWeak<QOR3DViewpoint> m_camera;
    QOR3DViewpoint m_start;
    QORMathVectorf m_axis;
    double m_stepAngle;
    int m_steps;
    int m_done = 0;
    int m_formerTimerUse;
    bool m_dynamic;
};

QORVisuRotatePerfo::QORVisuRotatePerfo(QORVizViewer* viewer) : m_viewer(viewer) {}

QORVisuRotatePerfo::~QORVisuRotatePerfo() = default;

void QORVisuRotatePerfo::InitRotatePerfo(int steps, float degrees, int axis, int levelOfDetail) {
    // A refused request leaves a run under way untouched.
    if (!m_viewer || steps < 1)
        return;
    // The former run first gives the viewer back as it found it.
    m_run.reset();
    m_viewer->StopViewpointAnimation();
    m_run = std::make_unique<Run>(*m_viewer.Get(), steps, degrees, axis, levelOfDetail == Dynamic);

    // The first sum is for the whole frame; the others follow the pass container, and AddFrame
    // counts on that order.
    m_sums.assign(1, QORVizDuration("Frame"));
    for (const QORPass& pass : QORSupport::GetPassContainer())
        m_sums.emplace_back(pass.GetName());
    m_nextStep.Request();
}

// Hands out totals, not means: 720 ms over 36 steps is 20 ms a frame. The array is allocated here
// and belongs to the caller, who frees it with delete[].
void QORVisuRotatePerfo::GetValues(QORVizDuration*& durations, int& count) const {
    count = static_cast<int>(m_sums.size());
    durations = new QORVizDuration[m_sums.size()];
    std::ranges::copy(m_sums, durations);
}

/// Whoever hears of the move or of the frame may release this object, or destroy the viewer.
void QORVisuRotatePerfo::Step() {
    const QORRef<QORVisuRotatePerfo> keepAlive(this);
    m_run->Advance();
    if (m_viewer)
        m_viewer->GetSupport().Draw();
    // Without a viewer the run is dropped, and no end is announced.
    if (!m_viewer)
        return m_run.reset();

    AddFrame(m_viewer->GetSupport().GetLastDuration());
    if (!m_run->IsOver())
        return m_nextStep.Request();
    // The run goes before the event, so that subscribers find the timer use restored and may start
    // another run.
    m_run.reset();
    GetCallbackManager()->DispatchCallbacks(END_ROTATE_PERFO());
}

void QORVisuRotatePerfo::AddFrame(const QORVizDuration& frame) {
    auto sum = m_sums.begin();
    sum->AddTime(frame.GetCPUTime(), frame.GetElapsedTime());
    // Passes are matched by position: the first child of the frame goes to the second sum, and so
    // on.
    for (const QORVizDuration& pass : frame.GetChildList())
        (++sum)->AddTime(pass.GetCPUTime(), pass.GetElapsedTime());
}
