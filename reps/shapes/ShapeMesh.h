#pragma once

#include <vector>

#include "qor/maths/QORMathPointf.h"

namespace qor {

/// The vertices of a face in the making, each with its normal.
struct ShapeMesh {
    std::vector<float> vertices;
    std::vector<float> normals;

    /// A face's indices count floats.
    static int IndexOf(int vertex) { return 3 * vertex; }

    /// Answers the vertex's index.
    int Add(const QORMathPointf& point, const QORMathVectorf& normal) {
        const int index = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {point.x, point.y, point.z});
        normals.insert(normals.end(), {normal.x, normal.y, normal.z});
        return index;
    }
};

}  // namespace qor
