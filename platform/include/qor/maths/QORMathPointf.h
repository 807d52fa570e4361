#pragma once

#include "qor/maths/QORMathVectorf.h"

/// A 3D point of floats, the origin by default. Its operations are in QORMathBasic3D.h.
class QORMathPointf : public qor::BasicPoint3D<QORMathPointf, QORMathVectorf, float> {
public:
    using BasicPoint3D::BasicPoint3D;
};

/// The origin.
inline constexpr QORMathPointf QORMathOf;
