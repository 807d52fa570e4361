#pragma once

#include "qor/contract/QORModifications.h"

class QOR3x3Matrix;
class QOR4x4Matrix;

/// An object has moved. Its bag rep gets the matrix and nothing is rebuilt.
class QOR_VIS_API QORModifyMatrix : public QORModifyGeometry {
    QOR_DECLARE_CLASS(QORModifyMatrix)

public:
    /// The three axes, then the translation.
    using Rows = float[4][4];

    /// A `relative` matrix is applied on top of the present one; any other replaces it.
    QORModifyMatrix(void* modelId, const float rows[4][4], int relative = 0);
    QORModifyMatrix(void* modelId, const QOR4x4Matrix& matrix, int relative = 0);

    const Rows& GetMatrix() const { return m_rows; }
    int IsRelativeMode() const { return m_relative; }
    QOR4x4Matrix Get4x4Matrix() const;
    /// For a 2D object. The origin is in the third row, or in the fourth when the third is the z axis (0, 0, 1, 0).
    QOR3x3Matrix Get3x3Matrix() const;

    QORModelNotification* Clone() const override;

private:
    Rows m_rows;
    int m_relative;
};
