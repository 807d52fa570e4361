/*
 * A 3D rep of one cylinder, given by its two end points where the primitive takes a start and an
 * axis vector.
 */
#pragma once

#include "qor/scene/QOR3DCylinderGP.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QORSinglePrimitiveRep.h"

class QOR_PLATFORM_API QOR3DCylinderRep : public QORSinglePrimitiveRep<QOR3DRep, QOR3DCylinderGP> {
    QOR_DECLARE_CLASS(QOR3DCylinderRep)

public:
    /// `attributes`, if any, is copied into the rep's own set.
    QOR3DCylinderRep(const QORMathPointf& start, const QORMathPointf& end, float radius,
                     const QORGraphicAttributeSet* attributes = nullptr);

    // Even a const rep gives a primitive that can be changed.
    QOR3DCylinderGP* GeomCylinder() const { return &GetPrimitive(); }
};
