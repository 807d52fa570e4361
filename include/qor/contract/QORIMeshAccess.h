#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIMeshAccess;

/// An object's triangles. The library leaves this interface to applications.
class QOR_VIS_API QORIMeshAccess : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIMeshAccess)

public:
    /// Three coordinates for each vertex. The arrays stay the object's.
    virtual HRESULT GetVertices(const float*& coordinates, int& vertexCount) = 0;
    virtual HRESULT GetNormals(const float*& coordinates, int& vertexCount) = 0;
    virtual HRESULT GetTriangles(const int*& indices, int& triangleCount) = 0;
};

using QORIMeshAccess_var = QORHandle<QORIMeshAccess>;

template <class Impl>
class QORIMeshAccessAdapter : public QORAdapter<QORIMeshAccess, Impl> {
    using Interface = QORIMeshAccess;
    QOR_FORWARD(GetVertices, 2)
    QOR_FORWARD(GetNormals, 2)
    QOR_FORWARD(GetTriangles, 2)
};
