#pragma once

#include "qor/commands/QORClock.h"
#include "qor/input/QORBasic3DViewpointEditor.h"
#include "qor/maths/QORMathVectorf.h"

/// Also walks and flies. In those styles the rotate gesture steers for as long as its button is held, the harder the
/// further the pointer is from where it began: sideways turns; up walks forward or, flying, climbs. The rotate keys
/// turn the head, and zooming moves forward.
class QOR_PLATFORM_API QOR3DViewpointEditor : public QORBasic3DViewpointEditor {
    QOR_DECLARE_CLASS(QOR3DViewpointEditor)

public:
    enum NavigationStyle : int { ExamineStyle = 0, WalkStyle = 1, FlyStyle = 2 };

    QOR3DViewpointEditor(const QORString& name, QOR3DViewpoint& viewpoint, int mode = StandardMode);

    /// Unknown styles are ignored.
    void SetNavigationStyle(int style);
    int GetNavigationStyle() const { return m_style; }

    /// Faster by that many steps, slower when negative; two steps double the speed.
    void ChangeFlySpeed(int steps);

    /// In the frame of the eye, where forward is -z: model units a second; and radians a second, x upwards and y to
    /// the right. Both are zero unless the user is steering.
    void GetSpeeds(QORMathVectorf& translation, QORMathVectorf& rotation) const;

protected:
    void InitActionPointers() override;

private:
    void BindSteering(Gesture gesture, void (QOR3DViewpointEditor::*steer)());
    void StartSteering();
    void SteerWalk();
    void SteerFlight();
    void StopSteering();
    void Advance();
    QORMathVector2D GetDeflection() const;
    double GetFullSpeed() const;

    QORTimer m_timer;
    QORClock::Duration m_lastTick{};
    double m_forwardSpeed = 0;
    double m_leftTurnSpeed = 0;
    double m_climbSpeed = 0;
    int m_style = ExamineStyle;
    int m_speedSteps = 0;
    bool m_flying = false;
};
