#pragma once

#include "qor/maths/QORMathBasic3D.h"

/// A 3D vector of floats, (1, 0, 0) by default. Its operations are in QORMathBasic3D.h.
class QORMathVectorf : public qor::BasicVector3D<QORMathVectorf, float> {
public:
    using BasicVector3D::BasicVector3D;
};
