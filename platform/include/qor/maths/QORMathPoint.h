#pragma once

#include "qor/maths/QORMathVector.h"

/// A 3D point of doubles, the origin by default. Its operations are in QORMathBasic3D.h.
class QORMathPoint : public qor::BasicPoint3D<QORMathPoint, QORMathVector, double> {
public:
    using BasicPoint3D::BasicPoint3D;
};
