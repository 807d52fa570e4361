#pragma once

#include <memory>

#include "qor/viewers/QOR2DViewer.h"

class QORViewpointIndicator;
namespace qor {
class HistoryButtons;
}

/// The 2D viewer in which the user pans and zooms. With QORViewerNavigationFrames in its viewer style it has buttons
/// to reframe and to go back and forth in the viewpoint history.
class QOR_VIS_API QORNavigation2DViewer : public QOR2DViewer {
    QOR_DECLARE_CLASS(QORNavigation2DViewer)

public:
    /// Any other value acts as `Center`.
    enum ViewpointManipulationType : int { NoManipulation = 0, Translate = 1, Zoom = 2, ZoomArea = 3, Center = 4 };

    QORNavigation2DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle = QORDlgFramePlain,
                          int width = 800, int height = 500, unsigned long viewerStyle = 0);
    ~QORNavigation2DViewer() override;

    /// The user has finished a one-shot manipulation. Carries nothing.
    static const char* NAVIGATION_VIEWPOINT_ACTION_ENDED();

    QOR_DECLARE_RESOURCE(QORNavigation2DViewer, QOR2DViewer)

    void SaveViewpoint() override;
    void DisplayPreviousViewpoint() override;
    void DisplayNextViewpoint() override;

    /// Gives the next drag of the left button to the main viewpoint, in place of any manipulation that is waiting;
    /// `NoManipulation` calls it off, with no event. Does nothing while the main viewpoint is a 3D one.
    virtual void SetViewpointManipulation(ViewpointManipulationType type);

    // Callbacks of the window and the buttons.
    void Create(QORCommand* sender, QORNotification* notification, void* data);
    void ActivateReframe(QORCommand* sender, QORNotification* notification, void* data);

protected:
    virtual void PreviousViewpoint(QORCommand* sender, QORNotification* notification, void* data);
    virtual void NextViewpoint(QORCommand* sender, QORNotification* notification, void* data);
    virtual void EndManipulate(QORCommand* sender, QORNotification* notification, void* data);
    using QOR2DViewer::EndManipulate;

private:
    void BuildButtons();
    void StopManipulation();

    std::unique_ptr<qor::HistoryButtons> m_historyButtons;
    QORWeak<QOR2DViewpointEditor> m_editor;
    QORWeak<QORViewpointIndicator> m_indicator;
    QORWeak<QORIndicator> m_savedIndicator;
};
