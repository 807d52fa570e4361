#pragma once

#include "qor/maths/QORMathVector2Df.h"

/// A 2D point of floats, the origin by default. Its operations are in QORMathBasic2D.h.
class QORMathPoint2Df : public qor::BasicPoint2D<QORMathPoint2Df, QORMathVector2Df, float> {
public:
    using BasicPoint2D::BasicPoint2D;
};
