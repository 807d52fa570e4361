#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORResult.h"

class QOR3DCurvedPipeGP;
class QOR3DCylinderGP;
class QOR3DRep;
class QORRep;
class QORViewer;
class QORVizViewer;

/// `E_FAIL` and null for a rep of another kind. No reference is added.
QOR_VIS_API HRESULT QORVisGetCurvedPipeGPFromRep(const QOR3DRep* rep, QOR3DCurvedPipeGP*& pipe);
QOR_VIS_API HRESULT QORVisGetCylinderGPFromRep(const QOR3DRep* rep, QOR3DCylinderGP*& cylinder);
/// As `QOR3DFilterBagRep::GetLayerFilter`; `E_FAIL` for a rep of another kind.
QOR_VIS_API HRESULT QORVisGetLayerFilter(const QORRep* rep, unsigned char* table);

/// The width that lines of the thickness `index`, 1 to 63, have in `viewer`.
QOR_VIS_API HRESULT sQORGetMMThicknessFromViewer(QORViewer& viewer, int index, float& millimetres);
QOR_VIS_API HRESULT sQORGetPixelThicknessFromViewer(QORViewer& viewer, int index, int& pixels);

/// Null for null.
QOR_VIS_API QORVizViewer* QORVisGetVizViewerOfViewer(QORViewer* viewer);
