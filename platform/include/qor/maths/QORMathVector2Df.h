#pragma once

#include "qor/maths/QORMathBasic2D.h"

/// A 2D vector of floats, (1, 0) by default. Its operations are in QORMathBasic2D.h.
class QORMathVector2Df : public qor::BasicVector2D<QORMathVector2Df, float> {
public:
    using BasicVector2D::BasicVector2D;
};
