#pragma once

#include <vector>

#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QORViewConfig.h"

class QORNavigation3DViewer;

/// How a navigation 3D viewer answers QORI3DMultiViewpointViewer, which describes the operations.
class QORExtI3DMultiViewpointViewer : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORExtI3DMultiViewpointViewer)

public:
    QORExtI3DMultiViewpointViewer();
    ~QORExtI3DMultiViewpointViewer() override;

    void SetViewConfig(QORViewConfig* config);
    QORViewConfig* GetViewConfig();
    void AddViewpointToConfig(QORViewpoint* viewpoint, QORViewConfig* config, QORViewerPlacement placement,
                              const QORUnicodeString& name);
    QORRawCollPV GetDefinedVPList() const;
    void SetViewpointSynchroMode(int mode);
    int GetViewpointSynchroMode() const { return m_synchronised; }
    void ReframeAllViewpoints(int all);
    int IsMultiViewpointMode() const { return GetDefinedVPList().Size(); }

private:
    /// Whether there is a viewer, and no viewer's camera is on the move.
    bool IsReady() const;
    /// Read from the layout each time, as the application may split it anew at any moment.
    std::vector<DefinedVP*> Cells() const;
    bool IsMainViewpointShown() const;

    void AddCB();
    void RemoveCB();
    void ResetViewConfig();
    void ShowAgain(QORViewpoint* viewpoint, QORViewerPlacement placement);
    void FillCell(QORViewConfig& config, QORViewpoint* viewpoint, QORViewerPlacement placement);
    void TakeTrapBehaviour(QORIndicator& indicator) const;
    void UpdateGLViewport();
    void UpdateViewer();
    void ViewerSelCB();
    void VPSyncCB();

    QORWeak<QORNavigation3DViewer> m_viewer;
    QORWeak<QOR3DViewpoint> m_mainViewpoint;
    QORWeak<QORViewpointEditor> m_mainEditor;
    QORWeak<QORViewConfig> m_viewConfig;
    bool m_split = false;
    std::vector<QORCallback> m_subscriptions;

    bool m_synchronised = false;
    QORCallback m_syncSubscription = 0;
    QOR3DViewpoint m_previousMain;
};
