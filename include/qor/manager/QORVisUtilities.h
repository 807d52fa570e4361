#pragma once

#include "qor/QORExport.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORResult.h"

class QOR3DFaceGP;
class QORRep;
class QORViewer;
class QORViewpoint;

/// A value that the other side lacks counts as shown.
QOR_VIS_API QORShowAttribut ConvertFromShowMode(QORShowMode mode);
QOR_VIS_API QORShowMode ConvertFromShowAttribut(QORShowAttribut attribute);

/// `S_OK` when a chain of parents leads from `rep` to the viewpoint, 2D or 3D; else `E_FAIL`. Show modes do not count.
QOR_VIS_API HRESULT IsRepVisible(const QORRep* rep, const QORViewpoint* viewpoint);
/// The same for the main viewpoint of a 2D or a 3D viewer.
QOR_VIS_API HRESULT IsRepVisible(const QORRep* rep, QORViewer* viewer);

/// The vertices of the face's triangles, strips and fans, in that order and as they are listed: strips and fans are not
/// cut into triangles. The caller frees both arrays with `delete[]`; the counts are numbers of floats. A null face
/// answers `S_OK` and sets nothing.
QOR_VIS_API HRESULT Get3DFaceVertices(const QOR3DFaceGP* face, float*& vertices, int& vertexFloats, float*& normals,
                                      int& normalFloats);

/// The layer table of a `QOR3DFilterBagRep`; `E_FAIL` for any other rep.
QOR_VIS_API HRESULT GetRepLayerFilter(QORRep* rep, unsigned char* table);
