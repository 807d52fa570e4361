#pragma once

#include "qor/input/QORViewpointEditor.h"

class QOR3DViewpoint;
class QORMathTransformation;
class QORRep;

/// Examines a model: turns a 3D viewpoint about its target, translates and zooms it. In the viewpoint's gravity mode
/// it turns about the viewer's vertical and never goes over the pole.
class QOR_PLATFORM_API QORBasic3DViewpointEditor : public QORViewpointEditor {
    QOR_DECLARE_CLASS(QORBasic3DViewpointEditor)

public:
    /// What the left button does. Walking and flying need a `QOR3DViewpointEditor`.
    enum Mode : int {
        RotateMode = 0,
        RollMode = 1,
        ZoomMode = 2,
        ZoomAreaMode = 3,
        LookAtMode = 4,
        TranslateMode = 5,
        TurnHeadMode = 6,
        StandardMode = 10,  ///< Nothing.
        WalkMode = 13,
        FlyMode = 14,
    };

    QORBasic3DViewpointEditor(const QORString& name, QOR3DViewpoint& viewpoint, int mode = StandardMode);
    ~QORBasic3DViewpointEditor() override;

    int GetMode() const { return m_mode; }
    /// Between the modes and the types of `QORViz3DViewer::StartViewpointManipulation`. A type without a mode gives
    /// `StandardMode`, a mode without a type -1.
    static Mode ModeOf(int manipulationType);
    static int ManipulationTypeOf(int mode);

    /// While a tracked hand moves the viewpoint, the editor leaves it alone.
    void SetHandTrackingMode(int on) { m_handTracking = on != 0; }
    int GetHandTrackingMode() const { return m_handTracking; }
    /// While a tracked head moves the viewpoint, the editor does not level the horizon.
    void SetHeadTrackingMode(int on) { m_headTracking = on != 0; }
    int GetHeadTrackingMode() const { return m_headTracking; }

protected:
    /// One column of both tables.
    struct Binding {
        using Method = void (QORBasic3DViewpointEditor::*)();

        Action mouseCode, keyCode;
        Method start, mouse, key, stop;
    };

    void InitActionPointers() override;
    void Bind(Gesture gesture, const Binding& binding);

    /// Also makes what is under the pointer the target.
    void Focus() override;
    /// `Start`, with a mark on the target until `StopRoll` or `StopAndPickTarget`.
    virtual void StartAndDisplayTarget();
    virtual void StopRoll();
    /// Also makes what is now at the centre the target.
    virtual void StopAndPickTarget();
    /// About the target, and about the sight.
    virtual void MouseRotate();
    virtual void MouseRoll();
    /// Turn the head.
    virtual void DriveRoll();
    virtual void KeyRoll();
    /// Move the eye and the target along the sight.
    virtual void DriveZoom();
    virtual void KeyZoom();

    std::optional<Gesture> GetModeGesture() const override;
    bool IsAllowed(Gesture gesture) const override;
    void Shift(const QORMathVector& by) override;
    double GetWorkingDepth() const override;
    void TurnModel(const QOR4x4Matrix& rotation) override;

    /// For handlers only.
    QOR3DViewpoint& Camera() const;
    QORMathVector GetVertical() const;
    bool KeepsLevel() const;
    /// Turns the camera about `center`: to the left and upwards, in radians.
    void Turn(double left, double up, const QORMathPoint& center, bool keepLevel);

private:
    void MoveCamera(const QORMathTransformation& move);
    void TakeTargetDepthAt(const QORMathPoint2Df& pixel);
    void HideTarget();

    std::unique_ptr<QORRep> m_targetMark;
    int m_mode;
    bool m_handTracking = false;
    bool m_headTracking = false;
};
