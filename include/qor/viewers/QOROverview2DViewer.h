#pragma once

#include <memory>

#include "qor/viewers/QOR2DViewer.h"

namespace qor {
class OverviewFrame;
}

/// Shows the whole 2D scene of a main viewer, with a frame around the part which that viewer shows. Dragging pans the
/// main view, a click centres it, and the two corner handles zoom it.
class QOR_VIS_API QOROverview2DViewer : public QOR2DViewer {
public:
    /// `mainViewer` is not owned. Without it, or once it has died, the overview does nothing.
    QOROverview2DViewer(QORDialog* parent, QORViewer* mainViewer, const QORString& name,
                        unsigned long frameStyle = QORDlgFramePlain, int width = 400, int height = 250,
                        unsigned long viewerStyle = 0);
    ~QOROverview2DViewer() override;

    /// Fits the scene and the frame again. It happens by itself after each frame of the main viewer.
    void Update();

private:
    void UpdateViewpoint();
    void ManipulateOverview(int grip, int step);
    void DragFrame(int step);
    void DragHandle(int grip, int step);
    QOR2DBoundingBox GetMainView() const;

    QORWeak<QORViewer> m_main;
    std::unique_ptr<qor::OverviewFrame> m_frame;
    float m_startZoom = 1;
    float m_startWidth = 0;
    bool m_clickPending = false;
};
