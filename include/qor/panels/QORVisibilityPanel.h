#pragma once

#include <array>
#include <memory>
#include <optional>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"

class QOR2DManipulator;
class QOR3DViewer;
class QOR3DViewpoint;
class QORDlgCheckButton;
class QORDlgEditor;
class QORDlgFrame;
class QORDlgLabel;
namespace qor {
class ClippingPlan;
}

/// Fixes the near and the far clipping plane of a viewer's main 3D viewpoint, by typing or by dragging them in a plan
/// of the scene, and switches fog. Every change applies at once. Distances are shown in the unit that the setting
/// "LENGTH" of the repository "vmu" names.
///
/// The owner takes OK, Cancel and the window-close notification, which the panel also sends when the viewer dies. It
/// calls `CANCEL` on Cancel, and destroys the panel.
class QOR_VIS_API QORVisibilityPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORVisibilityPanel)

public:
    /// Without a viewer the panel is empty.
    QORVisibilityPanel(QORDialog* parent, QOR3DViewer* viewer, const QORString& name, QORDlgStyle style = 0);
    ~QORVisibilityPanel() override;

    QOR_DECLARE_RESOURCE(QORVisibilityPanel, QORDlgDialog)

    /// Gives the viewer back the clipping and the fog that it had when the panel was made.
    void CANCEL();

private:
    enum Plane : int { Near = 0, Far = 1 };

    struct PlaneControls {
        QORDlgCheckButton* fixed = nullptr;
        QORDlgEditor* distance = nullptr;
    };

    struct Saved {
        int fog = 0;
        int clippingMode = 0;
        std::array<float, 2> distances{};
        float boundedNear = 0;
    };

    QORDlgFrame* BuildPlan();
    QORDlgFrame* BuildPlaneFrame(Plane plane);
    QORDlgFrame* BuildFogFrame();
    QORDlgFrame* BuildWarningFrame();

    QOR3DViewpoint& GetViewpoint() const;
    bool IsPerspective() const;
    void ShowDistance(Plane plane, float millimetres);
    float ReadDistance(Plane plane) const;
    void UpdateViewer();
    void Redraw();

    void ViewModified();
    void ViewerDestroyed();
    void VmuModified();
    void SetClippingMode();
    void SetDistance(Plane plane);
    void EditorLeft(Plane plane);
    void SetOptions();
    void Activate(QORCommand* sender, QORNotification* notification, void* data);
    void Manipulate();
    void EndManipulate();

    QORWeak<QOR3DViewer> m_viewer;
    std::unique_ptr<qor::ClippingPlan> m_plan;
    QORWeak<QOR2DManipulator> m_manipulator;
    std::array<PlaneControls, 2> m_planes;
    QORDlgCheckButton* m_fog = nullptr;
    std::array<QORDlgLabel*, 3> m_warnings{};
    Saved m_saved;
    std::optional<Plane> m_dragged;
};
