#pragma once

#include <vector>

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QORGraphicAttributeSet.h"

namespace qor {

using Points2D = std::vector<QORMathPoint2Df>;

/// A new primitive of a kind that is built from x, y pairs and their number, with `rest` as its further arguments.
template <class Primitive, class... Rest>
Primitive* NewFromPoints(const Points2D& points, Rest... rest) {
    std::vector<float> coordinates;
    coordinates.reserve(2 * points.size());
    for (const QORMathPoint2Df& point : points)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    return new Primitive(coordinates.data(), static_cast<int>(points.size()), rest...);
}

/// The default look, in that entry of the colour map.
inline QORGraphicAttributeSet InMapColor(unsigned index) {
    QORGraphicAttributeSet attributes;
    attributes.SetColor(index);
    return attributes;
}

}  // namespace qor
