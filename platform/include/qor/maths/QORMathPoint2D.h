#pragma once

#include "qor/maths/QORMathVector2D.h"

/// A 2D point of doubles, the origin by default. Its operations are in QORMathBasic2D.h.
class QORMathPoint2D : public qor::BasicPoint2D<QORMathPoint2D, QORMathVector2D, double> {
public:
    using BasicPoint2D::BasicPoint2D;
};
