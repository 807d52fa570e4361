#pragma once

#include "qor/contract/QORIVisu.h"

extern QOR_VIS_API const IID IID_QORI3DGeoVisu;

/// How a model object is shown in a 3D viewpoint.
class QOR_VIS_API QORI3DGeoVisu : public QORIVisu {
    QOR_DECLARE_INTERFACE(QORI3DGeoVisu)
};

using QORI3DGeoVisu_var = QORHandle<QORI3DGeoVisu>;

template <class Impl>
using QORI3DGeoVisuAdapter = QORVisuForwarder<QORI3DGeoVisu, Impl>;
