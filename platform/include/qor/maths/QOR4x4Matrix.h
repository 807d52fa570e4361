#pragma once

#include <optional>

#include "qor/QORExport.h"
#include "qor/maths/QORMathDirectionf.h"
#include "qor/maths/QORMathPointf.h"

class QORMathAxis;
class QORMathTransformation;

/// A float matrix, the identity by default, stored as `m[4 * column + row]`. A plain value.
///
/// `a * b` applies `a` FIRST, then `b` (child times father): `(a * b) * p == b * (a * p)`.
class QOR_PLATFORM_API QOR4x4Matrix {
public:
    constexpr QOR4x4Matrix() = default;
    /// `u`, `v` and `w` are the images of the x, y and z axes.
    constexpr QOR4x4Matrix(const QORMathVectorf& u, const QORMathVectorf& v, const QORMathVectorf& w,
                           const QORMathVectorf& translation)
        : m_terms{u.x, u.y, u.z, 0, v.x,           v.y,           v.z,           0,
                  w.x, w.y, w.z, 0, translation.x, translation.y, translation.z, 1} {}
    constexpr QOR4x4Matrix(const QORMathVectorf& u, const QORMathVectorf& v, const QORMathVectorf& w,
                           const QORMathPointf& origin)
        : QOR4x4Matrix(u, v, w, origin.AsVector()) {}
    /// From sixteen terms in storage order.
    explicit QOR4x4Matrix(const float* terms);
    explicit QOR4x4Matrix(const QORMathAxis& axis);
    explicit QOR4x4Matrix(const QORMathTransformation& transformation);

    static constexpr QOR4x4Matrix Translation(const QORMathVectorf& by) {
        return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, by};
    }
    static constexpr QOR4x4Matrix Scaling(float x, float y, float z) {
        return {{x, 0, 0}, {0, y, 0}, {0, 0, z}, QORMathOf};
    }
    /// A turn by `angle` radians, anticlockwise when `axis` points at the observer.
    static QOR4x4Matrix Rotation(double angle, const QORMathVectorf& axis, const QORMathPointf& center = QORMathOf);

    /// The sixteen terms; the translation is in 12 to 14.
    const float* GetMatrix() const { return m_terms; }
    float operator()(int row, int column) const { return m_terms[4 * column + row]; }
    float& operator()(int row, int column) { return m_terms[4 * column + row]; }

    /// Columns 0 to 2 are the axes.
    QORMathVectorf GetColumn(int column) const { return QORMathVectorf(m_terms + 4 * column); }
    QORMathVectorf GetTranslation() const { return GetColumn(3); }
    QORMathPointf GetOrigin() const { return QORMathPointf(GetColumn(3)); }
    void SetTranslation(const QORMathVectorf& translation, float weight = 1.0f);
    void GetComponents(QORMathVectorf& u, QORMathVectorf& v, QORMathVectorf& w, QORMathVectorf& translation) const;
    void GetComponents(QORMathVectorf& u, QORMathVectorf& v, QORMathVectorf& w, QORMathPointf& origin) const;
    void SetComponents(const QORMathVectorf& u, const QORMathVectorf& v, const QORMathVectorf& w,
                       const QORMathVectorf& translation) {
        *this = {u, v, w, translation};
    }
    /// The origin and the three axes, made unit.
    QORMathAxis GetAxis() const;
    /// The affine part in double precision.
    QORMathTransformation GetTransformation() const;

    bool IsIdentity() const { return *this == QOR4x4Matrix(); }
    bool IsAffine() const { return m_terms[3] == 0 && m_terms[7] == 0 && m_terms[11] == 0 && m_terms[15] == 1; }
    /// Of the three axes: negative for a mirror.
    float GetDeterminant() const { return Dot(Cross(GetColumn(0), GetColumn(1)), GetColumn(2)); }
    /// No length grows by more than this factor. Exact when the axes are at right angles.
    float GetMaxScale() const;
    /// Nothing for a singular matrix. Projections are inverted too.
    std::optional<QOR4x4Matrix> TryInverse() const;
    /// The identity when there is no inverse.
    QOR4x4Matrix GetInverse() const { return TryInverse().value_or(QOR4x4Matrix()); }

    /// A vector is not translated.
    QORMathVectorf operator*(const QORMathVectorf& v) const {
        const float* m = m_terms;
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// The last row is ignored; see `Project`.
    QORMathPointf operator*(const QORMathPointf& p) const { return GetOrigin() + *this * p.AsVector(); }
    /// The image of `p`, divided by its weight.
    QORMathPointf Project(const QORMathPointf& p) const;
    /// The unit normal of a surface after the transformation, on the same side of it as before.
    QORMathDirectionf TransformNormal(const QORMathVectorf& normal) const;

    QOR4x4Matrix operator*(const QOR4x4Matrix& then) const;
    /// Puts `first` BEFORE this matrix: `a *= b` makes `a` into `b * a`.
    QOR4x4Matrix& operator*=(const QOR4x4Matrix& first) { return *this = first * *this; }
    bool operator==(const QOR4x4Matrix&) const = default;

    /// Applies this matrix to the argument, in place.
    void multiply(QORMathPointf& point) const { point = *this * point; }
    void multiply(QORMathVectorf& vector) const { vector = *this * vector; }
    void multiply(QOR4x4Matrix& matrix) const { matrix = matrix * *this; }

private:
    float m_terms[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
