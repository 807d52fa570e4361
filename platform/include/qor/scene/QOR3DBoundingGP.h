#pragma once

#include "qor/scene/QOR3DFaceGP.h"
#include "qor/system/QORRef.h"

/// A surface given by a few parameters, whose mesh is made when first needed.
class QOR_PLATFORM_API QOR3DBoundingGP : public QORGraphicPrimitive {
    QOR_DECLARE_CLASS(QOR3DBoundingGP)

public:
    /// The arrays last until `Clear`.
    QORFaceArrays GetMesh() const;
    /// Frees the mesh that `GetMesh` made.
    void Clear() { m_mesh = nullptr; }

    int GetDimension() const override { return 2; }
    QORTessellation Tessellate() const override;

protected:
    virtual QORRef<QOR3DFaceGP> BuildMesh() const = 0;

private:
    mutable QORRef<QOR3DFaceGP> m_mesh;
};
