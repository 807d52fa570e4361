#pragma once

#include "qor/contract/QORIVisu.h"

extern QOR_VIS_API const IID IID_QORI2DGeoVisu;

/// How a model object is shown in a 2D viewpoint.
class QOR_VIS_API QORI2DGeoVisu : public QORIVisu {
    QOR_DECLARE_INTERFACE(QORI2DGeoVisu)
};

using QORI2DGeoVisu_var = QORHandle<QORI2DGeoVisu>;

template <class Impl>
using QORI2DGeoVisuAdapter = QORVisuForwarder<QORI2DGeoVisu, Impl>;
