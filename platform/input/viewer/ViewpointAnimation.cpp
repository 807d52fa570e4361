/*
 * Moves a viewpoint to a goal camera in timed steps. Both Start overloads lead to Run, which ends
 * any earlier move, copies the two end cameras into a tick and repeats that tick on m_timer. A
 * tick takes its share from the time elapsed, not from the number of ticks, so late ticks do not
 * slow the move. The last one assigns the goal itself, which leaves no rounding error behind.
 */
#include "platform/input/viewer/ViewpointAnimation.h"

#include <cmath>
#include <utility>

#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"

namespace qor {
namespace {

constexpr QORClock::Duration kTick(20);

/// Starts and ends gently.
float Ease(float progress) {
    // Progress 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5. The slope is zero at both ends.
    return progress * progress * (3 - 2 * progress);
}

/// Scales look steady when they change by equal factors.
float BlendScale(float from, float to, float share) {
    // Needs two nonzero values of the same sign. Halfway from 1 to 4 is 1 * 4^0.5 = 2, not 2.5.
    return from * std::pow(to / from, share);
}

/// That share of the shortest turn between two unit vectors. Opposite ones turn about `spareAxis`.
QOR4x4Matrix Turn(const QORMathVectorf& from, const QORMathVectorf& to, const QORMathVectorf& spareAxis, float share) {
    constexpr float kParallel = 1e-5f;
    const QORMathVectorf axis = Cross(from, to);
    // Sine and cosine together keep the angle accurate near 0 and 180 degrees, where an arccosine
    // loses digits.
    const float angle = std::atan2(axis.Norm(), Dot(from, to));
    return QOR4x4Matrix::Rotation(angle * share, axis.Norm() > kParallel ? axis : spareAxis);
}

/// Swings the sight about the moving target, and twists about the sight by what the swing leaves of the turn.
void Blend(const QOR3DViewpoint& from, const QOR3DViewpoint& to, float share, QOR3DViewpoint& result) {
    const QORMathVectorf fromSight = from.GetSightDirection();
    const QORMathVectorf fromUp = from.GetUpDirection();
    const QORMathVectorf toSight = to.GetSightDirection();
    const QOR4x4Matrix fullSwing = Turn(fromSight, toSight, fromUp, 1);
    // Undoing the full swing brings the goal's up direction back square to fromSight, so what
    // still parts it from fromUp is a pure twist about the sight.
    const QORMathVectorf twistedUp = fullSwing.GetInverse() * QORMathVectorf(to.GetUpDirection());
    // The left factor acts first: twist, then swing. At share 1, fromUp goes to twistedUp and from
    // there to the goal's up direction.
    const QOR4x4Matrix turn = Turn(fromUp, twistedUp, fromSight, share) * Turn(fromSight, toSight, fromUp, share);

    const QORMathPointf target = from.GetTarget() + (to.GetTarget() - from.GetTarget()) * share;
    const QORMathVectorf sight = turn * fromSight;
    const float focus = BlendScale(from.GetFocusDistance(), to.GetFocusDistance(), share);
    result.Set(target - sight * focus, sight, turn * fromUp);
    result.SetFocus(focus);
    result.SetAngle(std::lerp(from.GetAngle(), to.GetAngle(), share));
}

void Blend(const QOR2DViewpoint& from, const QOR2DViewpoint& to, float share, QOR2DViewpoint& result) {
    result.SetOrigin(from.GetOrigin() + (to.GetOrigin() - from.GetOrigin()) * share);
    result.SetZoom(BlendScale(from.GetZoom(), to.GetZoom(), share));
}

}  // namespace

void ViewpointAnimation::Start(QOR3DViewpoint& viewpoint, const QOR3DViewpoint& goal, int milliseconds) {
    Run(viewpoint, goal, milliseconds);
}

void ViewpointAnimation::Start(QOR2DViewpoint& viewpoint, const QOR2DViewpoint& goal, int milliseconds) {
    Run(viewpoint, goal, milliseconds);
}

template <class Viewpoint>
void ViewpointAnimation::Run(Viewpoint& viewpoint, const Viewpoint& goal, int milliseconds) {
    Stop();
    m_viewpoint = &viewpoint;
    auto tick = [this, from = viewpoint, to = goal, start = QORClock::Now(), milliseconds] {
        const QORRef<QORBaseUnknown> keepAlive(&m_owner);
        // The cast holds because Run sets the viewpoint and its tick together, and stops the old
        // timer before it does so.
        auto* moved = static_cast<Viewpoint*>(m_viewpoint.Get());
        if (!moved)
            return Stop();
        const auto elapsed = (QORClock::Now() - start).count();
        if (elapsed >= milliseconds) {
            *moved = to;
            return Stop();
        }
        moved->BeginModification();
        Blend(from, to, Ease(static_cast<float>(elapsed) / static_cast<float>(milliseconds)), *moved);
        moved->EndModification();
    };
    m_timer.StartRepeating(kTick, tick);
    viewpoint.StartAnimation();
    // With no time to fill, this first tick already finds elapsed >= milliseconds, so it assigns
    // the goal and stops.
    if (milliseconds <= 0)
        tick();
}

void ViewpointAnimation::Stop() {
    m_timer.Stop();
    // The member is emptied before the call, so a nested Stop finds no viewpoint to stop twice.
    if (QORViewpoint* viewpoint = std::exchange(m_viewpoint, nullptr).Get())
        viewpoint->StopAnimation();
}

}  // namespace qor
