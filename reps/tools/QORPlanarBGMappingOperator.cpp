/*
 * Turns each vertex into a texture coordinate by moving it with m_toFrame and adding 0.5 to x and
 * y, so the frame's origin lands at (0.5, 0.5).
 */
#include "qor/reps/QORPlanarBGMappingOperator.h"

#include "qor/maths/QORMathPointf.h"

void QORPlanarBGMappingOperator::ComputeTextureCoordinates(const float* vertices, int vertexCount, const float*, int,
                                                           const float*, int, float* result) {
    constexpr double kMiddle = 0.5;
    for (int left = vertexCount; left > 0; --left, vertices += 3, result += 3) {
        const QORMathPoint point = m_toFrame * QORMathPoint(QORMathPointf(vertices));
        QORMathPointf(float(point.x + kMiddle), float(point.y + kMiddle), 0).GetCoord(result);
    }
}
