#pragma once

#include "qor/scene/QOR3DBoundingBoxRender.h"

/// Measures surfaces only: lines and markers, which hide nothing, leave the box as it is.
class QOR_VIS_API QOR3DBoundingBoxHardOcclusionRender : public QOR3DBoundingBoxRender {
public:
    using QOR3DBoundingBoxRender::QOR3DBoundingBoxRender;

    void Draw3DMarker(QOR3DMarkerGP&) override {}
    void Draw3DLine(QOR3DLineGP&) override {}
    void Draw3DPolyline(QOR3DPolylineGP&) override {}
};
