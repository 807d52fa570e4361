#pragma once

#include "qor/maths/QORMathBasic2D.h"

/// A 2D vector of doubles, (1, 0) by default. Its operations are in QORMathBasic2D.h.
class QORMathVector2D : public qor::BasicVector2D<QORMathVector2D, double> {
public:
    using BasicVector2D::BasicVector2D;
};
