/*
 * Builds upright boxes around spheres and around transformed boxes.
 */
#include "qor/maths/QOR3DBoundingBox.h"

#include <cmath>

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QOR4x4Matrix.h"

QOR3DBoundingBox::QOR3DBoundingBox(const QOR3DBoundingSphere& sphere) {
    // An empty or infinite sphere leaves the box as it was by default.
    if (!sphere.IsProper())
        return;
    const QORMathVectorf reach = QORMathVectorf(1, 1, 1) * sphere.GetRadius();
    *this = {sphere.GetCenter() - reach, sphere.GetCenter() + reach};
}

QOR3DBoundingBox& QOR3DBoundingBox::operator*=(const QOR4x4Matrix& matrix) {
    if (IsEmpty())
        return *this;
    const QORMathVectorf half = GetSize() / 2;
    // Absolute terms give the farthest reach of the eight corners without visiting them. Half
    // sizes 1, 1, 0 turned by 45 degrees about z reach 0.707 + 0.707 = 1.414 in x.
    const auto reachAlong = [&](int row) {
        return std::abs(matrix(row, 0)) * half.x + std::abs(matrix(row, 1)) * half.y +
               std::abs(matrix(row, 2)) * half.z;
    };
    const QORMathVectorf reach(reachAlong(0), reachAlong(1), reachAlong(2));
    const QORMathPointf center = matrix * GetCenter();
    return *this = {center - reach, center + reach};
}
