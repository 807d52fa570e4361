#pragma once

#include <limits>

#include "qor/QORExport.h"
#include "qor/maths/QORMathPointf.h"

class QOR3DBoundingSphere;
class QOR4x4Matrix;

/// A box along the axes, empty by default: the bounds of meshes and of the nodes of search trees.
class QOR_PLATFORM_API QOR3DBoundingBox {
    static constexpr float kFar = std::numeric_limits<float>::infinity();

public:
    QORMathPointf min{kFar, kFar, kFar};
    QORMathPointf max{-kFar, -kFar, -kFar};

    constexpr QOR3DBoundingBox() = default;
    constexpr QOR3DBoundingBox(const QORMathPointf& lowest, const QORMathPointf& highest) : min(lowest), max(highest) {}
    /// Around a proper sphere, without its screen margin; empty for any other.
    explicit QOR3DBoundingBox(const QOR3DBoundingSphere& sphere);

    bool IsEmpty() const { return !(min.x <= max.x && min.y <= max.y && min.z <= max.z); }
    QORMathPointf GetCenter() const { return Midpoint(min, max); }
    QORMathVectorf GetSize() const { return max - min; }
    /// 0, 1 or 2.
    int GetLongestAxis() const {
        const QORMathVectorf size = GetSize();
        return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    }
    /// Bits 0, 1 and 2 of `index` choose the high side in x, y and z.
    QORMathPointf GetCorner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    bool Contains(const QOR3DBoundingBox& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && min.z <= other.min.z && max.x >= other.max.x &&
               max.y >= other.max.y && max.z >= other.max.z;
    }
    QOR3DBoundingBox& operator+=(const QORMathPointf& point) { return *this += QOR3DBoundingBox(point, point); }
    /// Coordinates of `other` that are not numbers are ignored.
    QOR3DBoundingBox& operator+=(const QOR3DBoundingBox& other) {
        min = {Lower(min.x, other.min.x), Lower(min.y, other.min.y), Lower(min.z, other.min.z)};
        max = {Higher(max.x, other.max.x), Higher(max.y, other.max.y), Higher(max.z, other.max.z)};
        return *this;
    }
    /// Becomes the box around its eight transformed corners.
    QOR3DBoundingBox& operator*=(const QOR4x4Matrix& matrix);
    bool operator==(const QOR3DBoundingBox&) const = default;

private:
    static float Lower(float kept, float other) { return other < kept ? other : kept; }
    static float Higher(float kept, float other) { return other > kept ? other : kept; }
};
