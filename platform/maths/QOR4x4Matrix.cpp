/*
 * Keeps sixteen floats column by column: three axes, then the translation from index 12, with the
 * weights at 3, 7, 11 and 15. Products read from left to right, so the left factor acts first.
 * Affine matrices are inverted through QORMathTransformation, and others by elimination on all
 * four rows.
 */
#include "qor/maths/QOR4x4Matrix.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "qor/maths/QORMathTransformation.h"

namespace {

/// Gauss-Jordan elimination with row pivoting, in double.
std::optional<QOR4x4Matrix> InvertProjective(const QOR4x4Matrix& matrix) {
    // The left half holds the matrix and the right half the identity. The steps that turn the left
    // into the identity turn the right into the inverse.
    std::array<std::array<double, 8>, 4> rows{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            rows[r][c] = matrix(r, c);
        rows[r][4 + r] = 1;
    }
    for (int c = 0; c < 4; ++c) {
        const auto bySize = [c](const auto& a, const auto& b) { return std::abs(a[c]) < std::abs(b[c]); };
        // The largest term left in the column becomes the pivot, which limits rounding error and
        // avoids a needless zero. The search starts at row c, so finished rows stay in place.
        std::swap(rows[c], *std::max_element(rows.begin() + c, rows.end(), bySize));
        const double pivot = rows[c][c];
        // Even the largest candidate is unusable, so the matrix has no inverse that can be
        // computed.
        if (!std::isnormal(pivot))
            return std::nullopt;
        for (double& term : rows[c])
            term /= pivot;
        for (int r = 0; r < 4; ++r) {
            // The pivot row gets factor 0, or it would wipe itself out. The factor is copied first
            // because the loop overwrites rows[r][c].
            const double factor = r == c ? 0 : rows[r][c];
            for (int k = 0; k < 8; ++k)
                rows[r][k] -= factor * rows[c][k];
        }
    }
    QOR4x4Matrix inverse;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inverse(r, c) = float(rows[r][4 + c]);
    return inverse;
}

}  // namespace

QOR4x4Matrix::QOR4x4Matrix(const float* terms) {
    // Reads sixteen floats, column after column, so the caller must supply that many.
    std::copy_n(terms, 16, m_terms);
}

QOR4x4Matrix::QOR4x4Matrix(const QORMathAxis& axis) : QOR4x4Matrix(QORMathTransformation(axis)) {}

QOR4x4Matrix::QOR4x4Matrix(const QORMathTransformation& transformation)
    : QOR4x4Matrix(QORMathVectorf(transformation.GetU()), QORMathVectorf(transformation.GetV()),
                   QORMathVectorf(transformation.GetW()), QORMathVectorf(transformation.GetVector())) {}

QOR4x4Matrix QOR4x4Matrix::Rotation(double angle, const QORMathVectorf& axis, const QORMathPointf& center) {
    return QOR4x4Matrix(QORMathTransformation(angle, QORMathLine(center, axis)));
}

void QOR4x4Matrix::SetTranslation(const QORMathVectorf& translation, float weight) {
    translation.GetCoord(m_terms + 12);
    m_terms[15] = weight;
}

void QOR4x4Matrix::GetComponents(QORMathVectorf& u, QORMathVectorf& v, QORMathVectorf& w,
                                 QORMathVectorf& translation) const {
    u = GetColumn(0);
    v = GetColumn(1);
    w = GetColumn(2);
    translation = GetTranslation();
}

void QOR4x4Matrix::GetComponents(QORMathVectorf& u, QORMathVectorf& v, QORMathVectorf& w, QORMathPointf& origin) const {
    QORMathVectorf translation;
    GetComponents(u, v, w, translation);
    origin = QORMathPointf(translation);
}

QORMathAxis QOR4x4Matrix::GetAxis() const {
    return {GetOrigin(), GetColumn(0), GetColumn(1), GetColumn(2)};
}

QORMathTransformation QOR4x4Matrix::GetTransformation() const {
    return {GetColumn(0), GetColumn(1), GetColumn(2), GetTranslation()};
}

float QOR4x4Matrix::GetMaxScale() const {
    // The largest row sum of the axes' Gram matrix bounds its eigenvalues, which are the squared stretches.
    const QORMathVectorf u = GetColumn(0), v = GetColumn(1), w = GetColumn(2);
    const float uv = std::abs(Dot(u, v)), vw = std::abs(Dot(v, w)), wu = std::abs(Dot(w, u));
    // Exact for square axes and a little high for sheared ones. Axes (1, 0, 0), (1, 1, 0), (0, 0,
    // 1) have row sums 2, 3 and 1, which gives 1.732 where the true stretch is 1.618.
    return std::sqrt(std::max({u.SquareNorm() + uv + wu, v.SquareNorm() + uv + vw, w.SquareNorm() + vw + wu}));
}

std::optional<QOR4x4Matrix> QOR4x4Matrix::TryInverse() const {
    if (!IsAffine())
        return InvertProjective(*this);
    const auto inverse = GetTransformation().TryInverse();
    if (!inverse)
        return std::nullopt;
    return QOR4x4Matrix(*inverse);
}

QORMathPointf QOR4x4Matrix::Project(const QORMathPointf& p) const {
    // The fourth row applied to the point. With weights 0, 0, -1, 0 a point at z = -4 gets weight
    // 4, and its image is divided by 4.
    const float weight = m_terms[3] * p.x + m_terms[7] * p.y + m_terms[11] * p.z + m_terms[15];
    const QORMathPointf image = *this * p;
    // A zero weight has no finite image, so the undivided point is returned and callers get no
    // sign of it.
    return weight == 0 ? image : QORMathPointf(image.AsVector() / weight);
}

QORMathDirectionf QOR4x4Matrix::TransformNormal(const QORMathVectorf& normal) const {
    // The cofactors are the inverse transpose times the determinant, and exist for a flattening matrix too.
    const QORMathVectorf u = GetColumn(0), v = GetColumn(1), w = GetColumn(2);
    // Stretching x by 2 turns the normal (1, 1, 0) into the direction (1, 2, 0), which is still
    // square to the stretched surface line (2, -1, 0).
    const QORMathVectorf image = Cross(v, w) * normal.x + Cross(w, u) * normal.y + Cross(u, v) * normal.z;
    // The determinant's sign is part of the cofactors, so a mirroring matrix would flip the normal
    // without this.
    return GetDeterminant() < 0 ? -image : image;
}

QOR4x4Matrix QOR4x4Matrix::operator*(const QOR4x4Matrix& then) const {
    QOR4x4Matrix product;
    const float* b = then.m_terms;
    for (int c = 0; c < 16; c += 4) {
        const float* a = m_terms + c;
        // Each column of this matrix is sent through `then`. For instance, a translation times a
        // rotation moves first and then turns the moved point.
        for (int r = 0; r < 4; ++r)
            product.m_terms[c + r] = b[r] * a[0] + b[4 + r] * a[1] + b[8 + r] * a[2] + b[12 + r] * a[3];
    }
    return product;
}
