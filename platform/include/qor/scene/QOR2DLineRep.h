/*
 * A 2D rep of one line primitive, defined by two end points.
 */
#pragma once

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QOR2DLineGP.h"
#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QORSinglePrimitiveRep.h"

class QOR_PLATFORM_API QOR2DLineRep : public QORSinglePrimitiveRep<QOR2DRep, QOR2DLineGP> {
    QOR_DECLARE_CLASS(QOR2DLineRep)

public:
    QOR2DLineRep(const QORMathPoint2Df& start, const QORMathPoint2Df& end);

    /* Takes both ends, so moving one means passing the other again. */
    void Modify(const QORMathPoint2Df& start, const QORMathPoint2Df& end);
};
