/*
 * A 3D rep of one pipe bend, whose constructor leaves out the primitive's sag factor.
 */
#pragma once

#include "qor/scene/QOR3DCurvedPipeGP.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QORSinglePrimitiveRep.h"

class QOR_PLATFORM_API QOR3DCurvedPipeRep : public QORSinglePrimitiveRep<QOR3DRep, QOR3DCurvedPipeGP> {
    QOR_DECLARE_CLASS(QOR3DCurvedPipeRep)

public:
    /// The arguments are those of `QOR3DCurvedPipeGP`.
    QOR3DCurvedPipeRep(const QORMathPointf& center, const QORMathDirectionf& axis, const QORMathPointf& start,
                       float angle, float radius);

    // Never null, being the address of the primitive that GetPrimitive refers to.
    QOR3DCurvedPipeGP* GeomCurvedPipe() const { return &GetPrimitive(); }
};
