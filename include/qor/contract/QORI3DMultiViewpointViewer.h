#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORCollection.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

class QORViewConfig;
class QORViewpoint;

/// Where a viewpoint goes among those of a viewer.
enum QORViewerPlacement : int { QORViewerBackground = 0, QORViewerForeground = 1 };

extern QOR_VIS_API const IID IID_QORI3DMultiViewpointViewer;

/// Splits a viewer into several cells, each with a viewpoint of its own.
class QOR_VIS_API QORI3DMultiViewpointViewer : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORI3DMultiViewpointViewer)

public:
    /// Takes over a layout of several cells; any other, or null, brings the single view back. While a viewer's camera
    /// is on the move, this and the other operations that change something do nothing.
    virtual void SetViewConfig(QORViewConfig* config) = 0;
    /// The viewer's layout, made on first request; null while a camera is on the move.
    virtual QORViewConfig* GetViewConfig() = 0;
    /// Shows `viewpoint` in the leaf layout `config`. The cell takes over the caller's reference, unless it is the
    /// viewer's own main viewpoint, for which null also stands.
    virtual void AddViewpointToConfig(QORViewpoint* viewpoint, QORViewConfig* config, QORViewerPlacement placement,
                                      QORUnicodeString name) = 0;
    /// One `DefinedVP` for each cell.
    virtual QORRawCollPV GetDefinedVPList() = 0;
    /// Non-zero: all cells move with the main viewpoint.
    virtual void SetViewpointSynchroMode(int mode) = 0;
    virtual int GetViewpointSynchroMode() = 0;
    virtual void ReframeAllViewpoints(int mode) = 0;
    /// The number of cells; 0 while the viewer is not split.
    virtual int IsMultiViewpointMode() = 0;
};

using QORI3DMultiViewpointViewer_var = QORHandle<QORI3DMultiViewpointViewer>;

template <class Impl>
class QORI3DMultiViewpointViewerAdapter : public QORAdapter<QORI3DMultiViewpointViewer, Impl> {
    using Interface = QORI3DMultiViewpointViewer;
    QOR_FORWARD(SetViewConfig, 1)
    QOR_FORWARD(GetViewConfig, 0)
    QOR_FORWARD(AddViewpointToConfig, 4)
    QOR_FORWARD(GetDefinedVPList, 0)
    QOR_FORWARD(SetViewpointSynchroMode, 1)
    QOR_FORWARD(GetViewpointSynchroMode, 0)
    QOR_FORWARD(ReframeAllViewpoints, 1)
    QOR_FORWARD(IsMultiViewpointMode, 0)
};
