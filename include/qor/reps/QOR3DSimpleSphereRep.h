#pragma once

#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/system/QORRef.h"

/// A sphere with its poles along y, seen in shading view mode only. `divisions` counts both its meridians and the
/// steps from pole to pole; with fewer than one it is empty.
class QOR_VIS_API QOR3DSimpleSphereRep : public QOR3DRep {
    QOR_DECLARE_CLASS(QOR3DSimpleSphereRep)

public:
    /// A positive `half` keeps the half below the centre's z, a negative one the half above it.
    QOR3DSimpleSphereRep(QORMathPointf center, float radius, int divisions, int half = 0);
    QOR3DSimpleSphereRep(QORMathPointf center, float radius, int divisions, const QORModelIdentificator& identificator,
                         QORVisuController* controller, int half = 0);

    QORGraphicPrimitive* GetGeomElement(int index) const override { return index == 0 ? m_face.Get() : nullptr; }
    void DrawShading(QORRender& render, int inside) override;

protected:
    /// Also sets the bounding element. The caller destroys the face; null without divisions.
    QOR3DFaceGP* BuildFaces(QORMathPointf center, float radius, int divisions, int half);

private:
    QORRef<QOR3DFaceGP> m_face;
};
