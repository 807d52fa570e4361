/*
 * Adds walking and flying to the 3D editor, where the stroke sets speeds and not positions. While
 * such a gesture lasts, mouse steps turn the deflection from its starting point into speeds, and a
 * timer calls Advance to move the camera by speed times elapsed time. Stopping the gesture stops
 * the timer and zeroes the speeds. The navigation style decides whether the rotate and zoom
 * gestures are steered this way too.
 */
#include "qor/input/QOR3DViewpointEditor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/input/editors/Modification.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DViewpoint.h"

QOR_IMPLEMENT_CLASS(QOR3DViewpointEditor, QORBasic3DViewpointEditor)

namespace {

using namespace std::chrono_literals;
using Self = QOR3DViewpointEditor;

constexpr QORClock::Duration kTick = 20ms;
/// After a slow frame the camera goes on from where it was, rather than jump.
constexpr QORClock::Duration kLongestTick = 250ms;
constexpr double kFocusesPerSecond = 0.5;
constexpr double kFullTurnSpeed = QORPI / 3;
constexpr int kMostSpeedSteps = 20;

}  // namespace

QOR3DViewpointEditor::QOR3DViewpointEditor(const QORString& name, QOR3DViewpoint& viewpoint, int mode)
    : QORBasic3DViewpointEditor(name, viewpoint, mode) {}

void QOR3DViewpointEditor::SetNavigationStyle(int style) {
    if (style < ExamineStyle || style > FlyStyle || style == m_style)
        return;
    Rebind();
    m_style = style;
}

void QOR3DViewpointEditor::ChangeFlySpeed(int steps) {
    const int before = m_speedSteps;
    // The sum is made in long long, so that a huge `steps` is clamped and does not overflow.
    m_speedSteps = int(std::clamp<long long>(1LL * before + steps, -kMostSpeedSteps, kMostSpeedSteps));
    // Rescales a movement under way by the steps really taken: two steps double it, and from 19 a
    // request for 5 takes only 1, a factor of 1.41.
    m_forwardSpeed *= std::exp2((m_speedSteps - before) / 2.0);
}

void QOR3DViewpointEditor::GetSpeeds(QORMathVectorf& translation, QORMathVectorf& rotation) const {
    translation = {0, 0, float(-m_forwardSpeed)};
    rotation = {float(m_climbSpeed), float(-m_leftTurnSpeed), 0};
}

void QOR3DViewpointEditor::InitActionPointers() {
    // The base's bindings come first, because those below replace some of them.
    QORBasic3DViewpointEditor::InitActionPointers();
    BindSteering(Walk, &Self::SteerWalk);
    BindSteering(Fly, &Self::SteerFlight);
    if (m_style == ExamineStyle)
        return;

    BindSteering(Rotate, m_style == WalkStyle ? &Self::SteerWalk : &Self::SteerFlight);
    SetActionCode(Keyboard, Rotate, KeyTurnHeadAction);
    SetHandler(KeyStep, Rotate, &Self::KeyRoll);
    SetHandler(MouseStep, Zoom, &Self::DriveZoom);
    SetHandler(KeyStep, Zoom, &Self::KeyZoom);
}

void QOR3DViewpointEditor::BindSteering(Gesture gesture, void (QOR3DViewpointEditor::*steer)()) {
    SetActionCode(Mouse, gesture, SteerAction);
    SetHandler(StartStep, gesture, &Self::StartSteering);
    SetHandler(MouseStep, gesture, steer);
    SetHandler(StopStep, gesture, &Self::StopSteering);
}

void QOR3DViewpointEditor::StartSteering() {
    // The first tick measures from here; an older value would count the time between gestures.
    m_lastTick = QORClock::Now();
    // Ticks go on while the mouse rests, so holding a deflection keeps the camera moving. The
    // timer ends itself when the viewpoint or the viewer has gone.
    m_timer.StartRepeating(kTick, [this] {
        if (!GetViewpoint() || !GetViewer())
            return m_timer.Stop();
        Run(static_cast<Handler>(&Self::Advance));
    });
    Start();
}

void QOR3DViewpointEditor::SteerWalk() {
    const QORMathVector2D deflection = GetDeflection();
    m_flying = false;
    m_forwardSpeed = deflection.y * GetFullSpeed();
    m_leftTurnSpeed = -deflection.x * kFullTurnSpeed;
}

void QOR3DViewpointEditor::SteerFlight() {
    const QORMathVector2D deflection = GetDeflection();
    m_flying = true;
    m_forwardSpeed = GetFullSpeed();
    m_leftTurnSpeed = -deflection.x * kFullTurnSpeed;
    m_climbSpeed = deflection.y * kFullTurnSpeed;
}

void QOR3DViewpointEditor::StopSteering() {
    m_timer.Stop();
    // Taken before the speeds are cleared. The climb needs no test, since flight has a forward
    // speed as well.
    const bool wasMoving = m_forwardSpeed != 0 || m_leftTurnSpeed != 0;
    m_forwardSpeed = m_leftTurnSpeed = m_climbSpeed = 0;
    // Whoever shows the speeds reads them when the viewpoint changes.
    Camera().StopAnimation(wasMoving);
}

void QOR3DViewpointEditor::Advance() {
    const QORClock::Duration now = QORClock::Now();
    // A frame of one second counts as 0.25, so at speed 2 the camera moves 0.5 and not 2.
    const double seconds =
        std::chrono::duration<double>(std::min(now - std::exchange(m_lastTick, now), kLongestTick)).count();
    QOR3DViewpoint& camera = Camera();
    // Turn and Shift both change the camera; together they are reported once.
    const qor::Modification modification(camera);
    Turn(m_leftTurnSpeed * seconds, m_climbSpeed * seconds, camera.GetOrigin(), !m_flying || KeepsLevel());
    // Walking keeps the height, wherever the eye looks.
    const QORMathVector forward =
        m_flying ? QORMathVector(camera.GetSightDirection()) : Cross(GetVertical(), camera.GetRightDirection());
    // Normalized, so that a tilted camera walks no slower.
    Shift(forward.Normalized() * (m_forwardSpeed * seconds));
}

/// With y up; full, that is 1, half the height of the view away from where the gesture began.
QORMathVector2D QOR3DViewpointEditor::GetDeflection() const {
    const QORMathVector2D offset = GetStroke().current - GetStroke().first;
    const double full = GetProjection().viewport.height / 2.0;
    // In a view 600 high, 150 pixels upwards give y = 0.5, and 300 or more give 1. The sign of y
    // turns because window coordinates grow downwards.
    return {std::clamp(offset.x / full, -1.0, 1.0), std::clamp(-offset.y / full, -1.0, 1.0)};
}

double QOR3DViewpointEditor::GetFullSpeed() const {
    // Proportional to the depth, so the pace suits the size of what is viewed: at depth 10 it is 5
    // a second, and with two speed steps 10.
    return kFocusesPerSecond * GetWorkingDepth() * std::exp2(m_speedSteps / 2.0);
}
