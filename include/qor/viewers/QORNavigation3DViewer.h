#pragma once

#include <memory>
#include <vector>

#include "qor/viewers/QOR3DViewer.h"

class QOR2DDashboardRep;
class QOR3DPicking;
class QORDlgCheckButton;
class QORDlgCombo;
class QORLightSourcePanel;
class QORVisibilityPanel;
namespace qor {
class Ground;
class HistoryButtons;
}  // namespace qor

/// The 3D viewer for exploring a model: the user examines it, walks or flies through it, and can stand it on a ground.
/// With QORViewerNavigationFrames in its viewer style it has a row of buttons for all this; without, every operation
/// still works.
class QOR_VIS_API QORNavigation3DViewer : public QOR3DViewer {
    QOR_DECLARE_CLASS(QORNavigation3DViewer)

public:
    enum ViewpointManipulationType : int { Rotate = 0, LookAt = 2, Translate = 3, Zoom = 4, TurnHead = 5 };
    enum NavigationStyle : int { Examine = 0, Walk = 1, Fly = 2 };
    enum GroundStyle : int {
        NoGround = 0,
        DraggableGround = 1,  ///< One floor, which the user drags along the vertical.
        SixGrounds = 2,       ///< A box around the model and the origin; only its far sides show.
        GridPlane = 3,
    };

    QORNavigation3DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle = QORDlgFramePlain,
                          int width = 800, int height = 500, unsigned long viewerStyle = 0);
    ~QORNavigation3DViewer() override;

    /// For applications to send; the viewer does not.
    static const char* NAVIGATION_WALK_ACTIVATED();
    static const char* NAVIGATION_FLY_ACTIVATED();
    static const char* NAVIGATION_TURN_AROUND_ACTIVATED();
    /// The user has finished a one-shot manipulation. Carries nothing.
    static const char* NAVIGATION_VIEWPOINT_ACTION_ENDED();
    /// Sent by the position device.
    static const char* NAVIGATION_3D_PICKING();

    QOR_DECLARE_RESOURCE(QORNavigation3DViewer, QOR3DViewer)

    void SetMainViewpoint(QORViewpoint& viewpoint) override;
    void SaveViewpoint() override;
    void DisplayPreviousViewpoint() override;
    void DisplayNextViewpoint() override;
    /// Stays off in a parallel view, and with an early visual look.
    void SetOcclusionMode(int mode) override;

    /// Gives the next drag of the left button to the main viewpoint. Stopping it sends no event.
    virtual void StartViewpointManipulation(ViewpointManipulationType type);
    virtual void StopViewpointManipulation();
    /// Opens or closes the light-source panel.
    virtual void SetLightSourcesEditor(int on);
    virtual int IsLightSourcesEditorOn() const;
    /// The overlay that shows heading, pitch and speed.
    virtual void SetDashboardOn();
    virtual void SetDashboardOff();
    virtual int IsDashboard();
    virtual void SetReferenceAxis(int on);
    virtual int IsReferenceAxis();
    /// The ground is sized for what the viewer shows now. A draggable one comes back at the height where it was left.
    /// After `SetGround`, publishing NAVIGATION_GROUND_CHANGE turns it, and the dashboard, to the new vertical.
    virtual void SetGroundStyle(GroundStyle style);
    virtual GroundStyle GetGroundStyle();
    /// Takes a NavigationStyle. Walking and flying bring perspective and the dashboard; examining takes the dashboard
    /// away.
    virtual void SetNavigationStyle(int style);
    virtual int GetNavigationStyle();

    // See QORViz3DViewer.
    void ChangeFlySpeed(int steps);
    QORViewpointEditor* GetManipulatedViewpointEditor() const;
    void SetAxisPickable(int on);
    int IsAxisPickable() const;

    /// The viewer's own, for pointing with a tracked hand; never null.
    QOR3DPicking* Get3DPicking() const { return m_picking.get(); }
    /// Brings the pointer of a relative device back to the middle of the view.
    void ResetPositionDriverCalibration();

    /// Two pointers kept for the caller, and never used. While there is a horizon pilot the background is a horizon.
    void SetZ8GroundPilot(void* pilot) { m_groundPilot = pilot; }
    void* GetZ8GroundPilot() const { return m_groundPilot; }
    void SetZ8HorizonPilot(void* pilot);
    void* GetZ8HorizonPilot() const { return m_horizonPilot; }

    // Callbacks of the window, the buttons and the panels.
    void Create(QORCommand* sender, QORNotification* notification, void* data);
    void ActivateReframe(QORCommand* sender, QORNotification* notification, void* data);
    void PreviousViewpoint(QORCommand* sender, QORNotification* notification, void* data);
    void NextViewpoint(QORCommand* sender, QORNotification* notification, void* data);
    void ActivateGround(QORCommand* sender, QORNotification* notification, void* data);
    void ActivateLight(QORCommand* sender, QORNotification* notification, void* data);
    void ActivateNearfarfog(QORCommand* sender, QORNotification* notification, void* data);
    void LightSourcePanelDestroyed(QORCommand* panel, QORNotification* notification, void* cancelled);
    void VisibilityPopupDestroyed(QORCommand* panel, QORNotification* notification, void* cancelled);

protected:
    /// Builds the style combo and the manipulation buttons under `father`.
    virtual void InitNavigationFrame(QORDialog* father);
    virtual void ChangeNavigationStyle(QORCommand* combo, QORNotification* notification, void* data);
    /// `type` holds the button's ViewpointManipulationType.
    virtual void SetViewpointManip(QORCommand* button, QORNotification* notification, void* type);
    virtual void EndManipulate(const char* event, void* publisher, QORNotification* notification, void* data, int id);
    /// `data` holds 1 when an animation starts, 0 for a modification and -1 when the animation stops.
    virtual void ViewpointChanged(const char* event, void* publisher, QORNotification* notification, void* data,
                                  int id);
    using QOR3DViewer::EndManipulate;

private:
    void BuildToolFrames();
    void FollowViewpoint(QORViewpoint& viewpoint);
    void ReleaseActiveButton();
    void FeedDashboardSpeeds();
    void GroundChanged();
    void GraphicSizeChanged();

    std::unique_ptr<qor::HistoryButtons> m_historyButtons;
    QORWeak<QORDlgCombo> m_styleCombo;
    QORWeak<QORDlgCheckButton> m_lightButton;
    QORWeak<QORDlgCheckButton> m_visibilityButton;
    QORWeak<QORDlgCheckButton> m_groundButton;
    QORWeak<QORDlgCheckButton> m_activeButton;
    std::vector<QORWeak<QORDlgCheckButton>> m_buttonsFor3DOnly;
    QORWeak<QORLightSourcePanel> m_lightPanel;
    QORWeak<QORVisibilityPanel> m_visibilityPanel;

    QORWeak<QOR2DDashboardRep> m_dashboard;
    std::unique_ptr<qor::Ground> m_ground;
    GroundStyle m_groundStyle;

    QORRef<QORCommand> m_positionDriver;
    std::unique_ptr<QOR3DPicking> m_picking;

    void* m_groundPilot = nullptr;
    void* m_horizonPilot = nullptr;
    QORRef<QORBaseUnknown> m_logo;
};
