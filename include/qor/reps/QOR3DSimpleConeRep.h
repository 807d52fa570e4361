#pragma once

#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/system/QORRef.h"

/// A closed cone, seen in shading view mode only. With fewer than one division it is empty.
class QOR_VIS_API QOR3DSimpleConeRep : public QOR3DRep {
public:
    QOR3DSimpleConeRep(const QORMathPointf& baseCenter, const QORMathPointf& apex, float radius, int divisions);

    /// Keeps the number of divisions.
    void Modify(const QORMathPointf& baseCenter, const QORMathPointf& apex, float radius);

    QORGraphicPrimitive* GetGeomElement(int index) const override { return index == 0 ? m_face.Get() : nullptr; }
    void DrawShading(QORRender& render, int inside) override;

protected:
    /// Also sets the bounding element. The caller destroys the face; null without divisions.
    QOR3DFaceGP* BuildFaces(const QORMathPointf& baseCenter, const QORMathPointf& apex, float radius);

private:
    int m_divisions;
    QORRef<QOR3DFaceGP> m_face;
};
