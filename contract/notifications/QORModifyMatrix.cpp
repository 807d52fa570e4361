/*
 * Carries a transformation as sixteen floats, copied in from an array or a 4x4 matrix, and hands
 * it out as a 3D or a 2D matrix.
 */
#include "qor/contract/QORModifyMatrix.h"

#include <algorithm>
#include <cstring>

#include "qor/maths/QOR3x3Matrix.h"
#include "qor/maths/QOR4x4Matrix.h"

QOR_IMPLEMENT_CLASS(QORModifyMatrix, QORModifyGeometry)

QORModifyMatrix::QORModifyMatrix(void* modelId, const float rows[4][4], int relative)
    : QORModifyGeometry(modelId), m_relative(relative) {
    // As a parameter, rows is just a pointer, so the size comes from m_rows and the caller must
    // supply four full rows.
    std::memcpy(m_rows, rows, sizeof m_rows);
}

QORModifyMatrix::QORModifyMatrix(void* modelId, const QOR4x4Matrix& matrix, int relative)
    : QORModifyGeometry(modelId), m_relative(relative) {
    std::memcpy(m_rows, matrix.GetMatrix(), sizeof m_rows);
}

QOR4x4Matrix QORModifyMatrix::Get4x4Matrix() const {
    const auto row = [this](int i) { return QORMathVectorf(m_rows[i][0], m_rows[i][1], m_rows[i][2]); };
    return {row(0), row(1), row(2), row(3)};
}

QOR3x3Matrix QORModifyMatrix::Get3x3Matrix() const {
    constexpr float kZAxis[] = {0, 0, 1, 0};
    // Row 2 decides where the 2D origin is. If it is exactly 0 0 1 0, it is a z axis and the
    // origin is in row 3; otherwise row 2 is itself the origin. So a row 2 of 5 7 1 0 gives (5,
    // 7).
    const float* origin = m_rows[std::ranges::equal(m_rows[2], kZAxis) ? 3 : 2];
    return {QORMathVector2Df(m_rows[0][0], m_rows[0][1]), QORMathVector2Df(m_rows[1][0], m_rows[1][1]),
            QORMathPoint2Df(origin[0], origin[1])};
}

QORModelNotification* QORModifyMatrix::Clone() const {
    return new QORModifyMatrix(GetModelId(), m_rows, m_relative);
}
