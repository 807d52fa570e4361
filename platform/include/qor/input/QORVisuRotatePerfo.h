#pragma once

#include <memory>
#include <vector>

#include "qor/commands/QORClock.h"
#include "qor/scene/QORVizDuration.h"
#include "qor/system/QORCallbackManager.h"
#include "qor/system/QORRef.h"

class QORVizViewer;

/// Times the frames of a viewer while its scene turns about the target of the main 3D viewpoint. It draws one frame at
/// each idle moment, so the application stays alive during a run. Releasing it, or the viewer's death, ends a run
/// without an event.
class QOR_PLATFORM_API QORVisuRotatePerfo : public QOREventSubscriber {
    QOR_DECLARE_CLASS(QORVisuRotatePerfo)

public:
    /// As they lie on the screen when the run starts.
    enum Axis : int { Vertical = 1, Horizontal = 2, Sight = 3 };
    /// The viewer's quality at rest, or that of a moving viewpoint.
    enum LevelOfDetail : int { Static = 0, Dynamic = 1 };

    explicit QORVisuRotatePerfo(QORVizViewer* viewer);
    ~QORVisuRotatePerfo() override;

    /// After the last frame of a run. Carries no notification.
    static const char* END_ROTATE_PERFO();

    /// Starts a run of `steps` frames, each `degrees` further on, in place of one under way. The scene stays where the
    /// run leaves it. Does nothing for fewer than one step.
    void InitRotatePerfo(int steps, float degrees, int axis, int levelOfDetail);

    /// The sums over the frames of the last run: the whole frames, then each pass of the support. The caller frees the
    /// array with `delete[]`. It is empty before the first run.
    void GetValues(QORVizDuration*& durations, int& count) const;

private:
    class Run;

    void Step();
    void AddFrame(const QORVizDuration& frame);

    QORWeak<QORVizViewer> m_viewer;
    std::unique_ptr<Run> m_run;
    std::vector<QORVizDuration> m_sums;
    QORIdleTask m_nextStep{[this] { Step(); }};
};
