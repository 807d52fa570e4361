#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

class QORGraphicMaterial;

extern QOR_VIS_API const IID IID_QORIGraphicMaterial;

/// An object's stack of materials, each pushed by a named owner. The top one is shown.
class QOR_VIS_API QORIGraphicMaterial : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIGraphicMaterial)

public:
    /// With a non-zero `inheritance` the material also replaces those below the object.
    virtual void AddGraphicMaterial(QORGraphicMaterial* material, int inheritance, QORString owner) = 0;
    /// Unless `keep` is non-zero, a material that nobody holds any more is destroyed.
    virtual void RemoveGraphicMaterial(QORGraphicMaterial* material, QORString owner, int keep) = 0;
    virtual void RemoveAll(QORString owner, int keep) = 0;
    /// The top material, or null. No reference is added.
    virtual QORGraphicMaterial* GetGraphicMaterial() = 0;
    virtual int GetInheritanceMode() = 0;
    /// For every entry that holds `material`; for the top one when it is null.
    virtual void SetInheritanceMode(int inheritance, QORGraphicMaterial* material) = 0;
    /// While the stack is locked its top stays, and materials are pushed just beneath it.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    /// Pushes `material` and has the object shown with it.
    virtual void SetGraphicMaterial(QORGraphicMaterial* material) = 0;
    virtual void SetApplicativeMaterial(QORGraphicMaterial* material) = 0;
    virtual QORGraphicMaterial* GetApplicativeMaterial() = 0;
};

using QORIGraphicMaterial_var = QORHandle<QORIGraphicMaterial>;

template <class Impl>
class QORIGraphicMaterialAdapter : public QORAdapter<QORIGraphicMaterial, Impl> {
    using Interface = QORIGraphicMaterial;
    QOR_FORWARD(AddGraphicMaterial, 3)
    QOR_FORWARD(RemoveGraphicMaterial, 3)
    QOR_FORWARD(RemoveAll, 2)
    QOR_FORWARD(GetGraphicMaterial, 0)
    QOR_FORWARD(GetInheritanceMode, 0)
    QOR_FORWARD(SetInheritanceMode, 2)
    QOR_FORWARD(Lock, 0)
    QOR_FORWARD(Unlock, 0)
    QOR_FORWARD(SetGraphicMaterial, 1)
    QOR_FORWARD(SetApplicativeMaterial, 1)
    QOR_FORWARD(GetApplicativeMaterial, 0)
};
