#pragma once

#include <memory>
#include <optional>

#include "qor/commands/QORCommand.h"
#include "qor/maths/QOR4x4Matrix.h"

class QOR3DViewer;
class QOR3DViewpoint;
class QORDlgNotify;
class QORIVrcInfo;
class QORPositionCalibration;
class QORVizViewer;
class QORVRDeviceEvent;
class QORVRDispatcherOnIdle;
namespace qor {
struct Screen;
}

/// Makes the main viewpoint of a 3D viewer, and its two stereo viewpoints, follow the user's head. The samples reach
/// it as the viewer's `VIEWPORT_EVENT` and `POSITION_EVENT`, which others may hear too.
class QOR_VIS_API QORViewerTracking : public QORCommand {
public:
    enum TrackingMode : int {
        ScreenMode = 0,       ///< The screen stays where it is in the model, and the eye moves in front of it.
        HeadMountedMode = 1,  ///< The whole view moves with the head.
    };

    /// `viewer` is not referenced.
    explicit QORViewerTracking(QOR3DViewer* viewer);
    ~QORViewerTracking() override;

    /// The event is that of the VR configuration, else of the settings; the two names change nothing. When no running
    /// driver has it, a message tells the user so and tracking stays off.
    void ViewpointTracking(int on, QORUnicodeString* deviceName = nullptr, QORUnicodeString* eventName = nullptr);
    int IsViewpointTracking() const { return m_on; }

    int GetTrackingMode() const { return m_mode; }
    /// Ignores what is no `TrackingMode`. Samples set the mode too.
    void SetTrackingMode(int mode);
    /// 0 stands for 1. In screen mode each sample sets it; a start takes it from the environment variable `VRCamera`.
    void SetModelUnitPerTrackerUnit(float scale) { m_scale = scale == 0 ? 1 : scale; }
    float GetModelUnitPerTrackerUnit() const { return m_scale; }

    /// Makes that pose of the head the neutral one; null takes the next sample's.
    void ResetFoot(QOR4x4Matrix* head);
    /// How far the head is from its neutral pose, in model units.
    const QOR4x4Matrix& GetHeadToFootMatrix() const { return m_stance.headToFoot; }
    void GetTrackingHeadMatrixInModel(QOR4x4Matrix& head, float& scale) const;

private:
    /// In the tracker's coordinates.
    struct Eyes {
        QORMathPointf middle;
        QORMathPointf left;
        QORMathPointf right;
    };
    /// What head-mounted tracking gathers between a start and a stop.
    struct Stance {
        QOR4x4Matrix foot;
        QOR4x4Matrix headToFoot;
        bool footResetPending = true;
        std::optional<QOR4x4Matrix> levelHead;  ///< The first pose seen in gravity mode.
    };

    void SwitchOn();
    void SwitchOff();
    void StopFollowing();
    void EnumVRDevicesForVRTracking(QORIVrcInfo* configuration);
    void SubscribingToVREvent(const QORVRDeviceEvent& event);
    void SetHeadTrackingMode(bool on);
    void InitTracking();

    void OnVRTrackingEvent(QORNotification* notification);
    void OnVRPositionEvent(QORNotification* notification);
    void OnVRLostEvent();
    void PassOn(const char* event, QORNotification* notification);
    void VRErrorPanel(QORCommand* sender, QORNotification* notification, void* data);

    void InterpretVREvent(QORNotification* notification);
    void InterpretVRPositionEvent(QORNotification* notification);
    void ViewpointModifiedInTracking();
    Eyes EyesOf(const QOR4x4Matrix& head) const;
    void FollowScreen(const qor::Screen& screen, const Eyes& eyes);
    void FollowHead(QOR4x4Matrix head, const Eyes& eyes, float angle);
    void SetHeadInModel(const QOR4x4Matrix& head);

    void ScreenTracking(const qor::Screen& screen, const Eyes& eyes);
    void HMDTracking(QOR4x4Matrix head, Eyes eyes, float angle);
    void KeepLevel(QOR4x4Matrix& head, Eyes& eyes);

    QORWeak<QOR3DViewer> m_viewer;
    /// These two outlast the viewer, whose destructor switches tracking off.
    QORWeak<QORVizViewer> m_vizViewer;
    QORWeak<QOR3DViewpoint> m_viewpoint;
    QORWeak<QORDlgNotify> m_notice;

    QORRef<QORVRDispatcherOnIdle> m_dispatcher;
    QORRef<QORPositionCalibration> m_calibration;
    QORCallback m_viewpointSubscription = 0;
    bool m_on = false;
    bool m_updating = false;  ///< The viewpoint's modifications are this object's own.

    TrackingMode m_mode = ScreenMode;
    float m_scale = 1;
    std::optional<float> m_halfViewHeight;
    Stance m_stance;

    // The last sample, which is applied again when somebody else moves the viewpoint.
    std::optional<Eyes> m_eyes;
    std::unique_ptr<qor::Screen> m_screen;
    QOR4x4Matrix m_rawHead;
    float m_headMountedAngle = 0;

    QOR4x4Matrix m_headInModel;
    QOR4x4Matrix m_headInViewpoint;
    float m_headScale = 1;
};
