#pragma once

#include <array>
#include <functional>

#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/system/QORRef.h"

class QOR2DBagRep;
class QOR2DCustomRep;
class QOR2DManipulator;
class QORRep;
class QORViewer;
class QORViewpoint;

namespace qor {

/// The frame that an overview draws around what its main viewer shows, with a handle at two corners, and a shade over
/// the rest. It only reports drags: the overview moves the main view and shows the frame again.
class OverviewFrame {
public:
    /// What can be dragged. The shade counts as the frame.
    enum Grip { Frame, FirstHandle, SecondHandle };
    enum Step { Begin, Move, End };
    using Listener = std::function<void(Grip, Step)>;

    /// `priority` lifts the frame over the reps of its viewpoint; the caller adds `GetRep` to that viewpoint.
    OverviewFrame(QORViewer& overview, int priority, Listener listener);
    ~OverviewFrame();
    OverviewFrame(const OverviewFrame&) = delete;
    OverviewFrame& operator=(const OverviewFrame&) = delete;

    QOR2DBagRep* GetRep() const { return m_bag; }
    void Show(const QOR2DBoundingBox& frame);

    /// The point that a drag of that grip moves. Setting it has no effect on a drag under way.
    QORMathPoint2Df GetPosition(Grip grip) const;
    void SetPosition(Grip grip, const QORMathPoint2Df& position);

    /// Keeps `viewpoint` animated until the drag ends, or this frame dies.
    void AnimateDuringDrag(QORViewpoint& viewpoint);
    bool IsDragged() const { return bool(m_animated); }

private:
    void StopAnimation();
    void Report(Grip grip, Step step);

    QORViewer& m_overview;
    Listener m_listener;
    QOR2DBagRep* m_bag;
    std::array<QOR2DCustomRep*, 3> m_reps{};
    std::array<QORWeak<QOR2DManipulator>, 3> m_manipulators;
    QORWeak<QORViewpoint> m_animated;
};

/// The point of the viewer's main 2D viewpoint at a window pixel, and all that its window shows of that viewpoint.
QORMathPoint2Df FlatPointAt(const QORViewer& viewer, const QORMathPoint2Df& pixel);
QOR2DBoundingBox FlatWindowOf(const QORViewer& viewer);

/// Lets the overview's 2D viewpoint come as close as that of `main` may.
void ShareMaximumZoom(const QORViewer& main, QORViewer& overview);

/// Makes `copy` show the reps and highlights of `source`, and then `last` if there is one.
/// Nothing is touched when the two agree already.
void MirrorReps(const QORViewpoint& source, QORViewpoint& copy, QORRep* last = nullptr);

}  // namespace qor
