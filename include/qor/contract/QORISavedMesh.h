/*
 * Declares how an object keeps a tessellation with itself: whether it has one, whether that is
 * current, storing, loading and dropping it, and the sag, with a forwarding adapter.
 */
#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

// Enough for the pointers used here; code that reaches into a rep needs the full definition.
class QORRep;

extern QOR_VIS_API const IID IID_QORISavedMesh;

/// A tessellation that is stored with its object. The library leaves this interface to applications.
class QOR_VIS_API QORISavedMesh : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORISavedMesh)

public:
    virtual int HasSavedMesh() = 0;
    virtual int IsUpToDate() = 0;
    virtual HRESULT Save(QORRep* rep) = 0;
    virtual HRESULT Load(QORRep*& rep) = 0;
    virtual HRESULT Discard() = 0;
    virtual HRESULT SetSag(float sag) = 0;
    virtual float GetSag() = 0;
};

using QORISavedMesh_var = QORHandle<QORISavedMesh>;

template <class Impl>
class QORISavedMeshAdapter : public QORAdapter<QORISavedMesh, Impl> {
    using Interface = QORISavedMesh;
    QOR_FORWARD(HasSavedMesh, 0)
    QOR_FORWARD(IsUpToDate, 0)
    QOR_FORWARD(Save, 1)
    QOR_FORWARD(Load, 1)
    QOR_FORWARD(Discard, 0)
    QOR_FORWARD(SetSag, 1)
    QOR_FORWARD(GetSag, 0)
};
