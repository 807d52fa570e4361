#pragma once

#include "qor/maths/QORMathBasic3D.h"

/// A 3D vector of doubles, (1, 0, 0) by default. Its operations are in QORMathBasic3D.h.
class QORMathVector : public qor::BasicVector3D<QORMathVector, double> {
public:
    using BasicVector3D::BasicVector3D;
};
