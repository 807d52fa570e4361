#pragma once

#include <memory>

#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR3DViewer.h"

namespace qor {
class OverviewFrame;
}

/// Shows the whole 3D scene of a main viewer, from the same side and with the same look, with a frame around the part
/// which that viewer shows. Dragging pans the main view, and the two corner handles zoom it.
class QOR_VIS_API QOROverview3DViewer : public QOR3DViewer {
public:
    /// `mainViewer` is not owned. Without it, or once it has died, the overview does nothing.
    QOROverview3DViewer(QORDialog* parent, QORViewer* mainViewer, const QORString& name,
                        unsigned long frameStyle = QORDlgFramePlain, int width = 400, int height = 250,
                        unsigned long viewerStyle = 0);
    ~QOROverview3DViewer() override;

private:
    void UpdateViewer();
    static void ViewerCopy(const QORViewer& from, QORViewer& to);
    void UpdateViewport();
    void UpdateGP();
    /// The frame of that centre and half height, as near as may be shown.
    QOR2DBoundingBox VerifyGP(const QORMathPoint2Df& center, float halfHeight) const;
    void ModifyGP(const QOR2DBoundingBox& frame);
    float GetLeastHalfHeight() const;
    float GetAspect() const;

    void ManipulateOverview(int grip, int step);
    void BeginManipulateCB(int grip);
    void TransManipulateCB();
    void ZoomManipulateCB(int grip);

    /// Between the scene, at the depth of the target, and the 2D viewpoint in which the frame lies.
    QORMathPoint2Df ToFlat(const QORMathPointf& point) const;
    QORMathPointf ToScene(const QORMathPoint2Df& point) const;

    QORWeak<QORViewer> m_main;
    std::unique_ptr<qor::OverviewFrame> m_frame;
    QOR2DBoundingBox m_mainView;   ///< At its true size. It stays as it is during a drag.
    QOR3DViewpoint m_startCamera;  ///< The main viewpoint when the drag began.
};
